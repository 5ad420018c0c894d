/*
 * A volley waits, drops its stars at an interval, and ends once the last has been dropped.
 * MagicFieldStarSuper holds the waiting stars as controllers without a field; DropStar creates a
 * field for one and links the two. That field shows the falling picture, and its landing runs the
 * setup, in which MagicFieldStar strikes and returns the field to the pool. A big volley also
 * moves a streak over the host's active stations and resets the host's star state at its end.
 */
#include "abilities/fields/kinds/StarFields.h"

#include <ranges>
#include <utility>

#include "abilities/effects/Effects.h"
#include "abilities/fields/MagicFieldManager.h"
#include "app/timers/TimerManager.h"
#include "battle/board/DiceStation.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/screens/views/FighterView.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr std::string_view kVolleyTimer = "MagicFieldStarSuper_";
// Before the first star; the streak of a big volley fills this time.
constexpr float kVolleyLeadSeconds = 2;
constexpr float kStarFallSeconds = 1.15f;

}  // namespace

void MagicFieldGoStar::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds) {
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    // The picture falls on the effect root while the node already stands at the target. Its end
    // calls Land, the step that sets the star up.
    fall = ExpressionModule::ShowOn<Effect_IV_StarFall>(BattleModule::EffectRoot());
    fall->Fall(targetPos, kStarFallSeconds, {this, &MagicFieldGoStar::Land});
}

void MagicFieldGoStar::Land() {
    // The picture returns itself.
    fall = nullptr;
    // The hit is shown before OnSetup, because the setup can return this field to the pool.
    ExpressionModule::ShowAt<Effect_IV_StarHit>(BattleModule::EffectRoot(), node.WorldPosition());
    OnSetup();
}

// This gives back a picture that is still falling. After a landing the lease is already empty, so
// the picture is not returned twice.
void MagicFieldGoStar::DeInit() {
    fall.ReturnToPool();
    MagicFieldGo::DeInit();
}

void MagicFieldStar::Init(MagicFieldGo* fieldGo, int firstHit, float share, float radius, float critChance) {
    MagicFieldBase::Init(fieldGo);
    damage = firstHit;
    damageScale = share;
    damageRadius = radius;
    crtPr = critChance;
}

void MagicFieldStar::OnSetup() {
    for (VirusGo* virus : VirusesWithin(damageRadius)) {
        if (virus->HP > 0) Strike(*virus, damage, crtPr);
        // The share is taken of what the first strike left: from 300 hit points, a hit of 100
        // leaves 200, and a share of 0.5 then asks for 100 more. A share of 0 skips this strike.
        if (virus->HP > 0 && damageScale > 0) Strike(*virus, virus->HP * damageScale, crtPr);
    }
    // The strikes above may already have ended the field.
    if (magicFieldGo) magicFieldGo->ReturnToPool();
}

void MagicFieldStarSuper::Init(MagicFieldGo& fieldGo, float interval, bool big) {
    MagicFieldBase::Init(&fieldGo);
    shotInterval = interval;
    isBig = big;
    if (isBig) ShowStreak();
}

void MagicFieldStarSuper::ShowStreak() {
    std::vector<Vec2> path;
    // The streak visits the stations in the order of the host's map. At least one must be active,
    // since at(0) throws on an empty path.
    for (const DiceStation* station : magicFieldGo->host->starActiveStations | std::views::values) {
        path.push_back(station->node.WorldPosition());
    }
    streak = ExpressionModule::ShowAt<Effect_IV_StarFlow>(BattleModule::EffectRoot(), path.at(0));
    // The tween is filed under this volley, which is how Tweens::Kill(*this) in DeInit finds it.
    Tweens::MoveAlong(streak->node, std::move(path), kVolleyLeadSeconds)
        .SetTarget(*this)
        .OnComplete({this, [this] { streak.ReturnToPool(); }});
}

void MagicFieldStarSuper::OnSetup() {
    // The number of drops is fixed here, so the list must be full before setup. Three stars at an
    // interval of 0.2 start to fall after 2, 2.2 and 2.4 seconds.
    TimerManager::Start(magicFieldGo->TimerKey(kVolleyTimer), {this, &MagicFieldStarSuper::DropStar},
                        kVolleyLeadSeconds, shotInterval, static_cast<int>(magicFieldStars.size()),
                        {this, &MagicFieldStarSuper::Finish});
}

void MagicFieldStarSuper::DropStar() {
    if (magicFieldStars.empty()) return;
    Fighter& host = *magicFieldGo->host;
    // The star gets no time limit, as its own setup returns it after the landing.
    auto& star = MagicFieldManager::instance->CreateMagicFieldGoStar(
        host, magicFieldGo->diceEnum, host.view->RandomPosOnPath(), MagicFieldGo::kForever);
    // The links are set both ways, so that the landing finds its controller and the controller its
    // host. The star then leaves the list, and the volley's DeInit no longer returns it.
    star.magicFieldController = magicFieldStars.back();
    star.magicFieldController->magicFieldGo = star;
    magicFieldStars.pop_back();
}

// The host is reached through the field, so its state is reset before the field is returned.
void MagicFieldStarSuper::Finish() {
    if (isBig) {
        magicFieldGo->host->starIsPlaying = false;
        magicFieldGo->host->GenStarActiveStations();
    }
    magicFieldGo->ReturnToPool();
}

void MagicFieldStarSuper::DeInit() {
    TimerManager::Stop(magicFieldGo->TimerKey(kVolleyTimer));
    // Stars that never fell have no field to return them, so the volley does it.
    for (const auto& star : magicFieldStars | std::views::reverse) star->ReturnToPool();
    magicFieldStars.clear();
    Tweens::Kill(*this);
    streak.ReturnToPool();
    MagicFieldBase::DeInit();
}
