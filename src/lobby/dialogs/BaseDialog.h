#pragma once

#include <string_view>

#include "framework/ui/Dialog.h"

// The base of the game's dialogs. Where the template asks for the animations, the content pops open and shrinks away;
// a dialog that is kept for reuse starts from its authored layout again.
class BaseDialog : public Dialog {
public:
    static constexpr std::string_view kOpenCurvePath = "Dialog/_CurveOpen";
    static constexpr std::string_view kCloseCurvePath = "Dialog/_CurveClose";
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kCloseSeconds = 0.25f;

    // The content's, as of the last activation.
    Vec2 originScale{1, 1};
    Vec2 originPos{};

    void OnActivated() override;
    void OnDeactivated() override;

protected:
    Tween GetOpenAnimation() override;
    Tween GetCloseAnimation() override;
};
