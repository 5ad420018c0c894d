/*
 * Names a unit for the log, as in AdUnit-Reward-abc.
 */
#include "services/ads/AdUnit.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"

std::string AdUnit::ToString() const {
    return fmt::format("AdUnit-{0}-{1}", EnumName(adType), id);
}
