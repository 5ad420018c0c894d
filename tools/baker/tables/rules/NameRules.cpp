/*
 * Checks that the name bank has more than kDrawnRows rows, and that each name is a single word
 * without any of the substrings listed in badword.txt.
 */
#include <string>

#include "app/config/beans/NameBankBean.h"
#include "baker/core/Source.h"
#include "baker/tables/rules/Rules.h"
#include "framework/text/StringExtension.h"

void CheckNameBank(TableSet& tables) {
    const Source badWordList = Source::Read(tables.Sources() / "text/badword.txt");
    const auto badWords = StringExtension::Lines(badWordList.text);
    const auto names = tables.Read<NameBankBean>();
    names.Require(std::ssize(names) > NameBankBean::kDrawnRows,
                  fmt::format("there must be more than {} rows", NameBankBean::kDrawnRows));
    for (const NameBankBean& row : names) {
        const auto holds = [&](std::string_view word) {
            // An empty word is found in every string, so without the first test a blank line in
            // the list would reject every name.
            return !word.empty() && row.name.find(word) != std::string::npos;
        };
        names.Require(row, !row.name.empty() && !holds(" "), "a name is one word");
        names.Require(row, std::ranges::none_of(badWords, holds), "the name holds a bad word");
    }
}
