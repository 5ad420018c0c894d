/*
 * Tests what happens when one die is dragged onto another: whether the drop is allowed, what
 * stands on both stations afterwards, and which side effects follow. A table of rules drives the
 * main test, which seats a pair on stations 0 and 1, asks SkillModule for permission and carries
 * out the permitted drops. Other tests cover forbidden targets, the combo counter and the guide
 * tip. The dragged die is on station 0 and the target on station 1, where a merged die appears.
 */
#include <optional>

#include "SkillTest.h"
#include "abilities/skills/SkillModule.h"
#include "ai/analysis/FighterAIAnalyze.h"
#include "app/records/PlayerData.h"
#include "framework/text/EnumExtension.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/GuideTipDialog.h"

namespace {

using enum DiceEnum;

// A die, or a free station for no pips. Without a kind it stands for any kind of the deck.
struct Face {
    // Left empty where the kind is drawn at random, so that the pips alone are checked.
    std::optional<DiceEnum> kind;
    int pips = 0;
};

// No pips, which ExpectFace matches with an empty station.
constexpr Face kGone;

struct MergeRule {
    Face from, to;
    // What stands on the two stations afterwards; nothing for a drop that is refused.
    std::optional<std::pair<Face, Face>> result;
};

class MergeRulesTest : public SkillTest {
protected:
    // The old dice go before the deck changes, and the analysis is reset last so that it starts
    // from the new deck.
    static void DealDeck(std::vector<DiceEnum> kinds) {
        Me().RecycleDiceGos();
        std::vector<BottomDiceData> deck;
        deck.reserve(kinds.size());
        for (const DiceEnum kind : kinds) deck.push_back({.lv = 10, .type = kind});
        Me().data->SetItems(std::move(deck));
        Me().analyze->Reset(Me());
    }

    static void ExpectFace(int station, const Face& face) {
        const DiceGo* die = DieAt(station);
        // A missing die counts as 0 pips, so an expected free station and an expected die share
        // one comparison.
        EXPECT_EQ(die ? die->mergeLv : 0, face.pips) << "on station " << station;
        if (die && face.kind) {
            EXPECT_EQ(die->diceEnum, face.kind);
        }
    }
};

}  // namespace

