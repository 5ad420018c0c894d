/*
 * Runs script text against a session. PlayScript trims each line and skips blanks and comments;
 * PlayLine looks up the first word in the Playbook and hands the remainder to that command, which
 * has to consume all of it. Whatever is thrown on the way comes out as a PlaytestError that tells
 * where in the script it happened.
 */
#include "playtest/driver/Script.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/core/Faults.h"
#include "framework/text/StringExtension.h"
#include "playtest/driver/Playbook.h"

namespace {

void PlayLine(GameSession& session, ScriptLine line) {
    const std::string name = line.Word();
    const auto& commands = Playbook::Get().commands;
    const auto command = std::ranges::find(commands, name, &ScriptCommand::name);
    if (command == commands.end()) throw PlaytestError("there is no command " + name);

    const int faultsBefore = Faults::Count();
    command->run(session, line);
    if (!line.AtEnd()) throw PlaytestError(fmt::format("too many words: {} {}", name, command->usage));
    // A command can return normally although the game recorded a fault, so the count is compared
    // around each line to pin the fault to it.
    if (Faults::Count() > faultsBefore) throw PlaytestError("the game had a fault");
}

}  // namespace

// Only a view is kept, so the text must outlive the ScriptLine.
ScriptLine::ScriptLine(std::string_view text) : rest(StringExtension::Trim(text)) {}

std::string ScriptLine::Word() {
    if (AtEnd()) throw PlaytestError("a word is missing");
    // Without a blank the search gives npos, and substr then takes the whole remainder.
    const std::string word(rest.substr(0, rest.find_first_of(" \t")));
    rest = StringExtension::TrimStart(rest.substr(word.size()));
    return word;
}

double ScriptLine::Number() {
    const std::string word = Word();
    const auto number = StringExtension::ParseNumber<double>(word);
    if (!number) throw PlaytestError(word + " is not a number");
    return *number;
}

std::string ScriptLine::Rest() {
    if (AtEnd()) throw PlaytestError("a word is missing");
    return std::string(std::exchange(rest, {}));
}

void PlayScript(GameSession& session, std::istream& script, std::string_view name) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view line = StringExtension::Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            PlayLine(session, ScriptLine(line));
        } catch (const std::exception& error) {
            throw PlaytestError(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
        }
    }
}

void PlayScript(GameSession& session, const std::string& script) {
    std::istringstream lines(script);
    PlayScript(session, lines, "script");
}
