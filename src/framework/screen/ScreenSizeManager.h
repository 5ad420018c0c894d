#pragma once

#include <optional>
#include <string>

#include "engine/window/Screen.h"
#include "framework/core/Singleton.h"

// Which side of the screen the layouts should follow.
enum class StretchType { None, Width, Height };

// 2 to the power of the blend of log2(ratio.x) and log2(ratio.y): the width's ratio at 0, the height's at 1.
float BlendRatios(Vec2 ratio, float match);

// Measures the screen once a run, and relates the canvas that it really offers to the ideal one.
class ScreenSizeManager : public Singleton<ScreenSizeManager> {
public:
    // In pixels.
    struct Display {
        Vec2 size = Screen::Size();
        Vec2 safeArea = Screen::SafeArea().Size();
        ScreenOrientation orientation = Screen::Orientation();
    };

    Display display;

    // Only the first measurement counts. Without arguments it is made with the ScreenSetting.
    void Init();
    void Init(Vec2 size, float math);

    bool ShouldFix() { return GetStretchType() != StretchType::None; }
    StretchType GetStretchType() { return Measured().stretchType; }
    Vec2 GetIdealSize() { return Measured().idealSize; }
    float GetIdealRatio() { return RatioOf(GetIdealSize()); }
    Vec2 GetScreenSize() { return Measured().screenSize; }
    float GetScreenRatio() { return RatioOf(GetScreenSize()); }
    // The whole screen and its safe area, in canvas units.
    Vec2 GetCanvasSize() { return Measured().canvasSize; }
    Vec2 GetCanvasRealSize() { return Measured().canvasRealSize; }
    float GetCanvasRealRatio() { return RatioOf(GetCanvasRealSize()); }
    // Whether the safe area is smaller than the screen, and by how many canvas units.
    bool IsSpecificScreen() { return GetSpecificOffset() != Vec2{}; }
    Vec2 GetSpecificOffset() { return GetCanvasSize() - GetCanvasRealSize(); }

    bool IsPortrait() const;
    bool IsLandscape() const { return !IsPortrait(); }
    std::string ToString();

private:
    struct Measurement {
        Vec2 idealSize;
        Vec2 screenSize;
        Vec2 canvasSize;
        Vec2 canvasRealSize;
        StretchType stretchType = StretchType::None;
    };

    static float RatioOf(Vec2 size) { return size.x / size.y; }
    const Measurement& Measured();

    std::optional<Measurement> measurement;
};
