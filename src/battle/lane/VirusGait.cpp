/*
 * Animates a virus's icon from the state of its VirusGo. Each late frame, FollowVirus moves three
 * shares towards what the virus is doing, and Pose blends them into the icon's tint, position,
 * rotation and scale.
 */
#include "battle/lane/VirusGait.h"

#include "battle/bosses/BossGo.h"
#include "battle/lane/VirusGo.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"

namespace {

constexpr float kPoseChangesPerSecond = 7;
constexpr float kBreathRadiansPerSecond = 5;
constexpr float kBreathDepth = 0.03f;
constexpr float kFlinchSquash = 0.1f;
constexpr Color kFlinchTint = Color::Hex(0xFFB4B4);
constexpr float kCastGrowth = 0.16f;
constexpr float kCastLift = 8;

float ApproachPose(float share, bool isWanted) {
    // A full change takes a seventh of a second, and the clamp keeps the share between 0 and 1.
    return Clamp01(share + (isWanted ? 1 : -1) * kPoseChangesPerSecond * Time::Delta());
}

}  // namespace

void VirusGait::OnCreated() {
    virus = node.Require<VirusGo>();
}

void VirusGait::OnActivated() {
    // With zero as the last value, the first hit points of a reused virus do not look like a loss.
    lastHP = 0;
    walking = casting = flinch = 0;
}

void VirusGait::OnLateFrame() {
    FollowVirus();
    Pose();
}

void VirusGait::FollowVirus() {
    walking = ApproachPose(walking, virus->speedFinal > 0 && virus->movedDistance > 0);
    casting = ApproachPose(casting, virus->boss && virus->boss->isSFing);
    // A hit sets the full flinch at once, and it then fades.
    flinch = virus->HP < lastHP ? 1 : ApproachPose(flinch, false);
    lastHP = virus->HP;
}

void VirusGait::Pose() const {
    // One hop to the left and one to the right make a full wave.
    const float swing = std::sin(virus->movedDistance / style.stride * std::numbers::pi_v<float>);
    // Half a stride gives a swing of 1, the top of the hop; a whole stride gives 0, the landing.
    // There the squash term is positive and flattens the picture, while at the top it is negative
    // and stretches it.
    const float height = std::abs(swing);
    const float breath = walking < 1 ? static_cast<float>(std::sin(Time::Now() * kBreathRadiansPerSecond)) : 0;
    const float squash =
        std::lerp(breath * kBreathDepth, (1 - 2 * height) * style.squash, walking) + flinch * kFlinchSquash;

    Image& icon = *virus->icon;
    icon.color = Color::Lerp(kWhite, kFlinchTint, flinch);
    icon.node.SetAnchoredPosition({0, height * style.hop * walking + casting * kCastLift})
        .SetRotation(swing * style.sway * walking)
        .SetScale(Vec2{1 + squash, 1 - squash} * (1 + casting * kCastGrowth));
}
