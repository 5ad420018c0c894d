#pragma once

#include <string>

#include "engine/scene/Component.h"

// Makes the button on its node open an e-mail to the game's support, with the version and the kind of device filled in.
class ContactUsButton : public Component {
public:
    static std::string GetDeviceModel();

    void OnStarted() override;
    void OnClick();
};
