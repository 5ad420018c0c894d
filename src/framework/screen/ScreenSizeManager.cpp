/*
 * Relates the device's screen to the ideal one. The first getter or Init call takes the
 * measurement from `display`, and the later ones reuse it, so a change to the size in `display`
 * counts only before that. One blended scale turns pixels into canvas units, and the proportions
 * of the safe area then decide the stretch type.
 */
#include "framework/screen/ScreenSizeManager.h"

#include "engine/core/EnumNames.h"
#include "framework/core/Log.h"
#include "framework/extensions/ValueExtension.h"
#include "framework/screen/ScreenSetting.h"

namespace {

std::string Describe(Vec2 size) {
    return fmt::format("({:.1f}, {:.1f})", size.x, size.y);
}

}  // namespace

// Blending the logarithms makes opposite ratios cancel out: for (2, 0.5) and a match of 0.5 the
// logarithms 1 and -1 blend to 0, which gives 1, where a plain average would give 1.25.
float BlendRatios(Vec2 ratio, float match) {
    return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), Clamp01(match)));
}

void ScreenSizeManager::Init() {
    if (measurement) return;
    const ScreenSetting& setting = ScreenSetting::Instance();
    Init({setting.idealScreenSizeMin, setting.idealScreenSizeMax}, setting.defaultMatch);
}

void ScreenSizeManager::Init(Vec2 size, float math) {
    if (measurement) return;
    const auto [shorter, longer] = std::minmax(size.x, size.y);
    // The ideal size may come in either order; it is turned to suit the orientation of the
    // display.
    const Vec2 ideal = IsPortrait() ? Vec2{shorter, longer} : Vec2{longer, shorter};
    const float scale = BlendRatios(display.size / ideal, math);
    Log::I("ScreenSizeManager", "screensize: {0}, safeArea: {1}", Describe(display.size), Describe(display.safeArea));
    measurement = {ideal, display.size, display.size / scale, display.safeArea / scale};

    const float realRatio = RatioOf(measurement->canvasRealSize);
    if (FloatExtension::Eq(realRatio, RatioOf(ideal))) return;
    const bool isWider = realRatio > RatioOf(ideal);
    // With an ideal of 750 x 1334 (0.56) in portrait, a 3:4 safe area (0.75) is wider and gives
    // Height, and a narrower one gives Width. In landscape the two are swapped.
    measurement->stretchType = isWider == IsPortrait() ? StretchType::Height : StretchType::Width;
}

const ScreenSizeManager::Measurement& ScreenSizeManager::Measured() {
    Init();
    return *measurement;
}

bool ScreenSizeManager::IsPortrait() const {
    return display.orientation == ScreenOrientation::Portrait ||
           display.orientation == ScreenOrientation::PortraitUpsideDown;
}

std::string ScreenSizeManager::ToString() {
    return fmt::format(
        "screenModle:{}\n idealRatio:{}\n idealSize:{}\n screenRatio:{}\n screenSize{}\n canvasRealRatio:{}"
        "\n canvasRealSize:{}",
        EnumName(display.orientation), GetIdealRatio(), Describe(GetIdealSize()), GetScreenRatio(),
        Describe(GetScreenSize()), GetCanvasRealRatio(), Describe(GetCanvasRealSize()));
}
