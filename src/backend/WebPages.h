#pragma once

#include <string>
#include <string_view>

// The pages that the local back end shows in the player's browser. They describe the game as it runs with that back
// end, so a change to what it stores is a change to them too.
namespace WebPages {

// A whole page in the game's colours. Both arguments are HTML.
std::string Page(std::string_view title, std::string_view body);

std::string Home();
std::string PrivacyPolicy();
std::string TermsOfService();

}  // namespace WebPages
