/*
 * Times a press with a routine: a release before the hold time reports a tap, and a hold reports
 * itself once or repeatedly.
 */
#include "lobby/widgets/ButtonLongPress.h"

void ButtonLongPress::OnPointerDown(const PointerEvent&) {
    onPointerDown();
    // A hold that was cancelled had no pointer up to end it.
    isNormalClick = true;
    co.Stop();
    co = StartRoutine(Hold());
}

void ButtonLongPress::OnPointerUp(const PointerEvent&) {
    onPointerUp();
    if (isNormalClick) onLongPress(node, true);
    isNormalClick = true;
    co.Stop();
}

Routine ButtonLongPress::Hold() {
    float rate = repeatRate;
    co_await WaitSeconds{holdTime};
    LongPress();
    while (isRepeat) {
        // The cut comes before the wait, so by default the first repeat waits 0.18 s, not 0.2.
        if (acc) rate = std::max(minRate, rate - factor);
        co_await WaitSeconds{rate};
        LongPress();
    }
}

void ButtonLongPress::LongPress() {
    isNormalClick = false;
    onLongPress(node, false);
}
