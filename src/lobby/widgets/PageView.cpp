/*
 * Moves a scroll view between pages, by a tween when PageTo is called and by easing frame by frame
 * after a drag. PageTo sets `stopMove` to hold OnFrame back, and OnEndDrag clears it to let the
 * easing run. Both report the page through SetPageIndex.
 */
#include "lobby/widgets/PageView.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"

void PageView::PageTo(int index) {
    if (index < 0 || index >= std::ssize(PosList)) {
        Console::Warn("页码不存在");
        return;
    }
    stopMove = true;
    slide.Kill();
    slide = Tweens::Value(*this, Scroll().HorizontalPosition(), PosList[index], PageSwitchDuration,
                          [this](float position) { Scroll().SetHorizontalPosition(position); });
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    // The index is stored before the callback, which runs only on a real change.
    if (std::exchange(currentPageIndex, index) != index) OnPageChanged(index);
}

void PageView::OnStarted() {
    Instance = this;
    Scroll().horizontal = false;
}

void PageView::OnFrame() {
    if (isDrag || stopMove) return;
    startTime += Time::Delta();
    const float settled = Clamp01(startTime * smooting);
    Scroll().SetHorizontalPosition(std::lerp(Scroll().HorizontalPosition(), targethorizontal, settled));
    // At 1 the lerp has landed on the target, so the easing can end.
    stopMove = settled == 1;
}

void PageView::OnBeginDrag(const PointerEvent&) {
    isDrag = true;
    startDragHorizontal = Scroll().HorizontalPosition();
}

void PageView::OnEndDrag(const PointerEvent&) {
    const float position = Scroll().HorizontalPosition();
    // Carries the drag on in its own direction: with a sensitivity of 0.5, going from 0.2 to 0.4
    // aims at 0.5.
    const float aim = Clamp01(position + (position - startDragHorizontal) * sensitivity);
    const auto nearest = std::ranges::min_element(PosList, {}, [aim](float page) { return std::abs(page - aim); });
    SetPageIndex(static_cast<int>(nearest - PosList.begin()));
    isDrag = stopMove = false;
    startTime = 0;
    targethorizontal = *nearest;
}

ScrollView& PageView::Scroll() const {
    return node.Require<ScrollView>();
}
