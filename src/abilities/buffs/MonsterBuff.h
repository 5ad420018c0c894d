#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "abilities/buffs/IBuff.h"
#include "framework/pools/PoolHelper.h"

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

    // A buff has one timer at most, which ends with it. Its key is the class's name and the virus's id.
    void StartTimer(std::string_view className, Action<> action, float delay, float interval, int loopNum);

private:
    std::string timerKey;
};

// A status that slows or stops the virus, which therefore works out its speed anew when it starts and when it ends.
class MovementBuff : public MonsterBuff {
public:
    void OnBuffStart() override;

protected:
    void DeInit() override;
};
