/*
 * Chooses at each seating between the big volley, a repeating small one and nothing. Either volley
 * is a single field that StartVolley makes and AddStars fills with stars from the pool. While the
 * fighter's starIsPlaying is set, seating a die starts neither.
 */
#include "abilities/skills/kinds/SkillStar.h"

#include <algorithm>

#include "abilities/fields/MagicFieldManager.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"
#include "battle/fighters/Fighter.h"

void SkillStar::RefreshData() {
    damage = WholeParam(kStarDamage);
    damageScl = ParamPerPip(kBigStarShare);
}

void SkillStar::RunOnStation(DiceGo& die) {
    // A die that moves off a star station must end its small volleys, so this comes before the
    // returns below.
    StopTimers();
    if (Host().starIsPlaying) return;
    if (AreStarStationsFull()) {
        InstallBigStarMagicField();
    } else if (die.diceStation->IsStarPoint()) {
        Every(IntervalSingle, {this, &SkillStar::InstallSmallStarMagicField});
    }
}

bool SkillStar::AreStarStationsFull() const {
    // There are none before the first draw, nor between a big volley and the next draw.
    const auto isTaken = [](const auto& entry) { return entry.second->diceGo.Get() != nullptr; };
    // The count is compared with 4 because a test that all stations are taken would pass on an
    // empty list.
    return std::ranges::count_if(Host().starActiveStations, isTaken) == NumActive;
}

void SkillStar::InstallBigStarMagicField() {
    Host().starIsPlaying = true;
    MagicFieldStarSuper& volley = StartVolley(true);
    for (const auto& [index, station] : Host().starActiveStations) {
        // The stations are known to be taken, but other kinds of dice may sit there, and those add
        // no stars.
        auto* star = station->diceGo->skill->As<SkillStar>();
        if (!star) continue;
        star->StopTimers();
        // Each die brings its own damage and share, while the critical chance is the starter's. A
        // die with 3 pips adds 6 stars.
        star->AddStars(volley, NumPerMergeLv * star->Pips(), star->damageScl, diceGo->attackCrtPr);
    }
}

void SkillStar::InstallSmallStarMagicField() {
    AddStars(StartVolley(false), Pips(), 0, diceGo->attackCrtPr);
}

MagicFieldStarSuper& SkillStar::StartVolley(bool isBig) const {
    return MagicFieldManager::instance
        ->CreateMagicFieldGoStarSuper(Host(), diceGo->diceEnum, {}, MagicFieldGo::kForever)
        .Bind<MagicFieldStarSuper>(Interval, isBig);
}

void SkillStar::AddStars(MagicFieldStarSuper& volley, int count, float share, float crtPr) const {
    for (int added = 0; added < count; ++added) {
        auto& star = PoolHelper::PopSimple<MagicFieldStar>();
        star.Init(nullptr, damage, share, BombRadius, crtPr);
        volley.magicFieldStars.emplace_back(star);
    }
}