TEST_F(MergeRulesTest, EachDropIsRefusedOrGivesItsResult) {
    // A row reads dragged die, target, result. Two fire dice with one pip leave station 0 free and
    // a die of some kind with two pips on station 1. Seven pips are the limit: 6 on 6 gives 7,
    // while 7 on 7 is refused. The joker and the switch may still be dropped on another kind at
    // seven, because no die gains a pip there. An empty last pair of braces means that the drop is
    // refused.
    const MergeRule rules[] = {
        {{DICE_FIRE, 1}, {DICE_FIRE, 1}, {{kGone, {{}, 2}}}},
        {{DICE_FIRE, 6}, {DICE_FIRE, 6}, {{kGone, {{}, 7}}}},
        {{DICE_FIRE, 7}, {DICE_FIRE, 7}, {}},
        {{DICE_FIRE, 2}, {DICE_FIRE, 3}, {}},
        {{DICE_FIRE, 2}, {DICE_ICE, 2}, {}},

        {{DICE_JOKER, 7}, {DICE_FIRE, 7}, {{{DICE_FIRE, 7}, {DICE_FIRE, 7}}}},
        {{DICE_JOKER, 2}, {DICE_SUMMONER, 2}, {{{DICE_SUMMONER, 2}, {DICE_SUMMONER, 2}}}},
        {{DICE_JOKER, 2}, {DICE_JOKER, 2}, {{kGone, {{}, 3}}}},
        {{DICE_JOKER, 7}, {DICE_JOKER, 7}, {}},
        {{DICE_JOKER, 2}, {DICE_FIRE, 3}, {}},
        {{DICE_FIRE, 2}, {DICE_JOKER, 2}, {}},

        // Its chance is nil here, except with one pip.
        {{DICE_JOKER_HALF, 1}, {DICE_FIRE, 1}, {{{DICE_FIRE, 1}, {DICE_FIRE, 1}}}},
        {{DICE_JOKER_HALF, 7}, {DICE_FIRE, 7}, {{{DICE_FIRE, 6}, {DICE_FIRE, 7}}}},
        {{DICE_JOKER_HALF, 2}, {DICE_JOKER_HALF, 2}, {{kGone, {{}, 3}}}},
        {{DICE_JOKER_HALF, 7}, {DICE_JOKER_HALF, 7}, {}},

        {{DICE_SWITCH, 7}, {DICE_FIRE, 7}, {{{DICE_FIRE, 7}, {DICE_SWITCH, 7}}}},
        {{DICE_SWITCH, 2}, {DICE_SWITCH, 2}, {{kGone, {{}, 3}}}},
        {{DICE_SWITCH, 7}, {DICE_SWITCH, 7}, {}},
        {{DICE_FIRE, 2}, {DICE_SWITCH, 2}, {}},

        {{DICE_MIMIC, 2}, {DICE_FIRE, 2}, {{kGone, {{}, 3}}}},
        {{DICE_FIRE, 2}, {DICE_MIMIC, 2}, {{kGone, {{}, 3}}}},
        {{DICE_MIMIC, 2}, {DICE_JOKER, 2}, {{kGone, {{}, 3}}}},
        {{DICE_MIMIC, 7}, {DICE_FIRE, 7}, {}},
        {{DICE_FIRE, 7}, {DICE_MIMIC, 7}, {}},

        {{DICE_SUPPLEMENT, 6}, {DICE_FIRE, 6}, {{kGone, {DICE_FIRE, 7}}}},
        {{DICE_SUPPLEMENT, 2}, {DICE_SUPPLEMENT, 2}, {{kGone, {DICE_SUPPLEMENT, 3}}}},
        {{DICE_SUPPLEMENT, 7}, {DICE_FIRE, 7}, {}},
        {{DICE_FIRE, 2}, {DICE_SUPPLEMENT, 2}, {}},

        // The board is full, so a summoned die can only take the dragged one's station.
        {{DICE_SUMMONER, 1}, {DICE_SUMMONER, 1}, {{{{}, 1}, {{}, 2}}}},
        {{DICE_MIMIC, 2}, {DICE_SUMMONER_HALF, 2}, {{{{}, 1}, {{}, 3}}}},
        {{DICE_SUMMONER_HALF, 2}, {DICE_MIMIC, 2}, {{{{}, 1}, {{}, 3}}}},
        {{DICE_SUPPLEMENT, 2}, {DICE_SUMMONER, 2}, {{kGone, {DICE_SUMMONER, 3}}}},
    };
    // A chance of 0 and one of 1 take the luck out of the two half kinds, so that the table can
    // name one result for each pair.
    StageKind(DICE_JOKER_HALF, {0});
    SetParams(DICE_SUMMONER_HALF, {1});
    DealDeck({DICE_FIRE, DICE_ICE, DICE_JOKER, DICE_JOKER_HALF, DICE_SWITCH, DICE_MIMIC, DICE_SUPPLEMENT, DICE_SUMMONER,
              DICE_SUMMONER_HALF});
    // Fills the stations from 2 up, leaving 0 and 1 for the pair under test.
    for (int station = 2; station < DiceContent::kStationCount; ++station) Seat(DICE_ICE, 5, station);

    for (const auto& [fromFace, toFace, result] : rules) {
        SCOPED_TRACE(testing::Message() << EnumName(*fromFace.kind) << fromFace.pips << " on "
                                        << EnumName(*toFace.kind));
        DiceGo& from = Seat(*fromFace.kind, fromFace.pips, 0);
        DiceGo& to = Seat(*toFace.kind, toFace.pips, 1);
        // The permission is asked before anything moves, and OnDragOver runs just for the drops
        // that the table allows.
        EXPECT_EQ(SkillModule::CheckDragOverEnable(from, to), result.has_value());
        if (result) {
            SkillModule::OnDragOver(from, to);
            ExpectFace(0, result->first);
            ExpectFace(1, result->second);
            // Free stations and dice must still add up to the whole board, which catches a station
            // that was freed twice or never.
            EXPECT_EQ(Me().StationEmpty() + std::ssize(Me().diceGos), DiceContent::kStationCount);
        }
        // The dice are looked up anew, since a drop can have replaced the ones seated above.
        // Refused pairs are cleared here too.
        for (const int station : {0, 1}) {
            if (DieAt(station)) DieAt(station)->ReturnToPool();
        }
    }
}

