/*
 * Works out a die's damage, pace and chances from the table, its growth, its own skill, its buffs
 * and the dice around it. Each refresh starts again from the table and overwrites the stored
 * number, so repeated calls do not pile up bonuses. Several also set the badges that show which
 * bonuses are in force. The file-local helpers find the skills that matter and answer null where
 * there is none, which the refreshes read as no bonus.
 */
#include "abilities/buffs/DiceBuffs.h"
#include "abilities/skills/SkillModule.h"
#include "abilities/skills/kinds/AddedHurtSkills.h"
#include "abilities/skills/kinds/AuraSkills.h"
#include "abilities/skills/kinds/SkillFlame.h"
#include "abilities/skills/kinds/SkillGale.h"
#include "abilities/skills/kinds/SkillGun.h"
#include "abilities/skills/kinds/SkillLunar.h"
#include "abilities/skills/kinds/SkillSolar.h"
#include "abilities/skills/kinds/SkillTyphoon.h"
#include "abilities/skills/kinds/SpeedSkills.h"
#include "app/config/GameConfig.h"
#include "app/dice/DiceModule.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "engine/core/Random.h"

namespace {

// However much is taken from a die's pace, it keeps this share.
constexpr float kLeastPace = 0.2f;

template <class Skill>
const Skill* SkillOf(const DiceGo* dice) {
    // Null for no die, for a die without a skill and for a skill of another type, so callers need
    // just one test.
    return dice && dice->skill ? dice->skill->As<Skill>() : nullptr;
}

// Of several neighbours of a kind, only the one with the most pips counts.
template <class Skill>
const Skill* AuraBeside(DiceGo& dice, DiceEnum kind) {
    // The search needs a station, and a new die has none while it works out its first numbers.
    return dice.diceStation ? SkillOf<Skill>(SkillModule::GetMaxMergeLvDiceGoInNearby(dice, kind)) : nullptr;
}

// Asks only the Lunar neighbour with the most pips. If that one is not in mode 1 the answer is
// null, even if a weaker one beside it is.
const SkillLunar* FullMoonBeside(DiceGo& dice) {
    const auto* lunar = AuraBeside<SkillLunar>(dice, DiceEnum::DICE_LUNAR);
    return lunar && lunar->IsMode1() ? lunar : nullptr;
}

// How far a die has come in the three ways that it can grow.
struct Growth {
    // Steps above the starting point, so a new die has 0 in each and gets the bare table values.
    int levels, powerUps, pips;
};

Growth GrowthOf(const DiceGo& dice) {
    const BottomDiceData& entry = dice.host->ItemOfDice(dice.diceEnum);
    // With a starting level of 7, level 9, upgradeLv 2 and 4 pips give 2, 1 and 3.
    return {entry.lv - DiceModule::Instance().InitBaseLvOf(dice.diceEnum), entry.upgradeLv - 1, dice.mergeLv - 1};
}

bool IsStorming(const DiceGo& dice) {
    if (const auto* typhoon = SkillOf<SkillTyphoon>(&dice)) return typhoon->state != SkillTyphoon::StateEnum::Normal;
    const auto* gale = SkillOf<SkillGale>(&dice);
    return gale && gale->state == SkillGale::StateEnum::SpdFactor;
}

bool ShootsForEachPip(const DiceGo& dice) {
    // False in the Sniple mode and for the two kinds below: their interval is not divided by the
    // pips.
    if (const auto* gun = SkillOf<SkillGun>(&dice)) return gun->mode != SkillGun::Mode::Sniple;
    return dice.diceEnum != DiceEnum::DICE_THORN && dice.diceEnum != DiceEnum::DICE_INFECT;
}

float OwnPaceBonus(const DiceGo& dice) {
    if (const auto* wind = SkillOf<SkillWind>(&dice)) return wind->atkSpdScl;
    const auto* solar = SkillOf<SkillSolar>(&dice);
    return solar && solar->IsWake() ? solar->atkSpdScl : 0;
}

const SkillTime* TimeFacing(const DiceGo& dice) {
    if (!dice.host->opponent) return nullptr;
    // Only the first Time die with as many pips as this one counts, so several of them do not add
    // up.
    for (const DiceGo* other : dice.host->opponent->diceGos) {
        if (other->diceEnum == DiceEnum::DICE_TIME && other->mergeLv == dice.mergeLv) return SkillOf<SkillTime>(other);
    }
    return nullptr;
}

int ScaledDown(float factor, int value) {
    return FloorToInt(factor * static_cast<float>(value));
}

}  // namespace

