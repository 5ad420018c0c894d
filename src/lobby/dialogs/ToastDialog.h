#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "lobby/dialogs/BaseDialog.h"

class Image;
class Text;

// A short message that rises over everything and goes by itself. There is only one: a new message replaces the last.
class ToastDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "ToastDialog";

    static constexpr float DURATION = 0.6f;
    static constexpr Color RED = Color::Bytes(215, 29, 59);
    static constexpr Color GRAY = Color::Bytes(94, 94, 94);

    // The durations that the game asks for. A refusal is known by its duration, and is red.
    static constexpr float kBrief = -1;
    static constexpr float kLong = 2;
    static constexpr float kRefusal = 1.6f;

    Ref<Text> txtMsg;
    Ref<Node> moveRoot;
    Ref<Image> bgImg;

    static ToastDialog* ShowToast(std::string_view msg, float duration = kBrief);
    void Toast(std::string_view msg, float duration);

private:
    void FitToText();

    Tween tweener;
};
