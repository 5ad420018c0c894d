#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a check of the player's records found that the game could not go on with. A record's check on load mends what
// it finds and keeps the rest, and what it mended goes to the crash-report log; a cloud copy with any finding is
// refused as a whole.
//
//     if (!check.Holds(user.Gold >= 0, "a negative balance")) user.Gold = 0;
class RecordCheck {
public:
    // `where` names the record, or the copy, in the reports.
    explicit RecordCheck(std::string where) : where(std::move(where)) {}

    // Gives `holds`. When it is false `what` is noted, and the caller mends the value.
    bool Holds(bool holds, std::string_view what);
    bool IsClean() const { return findings.empty(); }
    // Each once, in the order they were found.
    const std::vector<std::string>& Findings() const { return findings; }
    // One crash report for each finding.
    void Report() const;

private:
    std::string where;
    std::vector<std::string> findings;
};
