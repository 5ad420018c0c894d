#pragma once

#include <string_view>

#include "app/number/BigInt.h"
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "framework/pools/MonoRecycleItem.h"

class Text;

// One damage number. It rises from where it is put, fades, and returns to its pool by itself.
class HUD : public MonoRecycleItem {
public:
    static constexpr std::string_view kTypeName = "HUD";
    static constexpr std::string_view kFolder = "PoolPrototype";
    static constexpr Color NormalColor = Color::Bytes(255, 255, 153);
    static constexpr Color CriticalColor = Color::Bytes(245, 147, 49);

    void OnCreated() override;
    // It rises no higher than `ceiling`, in its parent's space, and starts there if it is put above it.
    void SetDamage(const BigInt& damage, bool critical, float ceiling);
    void OnRecycle() override;

private:
    // How long it shows, and how far it rises meanwhile.
    static constexpr float duration = 0.7f;
    static constexpr float yMove = 70;

    void StepOffset();

    Ref<Text> txtDamage;
    Tween sequence;
    // It moves on at every showing, so that the numbers of close hits do not cover one another.
    Vec2 offset{};
};
