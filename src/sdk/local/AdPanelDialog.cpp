/*
 * Counts down while the dialog is open, then swaps the playing container for the finished one.
 * Both buttons just close the dialog.
 */
#include "sdk/local/AdPanelDialog.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/draw/Text.h"
#include "engine/ui/Slider.h"
#include "lobby/widgets/ButtonExtension.h"

void AdPanelDialog::OnCreated() {
    BaseDialog::OnCreated();
    ButtonExtension::AddClick(*btnSkip, {this, &Dialog::Close});
    ButtonExtension::AddClick(*btnCollect, {this, &Dialog::Close});
    ShowCountdown();
}

void AdPanelDialog::OnFrame() {
    BaseDialog::OnFrame();
    // Once the count has run out this returns early, so onWatchedToEnd runs a single time.
    if (secondsLeft <= 0 || Status() != DialogStatus::Opened) return;
    secondsLeft -= Time::UnscaledDelta();
    ShowCountdown();
    if (secondsLeft <= 0) onWatchedToEnd();
}

void AdPanelDialog::ShowCountdown() {
    playingCtner->SetActive(secondsLeft > 0);
    finishedCtner->SetActive(secondsLeft <= 0);
    // Rounded up, so 0.2 seconds left still reads 1.
    countdownTxt->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    progressSld->SetValue(1 - secondsLeft / kSeconds);
}
