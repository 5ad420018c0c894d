#pragma once

#include <sstream>
#include <string>

#include "ai/analysis/FighterAIAnalyze.h"
#include "support/BattleTest.h"

// Boards written as text, station by station: "a1 .. b3" has a die of the deck's first kind with one pip, a free
// station, and one of the second kind with three pips. The stations after the last are free.
class BoardSketchTest : public BattleTest {
protected:
    using enum DiceEnum;

    static FighterAIAnalyze& Analysis() { return *Other().analyze; }

    static void Lay(const std::string& sketch, Fighter& side = Other()) {
        std::istringstream words(sketch);
        int station = 0;
        for (std::string word; words >> word; ++station) {
            if (word != "..") Put(side.data->Items()[word[0] - 'a'].type, word[1] - '0', station, side);
        }
    }

    // A "?" in `pattern` hides the kind at that place, for the die that a merge draws at random.
    static std::string Sketch(const std::string& pattern = {}) {
        std::string sketch;
        for (const DiceStation* station : Other().Board().diceStations) {
            const DiceGo* die = station->diceGo;
            const bool isHidden = sketch.size() < pattern.size() && pattern[sketch.size()] == '?';
            sketch += !die ? '.' : isHidden ? '?' : static_cast<char>('a' + Other().data->IndexOfDice(die->diceEnum));
            sketch += die ? std::to_string(die->mergeLv) + ' ' : ". ";
        }
        return sketch.substr(0, sketch.find_last_not_of(". ") + 1);
    }
};
