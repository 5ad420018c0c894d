#pragma once

#include <string_view>
#include <vector>

#include "app/enums/DiceEnum.h"
#include "app/enums/MonsterEnum.h"
#include "app/number/BigInt.h"
#include "engine/tween/Tween.h"
#include "framework/pools/MonoRecycleItem.h"

class BossGo;
class Fighter;
class IBuff;
class Image;
class Text;
struct MonsterSerialUnit;

// One enemy on a fighter's lane. It walks from the lane's first node to its last, and leaves when it is killed, when it
// arrives, or when the battle sweeps it away. Every point of damage in the game goes through its Hurt.
//
// Its life is in VirusGo.cpp, its walk in VirusGoWalking.cpp and its wounds in VirusGoDamage.cpp.
class VirusGo : public MonoRecycleItem {
public:
    static constexpr std::string_view kTypeName = "VirusGo";
    // The name of the child whose collider the fields on the lane feel.
    static constexpr std::string_view kBodyName = "BodyRadius";
    static constexpr std::string_view kFolder = "PoolPrototype/Virus";

    enum class DeathReasonEnum { ATTACK, End, SystemRecycle };

    // Effects go over the virus or behind it.
    Ref<Node> effectNode;
    Ref<Node> effectNodeBg;
    Ref<Image> icon;
    Ref<Text> txtHp;
    Ref<Node> bodyCollider;
    // What a big boss does besides walking.
    Ref<BossGo> boss;

    // The fighter whose lane this is; null once the virus has left.
    Ref<Fighter> enermy;
    MonsterEnum monsterEnum{};
    bool isBoss = false;
    bool isBigBoss = false;
    // Only the virus writes this, so that its label keeps up.
    BigInt HP = 0;
    int spValue = 0;
    std::vector<Ref<IBuff>> buffs;
    DeathReasonEnum deathReason{};
    bool willRecycle = false;

    // In world units: a second, before and after all that speeds or slows it.
    float speedBase = 0;
    float speedFinal = 0;
    float movedDistance = 0;
    int arrivedNodeIdx = 0;
    Vec2 nextMovePos{};

    // Life on the lane.

    void OnShow() override;
    // Puts a virus that has come from its pool at the start of the fighter's lane, and switches it on.
    void SetVirus(Fighter& defender, MonsterEnum kind, const BigInt& hpSrc, int spSrc, float speedSrc);
    using MonoRecycleItem::ReturnToPool;
    void ReturnToPool(DeathReasonEnum reason);
    void OnRecycle() override;

    void ActiveBodyCollider();
    void InActiveBodyCollider();
    MonsterSerialUnit ToSerialUnit() const;

    // Walking.

    void MoveOneStep();
    // Whoever starts or ends something that changes the speed calls this.
    void RefreshMoveSpeed();
    // The distance walked stays as it is.
    void BackToStartPoint();
    // Seconds to the end of the lane at the present speed.
    float LeftTimeStarToEnd() const;

    // Wounds.

    void Hurt(BigInt damage, DiceEnum diceEnum, Fighter& hurtFrom, float crtPr);
    // Rolls for an outright kill, which counts for no statistic and no task.
    bool HurtOnDeath(float deathPr);
    void Recovery();

    // Buffs. They enter and remove themselves.

    void AddBuff(IBuff& buff);
    void RemoveBuff(IBuff& buff);
    template <class T>
    T* GetBuff() const {
        for (IBuff* buff : buffs) {
            if (auto* match = dynamic_cast<T*>(buff)) return match;
        }
        return nullptr;
    }
    template <class T>
    bool HasBuff() const {
        return GetBuff<T>() != nullptr;
    }
    void ClearBuffs();

protected:
    static constexpr float kGrowSeconds = 0.4f;

    virtual void ShowGenAnim();

    // The virus stands still until this has played.
    Tween sequenceGen;

private:
    void SetHP(const BigInt& value);
    void LeaveLane();
    void ShowFarewell() const;
    void PassNode();
    void ReachEnd();
    void ShowDangerGuide();
    void TakeLives();
    void ShowHit(const BigInt& damage, bool isCritical) const;
    void ReportKill(const Fighter& killer) const;
};