TEST_F(MergeRulesTest, NothingIsDroppedOnItselfOnTheOtherBoardOrOnASilencedDie) {
    StageKind(DICE_MIMIC, {});
    // All the pairs below have one pip each, so the pips are no reason for a refusal. The last
    // check turns the silenced pair around: a silenced die may be dragged, but not dropped on.
    DiceGo& joker = Seat(DICE_JOKER, 1, 0);
    DiceGo& silenced = Seat(1, 1);
    silenced.Slient();
    EXPECT_FALSE(SkillModule::CheckDragOverEnable(joker, joker));
    EXPECT_FALSE(SkillModule::CheckDragOverEnable(joker, Seat(DICE_JOKER, 1, 0, Other())));
    EXPECT_FALSE(SkillModule::CheckDragOverEnable(joker, silenced));
    EXPECT_TRUE(SkillModule::CheckDragOverEnable(silenced, joker));
}

TEST_F(MergeRulesTest, AComboCountsOnceForEachMergeThatUsesItUp) {
    StageKind(DICE_COMBO, {10});
    DealDeck({DICE_COMBO, DICE_MIMIC, DICE_SUPPLEMENT, DICE_JOKER, DICE_SWITCH});
    // Each kind is dropped on a combo die. The first three merge with it and raise the count by
    // one; the joker and the switch leave it on the board, so nothing is counted.
    for (const auto& [dragged, counted] :
         {std::pair{DICE_COMBO, 1}, {DICE_MIMIC, 1}, {DICE_SUPPLEMENT, 1}, {DICE_JOKER, 0}, {DICE_SWITCH, 0}}) {
        // The count carries over from round to round, so the difference is compared.
        const int before = Me().data->comboCount;
        DiceGo& from = Seat(dragged, 1, 0);
        Drop(from, Seat(1, 1));
        EXPECT_EQ(Me().data->comboCount - before, counted) << EnumName(dragged);
        Me().RecycleDiceGos();
    }
}

TEST_F(MergeRulesTest, TheTipOpensWhenAMergeChangesTheKindUntilItHasBeenSeenEnough) {
    StageKind(DICE_MIMIC, {});
    int tips = 0;
    DialogManager::OnDialogOpen().Add(
        {this, [&](Dialog& dialog) { tips += !!dynamic_cast<GuideTipDialog*>(&dialog); }});
    const auto mergeIntoAnotherKind = [&] {
        // A merge may draw the mimic again, so pairs are merged until another kind comes out. The
        // board is cleared in the loop's last clause, which also runs after the merge that
        // succeeds. The loop ends only if the deck holds another kind.
        for (bool isChanged = false; !isChanged; Me().RecycleDiceGos()) {
            MergePair(1);
            isChanged = DieAt(1)->diceEnum != DICE_MIMIC;
        }
    };
    CounterInfo& counters = PlayerData::counterInfo();
    // Runs with the guide setting as staged; the zero expected below covers this call as well as
    // the one with six tips seen.
    mergeIntoAnotherKind();
    counters.SkipGuide = false;
    counters.TipsShow = 6;
    mergeIntoAnotherKind();
    EXPECT_EQ(tips, 0);
    // One below the limit of six, so the change of kind opens exactly one tip. Merges that gave
    // the mimic again would not add to it.
    counters.TipsShow = 5;
    mergeIntoAnotherKind();
    EXPECT_EQ(tips, 1);
}
