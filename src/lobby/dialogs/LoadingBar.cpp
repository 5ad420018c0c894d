/*
 * Shows progress as a bar's width and a percentage, at once or through a tween that feeds
 * SetValue.
 */
#include "lobby/dialogs/LoadingBar.h"

#include <fmt/core.h>

#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

void LoadingBar::SetValue(float newValue) {
    value = Clamp01(newValue);
    bar->SetSize({std::max(minWidth, value * barBG->Size().x), bar->Size().y});
    // The cast cuts off the fraction, so 0.996 reads 99%.
    if (progressText) progressText->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
}

void LoadingBar::DoValue(float target, float duration, Action<> onCompletion) {
    // Two tweens would otherwise both set the value.
    tweener.Kill();
    tweener = Tweens::Value(*this, value, Clamp01(target), duration, [this](float shown) { SetValue(shown); })
                  .SetEase(Ease::InQuad)
                  .OnComplete(std::move(onCompletion));
}
