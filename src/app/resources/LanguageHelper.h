#pragma once

#include "engine/scene/Component.h"

// Fills the label on its node from the language file.
class LanguageHelper : public Component {
public:
    // A text id; at 0 or less the label is left alone.
    int key;

    explicit LanguageHelper(int key = 0) : key(key) {}

    void OnCreated() override;
};
