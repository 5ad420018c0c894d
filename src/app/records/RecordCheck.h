#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

// What a check of the player's records found that the game could not go on with. A record's check on load mends what
// it finds and keeps the rest, and what it mended goes to the crash-report log; a cloud copy with any finding but its
// name's is refused as a whole, and the log says why.
//
//     if (!check.Holds(user.Gold >= 0, "a negative balance: Gold {}", user.Gold)) user.Gold = 0;
class RecordCheck {
public:
    // `where` names the record, or the copy, in the reports.
    explicit RecordCheck(std::string where) : where(std::move(where)) {}

    // Gives `holds`. When it is false the finding is noted, with the values that say what was dropped or mended, and
    // the caller mends the value. The values are the player's dice, counts and indexes, never a token or a whole
    // record, so that the reports stay short.
    template <class... Args>
    bool Holds(bool holds, fmt::format_string<Args...> what, Args&&... values) {
        if (!holds) Note(fmt::format(what, std::forward<Args>(values)...));
        return holds;
    }
    bool IsClean() const { return findings.empty(); }
    // Each once, in the order they were found.
    const std::vector<std::string>& Findings() const { return findings; }
    // One crash report for each finding, of what was mended.
    void Report() const;
    // One crash report for each finding, of what made a cloud copy be refused.
    void ReportRefusal() const;

private:
    void Note(std::string finding);
    void Report(std::string_view verdict) const;

    std::string where;
    std::vector<std::string> findings;
};
