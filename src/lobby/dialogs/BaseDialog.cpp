/*
 * Gives dialogs their opening and closing tweens and undoes what these do to the content.
 * Activation records the scale and position, the tweens change the scale, and deactivation
 * restores both for the next showing.
 */
#include "lobby/dialogs/BaseDialog.h"

#include "engine/core/Lasting.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "lobby/dialogs/AnimationCurveObj.h"

namespace {

constexpr float kOpensFromScale = 0.6f;
constexpr float kClosesToScale = 0.5f;

// A missing template gives a default curve instead of a failure.
Curve LoadCurve(std::string_view path) {
    Node* asset = Templates::Instantiate(path);
    if (!asset) return {};
    asset->Destroy();
    return asset->Require<AnimationCurveObj>().curve;
}

// Both curves are loaded together on first use, so later animations need not instantiate the
// templates again.
struct DialogCurves {
    Curve curveOpen = LoadCurve(BaseDialog::kOpenCurvePath);
    Curve curveClose = LoadCurve(BaseDialog::kCloseCurvePath);
};

}  // namespace

void BaseDialog::OnActivated() {
    if (content) {
        originScale = content->Scale();
        originPos = content->AnchoredPosition();
    }
    Dialog::OnActivated();
}

void BaseDialog::OnDeactivated() {
    // First, or a callback that shows the dialog again would take the shrunken content for the authored one.
    if (content) content->SetScale(originScale).SetAnchoredPosition(originPos);
    Dialog::OnDeactivated();
}

Tween BaseDialog::GetOpenAnimation() {
    content->SetScale(kOpensFromScale);
    return Tweens::Scale(*content, 1, kOpenSeconds).SetEase(Lasting<DialogCurves>().curveOpen);
}

Tween BaseDialog::GetCloseAnimation() {
    // A dialog without content has nothing to shrink and gets an empty tween.
    if (!content) return {};
    return Tweens::Scale(*content, kClosesToScale, kCloseSeconds).SetEase(Lasting<DialogCurves>().curveClose);
}
