/*
 * Runs the AI's merge, purchase and upgrade tasks on boards written as text and compares the board
 * or the purse afterwards. Each table of merge cases stages a fresh battle per case, prepares it,
 * puts the single task under test into the behaviour tree and ticks it once by hand. Later tests
 * combine tasks: in a selector, in the whole tree and finally under the running AI module. The AI
 * plays the other fighter throughout, so its opponent is Me().
 */
#include <functional>

#include <gmock/gmock.h>

#include "ai/BoardSketchTest.h"
#include "ai/driver/AIModule.h"
#include "ai/driver/AITree.h"
#include "ai/tasks/AI_MergeNormalCond.h"
#include "ai/tasks/AI_MergeSwitchCond.h"
#include "ai/tasks/AI_MisstakeCond.h"
#include "ai/tasks/KindMergeTasks.h"
#include "ai/tasks/SpendingTasks.h"
#include "ai/tasks/TidyingMergeTasks.h"
#include "ai/tasks/WildMergeTasks.h"
#include "battle/screens/views/FighterView.h"
#include "battle/stats/DPSManager.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/Composites.h"

namespace {

// Fills the board behind a sketch's first row with dice of the deck's last kind that cannot merge.
const std::string kFilled = " e7 e7 e7 e7 e7 e7 e7 e7 e7 e7";

class DecisionsTest : public BoardSketchTest {
protected:
    struct Case {
        const char* name;
        std::vector<DiceEnum> deck;
        std::string before;
        // Empty when the board must stay as it is.
        std::string after;
        std::function<void()> prepare = [] {};
    };

    // Runs one tick of T on each case. The expected text doubles as the mask for Sketch, so a ?
    // hides the kind a merge draws while its pips and station are still compared; when nothing may
    // change, the text before serves as the expectation.
    template <class T>
    void Check(std::initializer_list<Case> cases) {
        for (const Case& each : cases) {
            SetBoard(each.deck, each.before);
            each.prepare();
            Wake(Behaviour::Task<T>()).Tick();
            EXPECT_EQ(Sketch(each.after), each.after.empty() ? each.before : each.after) << each.name;
        }
    }

    void SetBoard(const std::vector<DiceEnum>& deck, const std::string& sketch) {
        Stage({.otherDeck = deck});
        Lay(sketch);
        // This rules out random mistakes, and with 0 SP nothing can be bought unless a case sets
        // its own purse.
        Other().data->intelLevel = {.Misstake = 0, .Operate = 1};
        SetPurse(0, 50);
    }

    static BehaviourTree& Wake(Behaviour::TaskPtr tasks) {
        BehaviourTree& tree = *Other().view->btTree;
        tree.SetEnabled(true);
        tree.Wake(std::move(tasks));
        return tree;
    }

