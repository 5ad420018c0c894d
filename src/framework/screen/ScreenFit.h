#pragma once

#include "engine/scene/Component.h"

// Goes on the parts of a layout that must grow or shrink with the screen. It scales or resizes its node once, on
// creation, by the factor between the real canvas and the ideal one.
class ScreenFit : public Component {
public:
    enum class FitType { ChangeScale, ChangeSize, WidthScale, HeightScale, WidthSize, HeightSize };

    // The weight of the height against the width in the factor; with `isAuto` it follows the stretch type.
    float matchWidthOrHeight = 0.5f;
    bool isAuto = true;
    FitType fitType = FitType::ChangeScale;

    void Fit();

    void OnCreated() override { Fit(); }
};

// Marks a node that keeps clear of notches and rounded corners.
class ScreenFitSpecific : public Component {};
