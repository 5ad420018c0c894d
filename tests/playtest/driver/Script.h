#pragma once

#include <istream>
#include <string>
#include <string_view>

class GameSession;

// One line of a script, which its command reads word by word. A missing or malformed word throws a PlaytestError.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool AtEnd() const { return rest.empty(); }
    std::string Word();
    double Number();
    double Number(double fallback) { return AtEnd() ? fallback : Number(); }
    // All that is left, blanks included.
    std::string Rest();

private:
    std::string_view rest;
};

// Plays a command a line; lines that start with # are comments. A failure is thrown with `name` and the line's number.
void PlayScript(GameSession& session, std::istream& script, std::string_view name);
void PlayScript(GameSession& session, const std::string& script);
