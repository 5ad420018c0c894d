/*
 * Shows the state of a die through counters, a pop-up, a turning cog and a choice of guns. The cog
 * and the pop-up run on tweens that OnRecycle kills; the pop-up also ends itself when its sequence
 * is done.
 */
#include "abilities/effects/kinds/MorphEffects.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kLeastCombo = 2;
constexpr float kComboPopSeconds = 0.2f;
constexpr float kComboRise = 30;
constexpr float kComboRiseSeconds = 0.3f;

struct GearPace {
    int mostGears;
    float secondsPerTurn;
};
// Must stay sorted by mostGears, as SetConnectNum searches it by halves for the first row that is
// not below the count: 4 gears give {6, 2}, a turn in 2 s. The last row catches any larger count,
// so the search cannot run off the end.
constexpr GearPace kGearPaces[] = {{3, 3}, {6, 2}, {9, 1.2f}, {12, 0.6f}, {std::numeric_limits<int>::max(), 0.3f}};
constexpr float kUncountedGearSeconds = 0.5f;

}  // namespace

void Effect_MR_Combo::SetComboText(int comboNum) {
    comboText->SetText(std::to_string(comboNum));
    comboText->node.SetActive(comboNum >= kLeastCombo);
    bgImg->SetActive(comboNum >= kLeastCombo);
}

void Effect_MR_Combo_Count::Show(Node& parent, Vec2 worldPos) {
    ShowInWorldPos(parent, worldPos);
    img->SetLocalPosition({}).SetScale(0);
    sequence = Tweens::MakeSequence(*this)
                   .Append(Tweens::Scale(*img, 1, kComboPopSeconds))
                   .Append(Tweens::MoveLocalY(*img, kComboRise, kComboRiseSeconds))
                   .AppendCallback(Ending());
}

void Effect_MR_Combo_Count::OnRecycle() {
    sequence.Kill();
    ExpressionEffect::OnRecycle();
}

void Effect_MR_Gear::OnShow() {
    Turn(kUncountedGearSeconds);
}

void Effect_MR_Gear::SetConnectNum(int num) {
    Turn(std::ranges::lower_bound(kGearPaces, num, {}, &GearPace::mostGears)->secondsPerTurn);
}

void Effect_MR_Gear::Turn(float secondsPerTurn) {
    // A change of pace starts the cog again from rotation 0. Whole turns at linear speed let the
    // endless loop join without a jerk.
    tween.Kill();
    tween = Tweens::Rotate(img->SetRotation(0), 360, secondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::kEndless);
}

void Effect_MR_Gear::OnRecycle() {
    tween.Kill();
    ExpressionEffect::OnRecycle();
}

void Effect_MR_Gun::Show(Node& parent, Vec2 posInWorld, int showType) {
    ShowInWorldPos(parent, posInWorld);
    // Any type other than 1 or 2 falls back to qx_bf02.
    ShowOnly(showType == 2 ? qx_bf04 : showType == 1 ? qx_bf03 : qx_bf02);
}

void Effect_MR_Gun::ShowOnly(const Node* gun) {
    for (Node* look : {qx_bf02, qx_bf03, qx_bf04}) look->SetActive(look == gun);
}

void Effect_MR_Gun::OnRecycle() {
    ShowOnly(nullptr);
    ExpressionEffect::OnRecycle();
}