void DiceGo::RefreshDiceInfo() {
    RefreshBaseInfo();
    skill->RefreshData();
}

void DiceGo::RefreshBaseInfo() {
    RefreshAttak();
    RefreshShotInterval();
    RefreshAttackCrtPr();
    RefreshAttackScl();
    RefreshAttackDeathPr();
}

void DiceGo::RefreshAttak() {
    const Growth growth = GrowthOf(*this);
    // With 2 levels, 1 power-up and 3 further pips, a base of 20 and steps of 3, 10 and 5 give 20
    // + 6 + 10 + 15 = 51.
    attack = summary->attackBase + summary->attackBaseLvUp * growth.levels +
             summary->attackBaseUpgradeUp * growth.powerUps + summary->attackBaseMergeLvUp * growth.pips;
    if (const auto* flame = SkillOf<SkillFlame>(this)) {
        // A Flame die that is not flaming does no damage of its own. While it flames, a
        // sclDownTotal of 0.25 turns 51 into 38, rounded down.
        attack = flame->isFlaming ? ScaledDown(1 - flame->sclDownTotal, attack) : 0;
    }
}

void DiceGo::RefreshShotInterval() {
    const bool hasSpeedPrize = FindBuff<DiceBuffSlotsAttackSpeedMax>();
    if (hasSpeedPrize || IsStorming(*this)) {
        // ShotInterval_Max is the shortest interval that the ordinary way below allows. Here it is
        // divided by the pips as well, so a die with 4 pips gets a quarter of it.
        shotInterval = GameConfig::ShotInterval_Max / static_cast<float>(mergeLv);
        return marks.ShowSpeed(*effectNode, hasSpeedPrize ? 1 : 0);
    }

    // Bonuses are added to the pace and not multiplied with each other. A pace of 1 with a Wind
    // bonus of 0.3 and a Light bonus of 0.2 makes 1.5.
    float pace = PaceUnderTime() + OwnPaceBonus(*this);
    int rings = 0;
    if (const auto* light = AuraBeside<SkillLight>(*this, DiceEnum::DICE_LIGHT)) {
        pace += light->atkSpdScl;
        ++rings;
    }
    const auto* lunar = AuraBeside<SkillLunar>(*this, DiceEnum::DICE_LUNAR);
    const bool isFullMoon = lunar && lunar->IsMode1();
    if (lunar) pace += lunar->atkSpdScl;
    if (isFullMoon) pace += lunar->atkSpdSclExtra;
    // A full moon has its own badge, so only a Lunar in another mode adds a speed ring.
    if (lunar && !isFullMoon) ++rings;

    // The pace divides the interval: 1.2 seconds at pace 1.5 become 0.8. The least pace keeps the
    // divisor above zero and the interval within five times its base, and the outer max keeps it
    // from getting too short.
    shotInterval = std::max(BaseShotInterval() / std::max(pace, kLeastPace), GameConfig::ShotInterval_Max);
    marks.ShowLunar(*effectNode, isFullMoon);
    marks.ShowSpeed(*effectNode, rings);
}

