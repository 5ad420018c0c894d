#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Node.h"

class DiceGo;
class Fighter;
class VirusGo;

// What a big boss does besides walking: it sits beside the VirusGo and, on timers that run from its spawn until it
// leaves the lane, attacks the fighter whose lane that is. It stands still for a moment after each cast.
class BossGo : public Component {
public:
    Ref<VirusGo> owner;
    // The base of its timers' keys.
    std::string instanceID;
    // It is casting.
    bool isSFing = false;

    // The least share by which the boss is hurried just now.
    virtual float SpeedBoost() const { return 0; }

    void OnCreated() override;
    void OnDeactivated() override;

protected:
    static constexpr float kFirstCastSeconds = 2;

    // Casts soon after the spawn, and then at that interval.
    void CastEvery(float seconds, Action<> skill) const;
    void BeginCast();
    Fighter& Defender() const;
    // A copy of the defender's list, so that dice may come and go while it is walked.
    std::vector<DiceGo*> DefendingDice() const;

private:
    std::string CastTimerKey() const { return "SF_" + instanceID; }
    void SetCasting(bool value);
};
