#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "abilities/buffs/IBuff.h"
#include "framework/pools/PoolHelper.h"

class ExpressionEffect;
class VirusGo;

// A status on a virus. Most last as long as the virus does, which returns them all when it leaves the lane.
class MonsterBuff : public IBuff {
public:
    Ref<VirusGo> virusGo;

    // Puts a new T on a virus that has none yet, and starts it. `numbers` are the further arguments of T's Init.
    template <std::derived_from<MonsterBuff> T>
    static void Inflict(VirusGo& virus, auto&&... numbers) {
        T& buff = PoolHelper::PopSimple<T>();
        buff.Init(virus, std::forward<decltype(numbers)>(numbers)...);
        buff.OnBuffStart();
    }

    // Joins the virus's list, without starting.
    void Init(VirusGo& virus);

protected:
    void DeInit() override;

    // Shows the effect on the virus, for the buff to hold.
    ExpressionEffect& ShowOverlay(ExpressionEffect& effect) const;
    std::string TimerKey(std::string_view className) const;
};

// A status that slows or stops the virus, which therefore works out its speed anew when it starts and when it ends.
class MovementBuff : public MonsterBuff {
public:
    void OnBuffStart() override;

protected:
    void DeInit() override;
};
