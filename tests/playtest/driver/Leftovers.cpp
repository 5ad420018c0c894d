/*
 * Counts what battles keep alive and compares it with the counts from when the object was made.
 * TakeCensus gathers pooled objects on show, live timers and event listeners into one map from
 * name to count. RequireNone takes a second census and throws if any count has grown.
 */
#include "playtest/driver/Leftovers.h"

#include <regex>
#include <typeinfo>

#include <fmt/core.h>

#include "app/timers/TimerManager.h"
#include "engine/core/EnumNames.h"
#include "framework/events/EventManager.h"
#include "framework/pools/PoolRoots.h"
#include "playtest/driver/GameSession.h"

namespace {

constexpr EventID kBattleEvents[] = {
    EventID::ON_BATTLE_UPDATE,          EventID::RANDOMBOSS, EventID::FIGHTSTART,
    EventID::VIRUSGO_RECYCLE,           EventID::VIRUS_DEAD, EventID::BATTLE_PAUSE_CHANGE,
    EventID::MAGICFIELDGO_LASER_RECYCLE};

// Of a class or a timer. The lobby's pooled things and timers come and go as they please.
bool IsBattleName(const std::string& name) {
    // The words may stand anywhere, since the form of typeid's name() is up to the implementation.
    // The lookahead passes over a name such as Effect_UIGlow unless another word matches.
    static const std::regex kWords(
        "DiceGo|Barrel|Virus|Monster|Boss|Bullet|HUD|Skill|Hurt|Buff|MagicField|Effect_(?!UI)|AIModule");
    return std::regex_search(name, kWords);
}

}  // namespace

Leftovers::Census Leftovers::TakeCensus() {
    Census census;
    for (const auto& items : {SimplePoolRoot::Instance().ItemsOnShow(), MonoPoolRoot::Instance().ItemsOnShow()}) {
        for (const IRecycleable* item : items) {
            if (const std::string name = typeid(*item).name(); IsBattleName(name)) ++census["pooled " + name];
        }
    }
    for (const std::string& key : TimerManager::LiveKeys()) {
        if (IsBattleName(key)) ++census["timer " + key];
    }
    for (const EventID event : kBattleEvents) {
        census["listeners of " + EnumName(event)] = EventManager::ListenerCount(event);
    }
    return census;
}

void Leftovers::RequireNone() const {
    std::string found;
    for (const auto& [what, count] : TakeCensus()) {
        // Only growth counts: 3 before and 5 now makes 2 extra, while a drop is ignored. A name
        // that is new counts from 0.
        const int extra = count - (before.contains(what) ? before.at(what) : 0);
        if (extra > 0) found += fmt::format(" {} ({});", what, extra);
    }
    if (!found.empty()) throw PlaytestError("a battle has left behind:" + found);
}
