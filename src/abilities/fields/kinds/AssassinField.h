#pragma once

#include "abilities/fields/MagicFieldGo.h"

class DiceStation;
class Effect_ID_Assassin;

// An assassin on its way to a station of the other board. Whatever die stands there when it arrives loses a pip, or in
// co-op gains one. It needs no controller.
class MagicFieldGoAssassin : public MagicFieldGo {
public:
    static constexpr std::string_view kTypeName = "MagicFieldGoAssassin";

    void Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds, DiceStation& diceStation);

private:
    void Arrive();
    void DeInit() override;

    Ref<DiceStation> targetStation;
    Lease<Effect_ID_Assassin> effect;
};
