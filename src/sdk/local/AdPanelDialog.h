#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;
class Slider;
class Text;

// The stand-in for a rewarded video: a placeholder that counts down, and can be closed at any moment.
class AdPanelDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "AdPanelDialog";
    static constexpr float kSeconds = 5;

    // What shows during the countdown, and what after it.
    Ref<Node> playingCtner, finishedCtner;
    Ref<Text> countdownTxt;
    Ref<Slider> progressSld;
    Ref<Button> btnSkip, btnCollect;

    Action<> onWatchedToEnd;

    void OnCreated() override;
    void OnFrame() override;

private:
    void ShowCountdown();

    float secondsLeft = kSeconds;
};
