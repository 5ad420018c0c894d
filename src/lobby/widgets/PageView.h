#pragma once

#include <array>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

class ScrollView;

// Three pages side by side in the scroll view on the same node. Code turns them; the player's drag does not.
class PageView : public Component, public DragHandler {
public:
    static constexpr float PageSwitchDuration = 0.25f;
    // Where each page lies in the scroll view.
    static constexpr std::array PosList{0.0f, 0.5f, 1.0f};

    // The page view that started last.
    static inline constinit Ref<PageView> Instance;

    // How fast the view settles on a page after a drag, and how far a drag carries beyond where it ended.
    float smooting = 10;
    float sensitivity = 0;
    Action<int> OnPageChanged;

    // -1 until a page is first chosen.
    int CurrentPageIndex() const { return currentPageIndex; }
    // Slides to the page, which counts as the current one at once.
    void PageTo(int index);
    void SetPageIndex(int index);

    void OnStarted() override;
    void OnFrame() override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnCancelDrag() override { isDrag = false; }

private:
    ScrollView& Scroll() const;

    int currentPageIndex = -1;
    Tween slide;
    bool isDrag = false;
    bool stopMove = true;
    float startTime = 0;
    float startDragHorizontal = 0;
    float targethorizontal = 0;
};
