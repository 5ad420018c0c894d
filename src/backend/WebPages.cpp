/*
 * Builds the back end's own web pages as complete HTML strings. The page methods write only a body
 * and hand it with a title to Page, which adds the head, the style and the heading. Titles and
 * bodies are inserted without escaping, so they must already be valid markup.
 */
#include "backend/WebPages.h"

#include <fmt/core.h>

#include "settings/Settings.h"

namespace {

// Page inserts this as a format argument, so its braces stay single; inside the format string they
// would have to be doubled.
constexpr std::string_view kPageStyle = R"(
body { max-width: 42rem; margin: 3rem auto; padding: 0 1.5rem; background: #1b1745; color: #ece9ff;
       font: 1.1rem/1.6 "M PLUS 2", sans-serif }
h1, a { color: #ffc83d }
table { width: 100%; border-collapse: collapse }
th, td { padding: .3rem .6rem; border-bottom: 1px solid #453d94; text-align: left }
)";

}  // namespace

std::string WebPages::Page(std::string_view title, std::string_view body) {
    // The title is used twice, in the title element and in the heading. The body, p and li
    // elements are not closed because HTML lets their end tags be left out.
    return fmt::format(R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Pipguard: {0}</title>
<style>{1}</style>
<h1>{0}</h1>
{2}
</html>
)",
                       title, kPageStyle, body);
}

std::string WebPages::Home() {
    // The links are filled in from the same path constants that ContentHost matches, so a changed
    // path cannot leave a dead link here.
    return Page("Local back end", fmt::format(R"(<p>This is Pipguard's back end. It answers only this computer.
<ul>
<li><a href="{}">Privacy policy</a>
<li><a href="{}">Terms of service</a>
<li><a href="{}">Chest details</a>
</ul>)",
                                              kPrivacyPolicyPath, kTermsOfServicePath, kChestDetailsPath));
}

std::string WebPages::PrivacyPolicy() {
    // This text is passed on without a format call of its own, so a brace in it would need no
    // doubling.
    return Page("Privacy policy", R"(<p>With this back end, nothing you do in Pipguard leaves your computer.
<p>The game keeps your progress, your settings, a log of game events and any crash reports in its data folder.
<p>The back end keeps your player number, your nickname, a random id for each installation, and the decks and results
of the opponents you met. If you link your account, it also keeps an id made from your sign-in phrase and a copy of
your progress. It is told about launches, test groups and ads watched, and keeps none of that.
<p>No serial number or network address of your hardware is collected. Delete the data folders of the game and of the
back end, and all of it is gone.
<p>If you point the game at other servers, those receive the same data, and this page does not speak for them.)");
}

std::string WebPages::TermsOfService() {
    return Page("Terms of service", R"(<p>Pipguard comes as it is, without warranty.
<p>Nothing in it costs real money. Gold, diamonds, dice and trophies have no value outside the game, and its ads are
placeholders.
<p>Your opponents and partners are played by the computer, whatever names they carry.
<p>Your account lives on this computer, and nobody else holds a copy. Anyone who uses this back end and knows your
sign-in phrase can take over your progress, so do not use a password of yours as that phrase.)");
}
