/*
 * Keeps a two-state switch: Init stores the state and the callback and binds the tap, and a flip
 * reports the new state before the images follow it.
 */
#include "lobby/settings/SettingSwitchBtn.h"

#include "engine/scene/Node.h"
#include "lobby/widgets/ButtonExtension.h"

void SettingSwitchBtn::Init(bool startsOn, Action<bool> onChange) {
    isOn = startsOn;
    onSwitchChange = std::move(onChange);
    ButtonExtension::AddClick(*switchBtn, {this, &SettingSwitchBtn::Flip});
    CheckState();
}

void SettingSwitchBtn::CheckState() {
    onImg->SetActive(isOn);
    offImg->SetActive(!isOn);
}

void SettingSwitchBtn::Flip() {
    isOn = !isOn;
    onSwitchChange(isOn);
    CheckState();
}
