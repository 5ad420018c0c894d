#pragma once

#include <string>

#include "app/number/BigInt.h"

class DPSCell;
class DPSManager;

// What the damage tables say about one kind of a deck.
struct DamageFigures {
    // A second, over those in which the side dealt damage.
    BigInt average = 0;
    // Of the side's damage, as a whole percentage; halves go to the even number.
    int share = 0;
    // The kind's damage with its share, as "1200(40%)".
    std::string summary;

    DamageFigures(const DPSManager& side, const DPSCell& kind);

    // In full, or as "1,234K" once the digits would no longer fit a column.
    static std::string Written(const BigInt& damage);
};
