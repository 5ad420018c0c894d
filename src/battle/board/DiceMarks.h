#pragma once

#include "framework/pools/Lease.h"
#include "framework/pools/MonoRecycleItem.h"

class ExpressionEffect;
class RowAuraEffect;

// The badges by which a die shows what strengthens or hampers it. Each is an effect under the die's effect node.
class DiceMarks {
public:
    // No rings, no badge.
    void ShowCritical(Node& effectNode, int rings);
    void ShowSpeed(Node& effectNode, int rings);
    void ShowHell(Node& effectNode, bool isShown);
    void ShowLunar(Node& effectNode, bool isShown);
    void ShowTime(Node& effectNode, bool isShown);

    bool IsAnyShown() const;
    void Clear();

private:
    Lease<RowAuraEffect> buffEffectCritical;
    Lease<RowAuraEffect> buffEffectLight;
    Lease<ExpressionEffect> buffEffectHell;
    Lease<ExpressionEffect> buffEffectLunar;
    Lease<ExpressionEffect> buffEffectTime;
};