    static void SetPurse(int sp, int price) {
        Other().data->spBalance = sp;
        Other().data->price = price;
    }
    static void Endanger() { Analysis().isInImminentDanger = true; }
    static void GiveOpponentADie() { Lay("a1", Me()); }
    static DPSCell& Damage(DiceEnum kind) { return Other().dpsManager->dps.Cell(kind); }
};

TEST_F(DecisionsTest, NormalMerge) {
    const auto windIsBest = [] { Damage(DICE_WIND).dpsPerMergeLv = 500; };
    // Each buy raises the price by 10, so three dice from a price of 50 cost 50 + 60 + 70 = 180,
    // and 179 pays for only two.
    const auto sp = [](int amount) { return [amount] { SetPurse(amount, 50); }; };
    const std::vector deck = {DICE_FIRE, DICE_WIND};
    // In the last case the Gears at stations 0 and 1 touch and are spared, while those at 4 and 10
    // do not touch and merge.
    Check<AI_MergeNormalCond>({
        {"the weak kind goes", deck, "b1 b1 a1 a1", "b1 b1 ?2", windIsBest},
        {"the strong kind stays", deck, "b1 b1", {}, windIsBest},
        {"no gain and room to spare", deck, "a1 a1", {}, sp(500)},
        {"full, SP for three dice", deck, "a2 a2 b3 b4 b5" + kFilled, "?3 .. b3 b4 b5" + kFilled, sp(180)},
        {"full, SP for two", deck, "a2 a2 b3 b4 b5" + kFilled, {}, sp(179)},
        {"a third Mimic", {DICE_FIRE, DICE_MIMIC}, "b1 b1 b3", ".. ?2 b3"},
        {"the only Gear pair stays", {DICE_GEAR}, "a1 a1"},
        {"the loose Gears go before the chain",
         {DICE_GEAR},
         "a1 a1 .. .. a3 .. .. .. .. .. a3",
         "a1 a1 .. .. .. .. .. .. .. .. ?4"},
    });
}

TEST_F(DecisionsTest, TidyingMerges) {
    Check<AI_MergeImmedCond>({
        {"a twin before a Mimic", {DICE_SACRIFICE, DICE_MIMIC}, "b1 a1 a1", "b1 ?2"},
        {"burning Flames stay", {DICE_FLAME}, "a1 a1"},
        {"Assassins without a target", {DICE_ASSASSIN}, "a1 a1"},
        {"Assassins with one", {DICE_ASSASSIN}, "a1 a1", "?2", GiveOpponentADie},
    });
    // Three Ice dice are too many before the first big boss and allowed after it. Two are within
    // the limit, yet a Mimic may still take one of them, leaving one Ice.
    Check<AI_MergeNumLimitMergeCond>({
        {"over the limit", {DICE_ICE}, "a1 a1 a3", ".. ?2 a3"},
        {"the limit rises after a boss", {DICE_ICE}, "a1 a1 a3", {}, [] { Analysis().isFirstBossDone = true; }},
        {"at the limit, only with a Mimic", {DICE_ICE, DICE_MIMIC}, "a1 a1 b1", "a1 .. ?2"},
    });
    const auto idleFor = [this](double seconds) {
        return [=, this] {
            // A purchase restarts the idle time, which must reach some value between 9 and 10.1
            // seconds.
            Analysis().OnDiceBuy();
            Wait(seconds);
        };
    };
    const std::vector deck = {DICE_POISON, DICE_JOKER};
    Check<AI_MergeCoverCond>({
        {"not idle for long enough", deck, "a1 a1 b1 b1 a5" + kFilled, {}, idleFor(9)},
        {"who does not shoot goes first", deck, "a1 a1 b1 b1 a5" + kFilled, "a1 a1 ?2 .. a5" + kFilled, idleFor(10.1)},
    });
}

TEST_F(DecisionsTest, WildMerges) {
    // A Joker turns into a copy of the die it is dropped on and that die stays, so the expected
    // boards show the target's letter in the Joker's place. Solar has a useful number: the fourth
    // is made and the fifth refused.
    Check<AI_MergeJokerCond>({
        {"Combo first", {DICE_JOKER, DICE_NUCLEAR, DICE_COMBO}, "a3 b3 c3", "c3 b3 c3", Endanger},
        {"no attacker while calm", {DICE_JOKER, DICE_FIRE}, "a2 b2"},
        {"an attacker in danger", {DICE_JOKER, DICE_FIRE}, "a2 b2", "b2 b2", Endanger},
        {"the fourth Solar", {DICE_JOKER, DICE_SOLAR}, "a1 b1 b2 b3", "b1 b1 b2 b3"},
        {"not the fifth", {DICE_JOKER, DICE_SOLAR}, "a1 b1 b2 b3 b4"},
        {"no Growth of seven pips", {DICE_JOKER, DICE_GROWTH}, "a7 b7"},
        {"a Gear only beside Gears", {DICE_JOKER, DICE_GEAR}, "a1 .. b1"},
        {"beside Gears", {DICE_JOKER, DICE_GEAR}, "a1 b2 b1", "b1 b2 b1"},
        {"a Light for a strong neighbour", {DICE_JOKER, DICE_LIGHT, DICE_FIRE}, "a2 c3 .. b2", "b2 c3 .. b2"},
        {"none for a weak one", {DICE_JOKER, DICE_LIGHT, DICE_FIRE}, "a2 c2 .. b2"},
    });
    // The Supplement is used up and its target gains a pip. Growth is preferred from 5 to 6 pips,
    // but at 6 it would reach 7, so Fire gets the pip.
    Check<AI_MergeSupplementCond>({
        {"Growth before an attacker", {DICE_SUPPLEMENT, DICE_FIRE, DICE_GROWTH}, "a5 b5 c5", ".. b5 c6"},
        {"but not to seven pips", {DICE_SUPPLEMENT, DICE_FIRE, DICE_GROWTH}, "a6 b6 c6", ".. b7 c6"},
    });
}

TEST_F(DecisionsTest, SwitchMergesAndMoves) {
    const std::vector atomic = {DICE_SWITCH, DICE_ATOMIC, DICE_FIRE};
    // A Switch trades places with a die of equal pips, so one tick can chain two trades. In the
    // first Atomic case it swaps with the Fire on station 0 and then with the Atomic on 7, which
    // lands on the edge. With an Atomic of two pips the second trade is impossible, but the first
    // is still made.
    Check<AI_MergeSwitchCond>({
        {"the highest pair first", {DICE_SWITCH}, "a4 a4 a4 a6 a6", "a4 a4 a4 ?7"},
        {"a low pair stays", {DICE_SWITCH}, "a2 a2"},
        {"Atomic to the edge in two moves", atomic, "c3 .. .. .. .. .. a3 b3", "b3 .. .. .. .. .. c3 a3"},
        {"only the first move", atomic, "c3 .. .. .. .. .. a3 b2", "a3 .. .. .. .. .. c3 b2"},
        {"a lone Gear joins the others",
         {DICE_SWITCH, DICE_GEAR, DICE_FIRE},
         "b2 b2 c1 .. b1 .. .. .. .. .. .. .. a1",
         "b2 b2 b1 .. a1 .. .. .. .. .. .. .. c1"},
    });
}

TEST_F(DecisionsTest, KindMerges) {
    Check<AI_MergeLunarCond>({
        {"the fourth Lunar", {DICE_LUNAR}, "a4 a4 .. a5 a6", "?5 .. .. a5 a6"},
        {"not a high pair", {DICE_LUNAR}, "a5 a5 a1 a2"},
    });
    Check<AI_MergeSolarCond>({
        {"four Solars stay", {DICE_SOLAR}, "a1 a1 a2 a3"},
        {"the fifth goes", {DICE_SOLAR}, "a1 a1 a2 a3 a4", "?2 .. a2 a3 a4"},
    });
    const auto underAttack = [] {
        Spawn({}, Other());
        Endanger();
    };
    Check<AI_MergeNuclearCond>({
        {"an empty lane", {DICE_NUCLEAR}, "a1 a1", {}, Endanger},
        {"under attack", {DICE_NUCLEAR}, "a1 a1", "?2", underAttack},
    });
    const auto crowd = [](int viruses) {
        return [viruses] {
            for (int count = 0; count < viruses; ++count) Spawn();
        };
    };
    Check<AI_MergeMetastasisCond>({
        {"nine viruses opposite", {DICE_METASTASIS}, "a1 a1", {}, crowd(9)},
        {"ten", {DICE_METASTASIS}, "a1 a1", "?2", crowd(10)},
    });
    // The opponent's only die has one pip, so the pair of ones stays and the pair of twos goes.
    Check<AI_MergeTimeCond>({{"the opponent's level stays", {DICE_TIME}, "a1 a1 a2 a2", "a1 a1 ?3", GiveOpponentADie}});
    // On a full board the edge no longer protects the pair, unless another kind has a pair that
    // can merge instead.
    Check<AI_MergeAtomicCond>({
        {"on the edge", {DICE_ATOMIC}, "a2 a2"},
        {"inland", {DICE_ATOMIC}, ".. .. .. .. .. .. a2 a2", ".. .. .. .. .. .. ?3"},
        {"full, with another pair", {DICE_ATOMIC}, "a2 a2 b1 b1 b3" + kFilled},
        {"full, and nothing else", {DICE_ATOMIC}, "a2 a2 b1 b2 b3" + kFilled, ".. ?3 b1 b2 b3" + kFilled},
    });
    Check<AI_MergeComboCond>({
        {"two stay", {DICE_COMBO}, "a3 a3"},
        {"two and a Mimic", {DICE_COMBO, DICE_MIMIC}, "a3 a3 b3", ".. a3 ?4"},
    });
    Check<AI_MergeComboCoverCond>({{"full", {DICE_COMBO}, "a3 a3 b1 b2 b3" + kFilled, ".. ?4 b1 b2 b3" + kFilled}});
}

TEST_F(DecisionsTest, Mistakes) {
    Check<AI_MisstakeCond>({
        {"never", {DICE_FIRE}, "a4 a4"},
        {"always", {DICE_FIRE}, "a4 a4", ".. ?5", [] { Other().data->intelLevel->Misstake = 100; }},
    });
}

TEST_F(DecisionsTest, PowerUps) {
    const struct {
        const char* board;
        int level, sp, price;
        bool isInDanger;
        std::optional<DiceEnum> raised;
    } cases[] = {
        {"a2", 1, 150, 110, false, DICE_FIRE},    {"a1", 1, 150, 110, false, {}},
        {"a2", 1, 150, 100, false, {}},           {"a3", 2, 300, 110, false, {}},
        {"a3", 2, 300, 210, false, DICE_FIRE},    {"b1", 1, 300, 210, false, DICE_ICE},
        {"b4", 2, 300, 210, false, DICE_ICE},     {"b4", 3, 450, 260, false, {}},
        {"b5", 3, 450, 260, false, DICE_ICE},     {"c7", 4, 900, 260, false, {}},
        {"c1", 4, 900, 110, true, DICE_TELEPORT}, {"a7", 5, 900, 260, true, {}},
    };
    // The rows come in contrasts: with a two-pip Fire, level 1 and 150 SP, a die price of 110
    // leads to the upgrade and 100 does not; at level 3, Ice needs five pips, as four are too few.
    for (const auto& [board, level, sp, price, isInDanger, raised] : cases) {
        SetBoard({DICE_FIRE, DICE_ICE, DICE_TELEPORT, DICE_JOKER, DICE_GROWTH}, board);
        for (BottomDiceData& slot : Other().data->Items()) slot.upgradeLv = level;
        SetPurse(sp, price);
        Damage(DICE_JOKER).lastDPS = 9;
        Damage(DICE_TELEPORT).lastDPS = 5;
        Analysis().dpsAnalyze.CalculateDPS();
        Analysis().isInImminentDanger = isInDanger;
        Wake(Behaviour::Task<AI_PowerUpCond>()).Tick();
        for (const BottomDiceData& slot : Other().data->Items()) {
            // The difference is 1 for the raised kind and 0 for the others. An empty optional
            // equals no kind, so such a row demands that nothing rises.
            EXPECT_EQ(slot.upgradeLv - level, slot.type == raised) << board << " at " << level << ", price " << price;
        }
    }
}

TEST_F(DecisionsTest, HoldsBackABuyForAPowerUpOnlyInDangerAndAfterAMinute) {
    using namespace Behaviour;
    SetBoard({DICE_FIRE}, "a7");
    // The selector stops at the first task that succeeds, so when AI_BuyPreCond succeeds
    // AI_BuyCond is not reached and the SP are kept.
    BehaviourTree& tree = Wake(Selector(Task<AI_BuyPreCond>(), Task<AI_BuyCond>()));
    const auto buys = [&](int sp, bool isInDanger) {
        SetPurse(sp, 50);
        Analysis().isInImminentDanger = isInDanger;
        tree.Tick();
        return Other().data->price > 50;
    };
    EXPECT_FALSE(buys(49, false));
    Wait(59);
    EXPECT_TRUE(buys(50, true));
    Wait(2);
    EXPECT_FALSE(buys(50, true));
    EXPECT_TRUE(buys(50, false));
}

TEST_F(DecisionsTest, ARefusedMergeStarvesNothing) {
    SetBoard({DICE_SWITCH, DICE_FIRE, DICE_WIND}, "a7 a7 b1 b1 c2");
    Damage(DICE_WIND).dpsPerMergeLv = 500;
    BehaviourTree& tree = Wake(MakeAITree());
    tree.Tick();
    // The Switches of seven pips cannot merge, and that refusal must not keep the tree from the
    // Fire pair.
    EXPECT_EQ(Sketch("a7 a7 ?2"), "a7 a7 ?2 .. c2");
    SetPurse(110, 110);
    tree.Tick();
    EXPECT_EQ(Other().data->price, 120);
    // 110 SP no longer buy a die at 120, so the tree goes on to a power-up for 100.
    SetPurse(110, 120);
    tree.Tick();
    EXPECT_EQ(Other().data->spBalance, 10);
}

TEST_F(DecisionsTest, TicksInABurstAndThenAtItsOwnPace) {
    SetBoard({DICE_FIRE}, "");
    SetPurse(100'000, 10);
    AIModule::Instance().StartAI();
    std::vector<double> buys;
    session.WaitUntil(
        [&] {
            // Each round asks again.
            AIModule::Instance().StartAI();
            if (Other().diceGos.size() > buys.size()) buys.push_back(Time::Now());
            return buys.size() == 6;
        },
        "six dice", 20);
    // Four buys make three gaps. The fifth buy follows after twice that gap and the sixth after a
    // full second, so calling StartAI each round must not reset the pace.
    const double burst = (buys[3] - buys[0]) / 3;
    EXPECT_THAT(burst, testing::AllOf(testing::Ge(0.19), testing::Le(0.52)));
    EXPECT_NEAR(buys[4] - buys[3], 2 * burst, 0.1);
    EXPECT_NEAR(buys[5] - buys[4], 1, 0.05);

    AIModule::Instance().EndAI();
    Wait(3);
    EXPECT_EQ(Other().diceGos.size(), 6u);
}

}  // namespace
