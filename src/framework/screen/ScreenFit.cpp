/*
 * Multiplies the node's scale or size by one factor, blended from the width and height ratios of
 * the real canvas to the ideal one. A screen with the ideal proportions leaves the node alone.
 */
#include "framework/screen/ScreenFit.h"

#include "framework/screen/ScreenSizeManager.h"

void ScreenFit::Fit() {
    auto& screen = ScreenSizeManager::Instance();
    if (!screen.ShouldFix()) return;
    if (isAuto) matchWidthOrHeight = screen.GetStretchType() == StretchType::Height ? 1 : 0;

    // The result multiplies what the node has now, so a second call would apply the factor twice.
    const float factor = BlendRatios(screen.GetCanvasRealSize() / screen.GetIdealSize(), matchWidthOrHeight);
    switch (fitType) {
        case FitType::ChangeScale: node.SetScale(node.Scale() * factor); break;
        case FitType::WidthScale: node.SetScale(node.Scale() * Vec2{factor, 1}); break;
        case FitType::HeightScale: node.SetScale(node.Scale() * Vec2{1, factor}); break;
        case FitType::ChangeSize: node.SetSizeDelta(node.SizeDelta() * factor); break;
        case FitType::WidthSize: node.SetSizeDelta(node.SizeDelta() * Vec2{factor, 1}); break;
        case FitType::HeightSize: node.SetSizeDelta(node.SizeDelta() * Vec2{1, factor}); break;
    }
}
