#pragma once

#include <string_view>

// Opens the player's mail program with a prepared message.
namespace EmailUtil {

void Send(std::string_view toEmail, std::string_view subject, std::string_view body);

}  // namespace EmailUtil
