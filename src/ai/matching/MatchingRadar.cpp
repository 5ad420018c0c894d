/*
 * Turns the beam through a full circle in 1.4 seconds and flashes a random die on each blip whose
 * direction the beam passes during the frame.
 */
#include "ai/matching/MatchingRadar.h"

#include <cmath>

#include "app/config/GameConfig.h"
#include "app/dice/DiceModule.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kSecondsPerSweep = 1.4f;

}  // namespace

void MatchingRadar::OnFrame() {
    const float from = beam->Rotation();
    const float swept = Time::Delta() * 360 / kSecondsPerSweep;
    beam->SetRotation(std::fmod(from - swept, 360.0f));
    for (Image* blip : blips) {
        const Vec2 place = blip->node.LocalPosition();
        // The degrees that the beam has yet to turn to reach the blip, 21.4 for a beam at 90 and a
        // blip at 68.6. The 720 keeps the dividend positive, because fmod keeps its sign.
        const float ahead = std::fmod(from - std::atan2(place.y, place.x) / kRadiansPerDegree + 720, 360.0f);
        if (ahead < swept) Flash(*blip);
    }
}

void MatchingRadar::Flash(Image& blip) {
    const auto kind = static_cast<DiceEnum>(Random::Cosmetic().Range(0, GameConfig::DICENUM));
    blip.sprite = DiceModule::Instance().GetCardSpriteOfDice(kind);
    Node& shown = blip.node;
    // A fade still running from the last pass would pull alpha down again.
    Tweens::Kill(shown);
    shown.alpha = 1;
    shown.SetScale(0.3f);
    Tweens::Scale(shown, 1, 0.25f).SetEase(Ease::OutBack);
    Tweens::Fade(shown, 0, kSecondsPerSweep / 2).SetDelay(kSecondsPerSweep / 2);
}
