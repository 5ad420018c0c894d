/*
 * Reads the authored screen size and match from a text resource on first use, and keeps the result
 * for the rest of the run.
 */
#include "framework/screen/ScreenSetting.h"

#include <sstream>

#include "engine/core/Faults.h"
#include "engine/core/Resources.h"

namespace {

ScreenSetting LoadScreenSetting() {
    ScreenSetting setting;
    std::istringstream text(Resources::Read("ScreenSetting").value_or(""));
    if (text >> setting.idealScreenSizeMin >> setting.idealScreenSizeMax >> setting.defaultMatch) return setting;
    // A missing resource reads as empty text and ends up here too. Fresh defaults are returned,
    // because the failed read may have filled some of the fields.
    Faults::Report("missing or unreadable resource ScreenSetting");
    return {};
}

}  // namespace

const ScreenSetting& ScreenSetting::Instance() {
    static const ScreenSetting instance = LoadScreenSetting();
    return instance;
}
