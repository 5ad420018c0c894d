/*
 * Runs the two endless tweens that draw the eye to a waiting reward, and recolours a card once the
 * reward is gone.
 */
#include "lobby/gifts/ClaimLook.h"

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace ClaimLook {

namespace {

constexpr float kFlashSeconds = 0.6f;
constexpr Color kClaimedGrey{0.5f, 0.5f, 0.5f};

}  // namespace

void StartFlash(Image& mask, Node& card, Flash peak) {
    // Ends a flash already running, so that tweens do not pile up, and brings the card back to
    // scale 1 as the starting point.
    StopFlash(mask, card);
    mask.node.SetActive(true);
    mask.color.a = 0;
    for (const Tween& tween :
         {Tweens::Fade(mask, peak.alpha, kFlashSeconds), Tweens::Scale(card, peak.scale, kFlashSeconds)}) {
        tween.SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopMode::Yoyo);
    }
}

void StopFlash(Image& mask, Node& card) {
    Tweens::Kill(mask);
    Tweens::Kill(card);
    mask.node.SetActive(false);
    card.SetScale(1);
}

void SetGrey(const Node& card, bool isGrey) {
    for (Graphic* graphic : card.GetAllInChildren<Graphic>(true)) {
        // The colour is replaced, not blended: turning grey off gives white, whatever the colour
        // was before.
        graphic->color = (isGrey ? kClaimedGrey : kWhite).WithAlpha(graphic->color.a);
    }
}

}  // namespace ClaimLook
