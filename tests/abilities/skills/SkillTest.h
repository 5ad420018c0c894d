#pragma once

#include <vector>

#include "abilities/fields/MagicFieldManager.h"
#include "abilities/skills/ISkill.h"
#include "app/config/beans/DiceSummaryBean.h"
#include "app/config/beans/SkillBean.h"
#include "support/BattleTest.h"

// A staged battle about one kind of dice, with round numbers in place of the tables' own, so that balancing the game
// breaks no test: every die deals 100, once a second for each pip, and never critically. Dice shoot only when told to.
class SkillTest : public BattleTest {
public:
    using BattleTest::DieAt;
    using BattleTest::Kill;
    using BattleTest::Me;
    using BattleTest::Other;
    using BattleTest::session;
    using BattleTest::Spawn;
    using BattleTest::Step;
    using BattleTest::Wait;

    static constexpr int kFullHp = 1'000'000;
    static constexpr int kMiddle = 7;
    // A kind with the plain shot, at the front virus.
    static constexpr DiceEnum kPlain = DiceEnum::DICE_JOKER;

    // Both decks hold the kind, the plain kind and a Mimic.
    void StageKind(DiceEnum tested, std::vector<float> params, BattleType type = BattleType::PVP_NORMAL);
    // They count for dice that are seated or refreshed from now on. The real row must have as many.
    static void SetParams(DiceEnum kind, std::vector<float> params);

    static DiceGo& Seat(DiceEnum kind, int pips, int station, Fighter& side = Me());
    DiceGo& Seat(int pips = 1, int station = kMiddle) const { return Seat(kind, pips, station); }
    // Waits for each bullet to arrive.
    void Fire(DiceGo& die, int shots = 1);
    static void Drop(DiceGo& from, DiceGo& to);
    // Two dice of the kind, from the first station onto the second.
    void MergePair(int pips) const;

    // Viruses that have walked those distances.
    static std::vector<VirusGo*> SpawnRow(std::initializer_list<float> distances);
    static VirusGo& SpawnAt(Vec2 worldPos);
    static int Lost(const VirusGo& virus);
    static std::vector<int> Losses(const std::vector<VirusGo*>& viruses);
    // What each of the shots takes from the virus.
    std::vector<int> Hits(DiceGo& die, const VirusGo& virus, int shots);
    // The share of its own speed at which the virus walks.
    static float Pace(const VirusGo& virus) { return virus.speedFinal / virus.speedBase; }
    static int Sp() { return Me().data->spBalance; }

    template <class Pooled>
    static std::vector<Pooled*> Showing() {
        return MonoPool<Pooled>::Instance().IsInited() ? PoolHelper::GetShowingItems<Pooled>() : std::vector<Pooled*>();
    }
    // The oldest field of the class, once it has been laid and has landed.
    template <class Field>
    Field& AwaitField() {
        session.WaitUntil([] { return !Showing<Field>().empty(); }, "a field");
        Field& field = *Showing<Field>().front();
        session.WaitUntil([&] { return field.state == MagicFieldGo::StateEnum::Setup_Finish; }, "the field to land");
        return field;
    }

protected:
    void SetUp() override;
    void TearDown() override;

private:
    static void HoldFire();

    DiceEnum kind{};
    std::vector<DiceSummaryBean> realSummaries;
    std::vector<SkillBean> realSkills;
};

// The behaviour that defines one kind, when its parameters are these.
struct KindCase {
    DiceEnum kind;
    std::vector<float> params;
    void (*check)(SkillTest&);
};

std::vector<KindCase> ShotKindCases();
std::vector<KindCase> FieldKindCases();
std::vector<KindCase> BoardKindCases();
