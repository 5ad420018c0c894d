#pragma once

#include "engine/core/EnumNames.h"

// What an offer is paid with.
enum class PriceEnum { Free = -1, Coin, Diamond, Money };

template <>
inline constexpr int kEnumNameFirst<PriceEnum> = ToInt(PriceEnum::Free);
