#pragma once

#include <string_view>
#include <vector>

#include "app/enums/DiceEnum.h"
#include "engine/core/Color.h"
#include "framework/pools/MonoRecycleItem.h"

class Fighter;
class IHurt;
class Image;
class VirusGo;
struct BulletLook;

// A shot on its way from a pip to a virus. It always arrives, after a time that is fixed at its launch, and then deals
// the hits that the die's skill gave it. If the virus goes first, the bullet fizzles out.
class BulletGo : public MonoRecycleItem {
public:
    static constexpr std::string_view kTypeName = "BulletGo";

    Ref<Fighter> host;
    DiceEnum diceEnum{};
    // Dealt in order while the target lives. The bullet gives them back to their pools.
    std::vector<Ref<IHurt>> hurts;
    // Null once the target has left the lane, which may be between two hits.
    Ref<VirusGo> targetVirus;
    float moveDuration = 0;
    float currentFlyTime = 0;
    Vec2 startPosInWorld{};
    bool canMove = false;
    bool isShoting = false;
    // The colour in which it fizzles out.
    Color color = kWhite;
    // Both point up; the bullet turns towards its target at the launch. Not every bullet has a trail.
    Ref<Image> picture;
    Ref<Image> trail;

    void Wear(const BulletLook& look);
    void SetBulletInfo(Fighter& owner, DiceEnum kind, VirusGo& target);
    // Launches the bullet from where it is.
    void StartMove();
    void OnRecycle() override;

protected:
    // Shows the impact, before the hits are dealt.
    virtual void OnWillHurt() {}

private:
    void OnUpdate();
    void OnVirusGoRecycle(VirusGo& virus);
    void Arrive(VirusGo& target);
    void PlayHitSound() const;
};
