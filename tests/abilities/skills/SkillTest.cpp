/*
 * Rewrites the game's shared dice tables in place so that a test can predict damage exactly, and
 * puts the real rows back afterwards. Parameters go into the table before the battle is staged,
 * dice are then seated with their own firing blocked, and shots come from explicit calls that wait
 * for the bullet. Damage is read back as HP lost since the spawn. Because the tables belong to a
 * singleton, rows left edited would leak into the next test.
 */
#include "SkillTest.h"

#include <algorithm>
#include <limits>

#include "app/dice/DiceModule.h"

namespace {

// A bullet that needed longer would land after Hits has read the virus and be counted for the next
// shot.
constexpr double kLongestBulletFlight = 0.6;

template <class Row>
std::span<Row> Editable(std::span<const Row> rows) {
    return {const_cast<Row*>(rows.data()), rows.size()};
}

}  // namespace

void SkillTest::SetUp() {
    const DiceModule& dice = DiceModule::Instance();
    realSummaries.assign(dice.DiceSummaryList().begin(), dice.DiceSummaryList().end());
    realSkills.assign(dice.DiceSkillList().begin(), dice.DiceSkillList().end());
    for (DiceSummaryBean& row : Editable(dice.DiceSummaryList())) {
        row.attackBase = 100;
        row.attackSpdBase = 1;
        row.attackBaseLvUp = row.attackBaseUpgradeUp = row.attackBaseMergeLvUp = row.attackSpdBaseUpgradeUp = 0;
        row.attackSpdBaseLvUp = row.attackSpdBaseMergeLvUp = row.attackCrtPr = 0;
    }
}

void SkillTest::TearDown() {
    std::ranges::copy(realSummaries, Editable(DiceModule::Instance().DiceSummaryList()).begin());
    std::ranges::copy(realSkills, Editable(DiceModule::Instance().DiceSkillList()).begin());
}

void SkillTest::StageKind(DiceEnum tested, std::vector<float> params, BattleType type) {
    kind = tested;
    SetParams(kind, std::move(params));
    std::vector deck = {kPlain, DiceEnum::DICE_MIMIC};
    if (std::ranges::count(deck, kind) == 0) deck.push_back(kind);
    Stage({.type = type, .deck = deck, .otherDeck = deck});
    Other().data->crtPr.reset();
}

void SkillTest::SetParams(DiceEnum kind, std::vector<float> params) {
    SkillBean& row = Editable(DiceModule::Instance().DiceSkillList())[static_cast<size_t>(kind)];
    // A kind without parameters has one unused zero.
    if (params.empty()) params = {0};
    // ASSERT leaves only this function, so after a mismatch the row is unchanged and the caller
    // runs on.
    ASSERT_EQ(row.param.size(), params.size());
    // The growth vectors take their size from params, so this must come before the move.
    row.paramLvUp = row.paramUpgradeUp = row.paramMergeUp = std::vector<float>(params.size());
    row.param = std::move(params);
}

void SkillTest::HoldFire() {
    for (const Fighter* side : {&Me(), &Other()}) {
        // With the last shot in the farthest future, no interval since it ever elapses. This
        // reaches only dice on the board now, so Seat and Drop repeat it.
        for (DiceGo* die : side->diceGos) die->lastShotTime = std::numeric_limits<double>::max();
    }
}

DiceGo& SkillTest::Seat(DiceEnum kind, int pips, int station, Fighter& side) {
    DiceGo& die = Put(kind, pips, station, side);
    HoldFire();
    return die;
}

void SkillTest::Fire(DiceGo& die, int shots) {
    for (int shot = 0; shot < shots; ++shot) {
        die.Shot();
        Wait(kLongestBulletFlight);
    }
}

void SkillTest::Drop(DiceGo& from, DiceGo& to) {
    from.host->DoMerge(from, to);
    HoldFire();
}

void SkillTest::MergePair(int pips) const {
    DiceGo& from = Seat(pips, 0);
    Drop(from, Seat(pips, 1));
}

std::vector<VirusGo*> SkillTest::SpawnRow(std::initializer_list<float> distances) {
    std::vector<VirusGo*> row;
    for (const float distance : distances) row.push_back(&Spawn({.distance = distance}));
    return row;
}

VirusGo& SkillTest::SpawnAt(Vec2 worldPos) {
    VirusGo& virus = Spawn();
    virus.node.SetWorldPosition(worldPos);
    return virus;
}

int SkillTest::Lost(const VirusGo& virus) {
    return kFullHp - std::stoi(virus.HP.ToString());
}

std::vector<int> SkillTest::Losses(const std::vector<VirusGo*>& viruses) {
    std::vector<int> losses;
    losses.reserve(viruses.size());
    for (const VirusGo* virus : viruses) losses.push_back(Lost(*virus));
    return losses;
}

std::vector<int> SkillTest::Hits(DiceGo& die, const VirusGo& virus, int shots) {
    std::vector<int> hits;
    while (std::ssize(hits) < shots) {
        // Lost counts from the spawn, so a shot is a difference: totals of 100 and then 300 give
        // hits of 100 and 200.
        const int before = Lost(virus);
        Fire(die);
        hits.push_back(Lost(virus) - before);
    }
    return hits;
}