float DiceGo::BaseShotInterval() const {
    const Growth growth = GrowthOf(*this);
    const float seconds = summary->attackSpdBase + summary->attackSpdBaseLvUp * static_cast<float>(growth.levels) +
                          static_cast<float>(summary->attackSpdBaseUpgradeUp * growth.powerUps) +
                          summary->attackSpdBaseMergeLvUp * static_cast<float>(growth.pips);
    // Pips count twice for most kinds, once in the sum above and once here: 1.2 seconds with 3
    // pips become 0.4, while a Thorn die keeps 1.2.
    return ShootsForEachPip(*this) ? seconds / static_cast<float>(mergeLv) : seconds;
}

float DiceGo::PaceUnderTime() {
    const SkillTime* time = TimeFacing(*this);
    marks.ShowTime(*effectNode, time != nullptr);
    if (!time) return 1;
    // The same Time skill helps in teamwork and hinders otherwise: an atkSpdScl of 0.3 gives a
    // pace of 1.3 or 0.7.
    return BattleModule::Is(BattleType::TEAMWORK_NORMAL) ? 1 + time->atkSpdScl : 1 - time->atkSpdScl;
}

void DiceGo::RefreshAttackCrtPr() {
    if (const auto* typhoon = SkillOf<SkillTyphoon>(this);
        typhoon && typhoon->state == SkillTyphoon::StateEnum::Mode2) {
        attackCrtPr = 1;
        return;
    }

    // A chance set for the fighter replaces the table's, even if it is 0. The bonuses below are
    // added to either: 0.05 with 0.1 from a Critical die and 0.2 from a prize makes 0.35 and two
    // rings.
    attackCrtPr = host->data->crtPr.value_or(summary->attackCrtPr);
    int rings = 0;
    if (const auto* critical = AuraBeside<SkillCritical>(*this, DiceEnum::DICE_CRITICAL)) {
        attackCrtPr += critical->atkCrtPr;
        ++rings;
    }
    // Adds no ring, because RefreshShotInterval shows the full moon's badge.
    if (const SkillLunar* moon = FullMoonBeside(*this)) attackCrtPr += moon->atkCrtPr;
    if (const auto* prize = FindBuff<DiceBuffSlotsCriticalPr>()) {
        attackCrtPr += prize->crtPr;
        ++rings;
    }
    marks.ShowCritical(*effectNode, rings);
}

void DiceGo::RefreshAttackScl() {
    const SkillLunar* moon = FullMoonBeside(*this);
    attackScl = moon ? moon->atkScl : 0;
}

void DiceGo::RefreshAttackDeathPr() {
    const auto* death = SkillOf<SkillDeath>(this);
    const auto* hell = AuraBeside<SkillHell>(*this, DiceEnum::DICE_HELL);
    // The die's own chance and that of the strongest Hell neighbour add up, but only the
    // neighbour's lights the badge.
    attackDeathPr = (death ? death->deathPr : 0) + (hell ? hell->deathPr : 0);
    marks.ShowHell(*effectNode, hell != nullptr);
}

int DiceGo::CalcuAtkAtAtkScl(int atk) const {
    // The 1 stands for the damage itself: a share of 0.25 turns 50 into 62, rounded down.
    return ScaledDown(attackScl + 1, atk);
}

bool DiceGo::CalcuAtkAtCrt(int& atk) const {
    // A miss leaves `atk` as it was. The chance is not capped when it is summed, and anything
    // above 1 acts like 1.
    if (Random::Value() >= attackCrtPr) return false;
    atk = ScaledDown(host->data->crt, atk);
    return true;
}

BigInt DiceGo::CalcuDPSIncreForUpgrade() const {
    // Uses the present interval, so a change that the power-up makes to the pace is not counted:
    // 10 more damage every 0.8 seconds gives 12. The test keeps an interval of 0 out of the
    // division.
    const float fromShots = shotInterval > 0 ? static_cast<float>(summary->attackBaseUpgradeUp) / shotInterval : 0;
    return FloorToInt(fromShots) + skill->CalcuIncreForUpgrade();
}
