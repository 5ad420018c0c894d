// The script lines that read and write the player's records. A path is a record and then its fields, places in a list
// or keys: UserInfo.Gold, TaskInfo.dailyTasks.0.currentTimes, DiceBagInfo.itemsHave.DICE_FIRE.chipNum.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "app/records/PlayerData.h"
#include "app/serialize/Json.h"
#include "app/tasks/TaskModule.h"
#include "battle/modes/coop/PVEBattleData.h"
#include "battle/modes/rounds/RoundBattleData.h"
#include "engine/storage/Preferences.h"
#include "framework/events/EventManager.h"
#include "framework/text/StringExtension.h"
#include "playtest/driver/Playbook.h"

namespace {

using FieldPath = std::span<const std::string>;

// What the screens wait for before they read the records again.
constexpr EventID kRefreshEvents[] = {EventID::GOLD_CHANGED,      EventID::DIAMOND_CHANGED, EventID::BOXPIECE_CHANGED,
                                      EventID::PVE_TIMES_CHANGED, EventID::GRAIL_CHANGED,   EventID::CHANGE_NAME};

// Each record has its own class, so `visit` must be generic and must compile for every one of
// them. The fold calls it on the records in the order listed. A record left out of the list is out
// of reach for all four commands.
void ForEachRecord(const auto& visit) {
    using namespace PlayerData;
    const auto each = [&](auto&... record) { (visit(record), ...); };
    each(settingInfo(), timeInfo(), counterInfo(), userInfo(), deviceInfo(), versionInfo(), battleInfo(), diceBagInfo(),
         accountInfo(), serverInfo(), analyticsInfo(), abTestInfo(), taskInfo(), shopInfo(), playerDataConfig());
}

// The name of its class.
std::string_view NameOfRecord(const auto& record) {
    // Drops what comes before the first dot. A name without a dot stays whole, because npos + 1 is
    // 0.
    return record.kTypeName.substr(record.kTypeName.find('.') + 1);
}

// The record as it may be shown, which is without the account's token.
template <class Record>
Json ShownRecord(const Record& record) {
    if constexpr (requires { record.authorization; }) {
        // Works on a copy, so the live record keeps its token. An empty token is left empty, which
        // still shows that there is none.
        Record shown = record;
        if (!shown.authorization.empty()) shown.authorization = "(hidden)";
        return Json::From(shown);
    }
    return Json::From(record);
}

template <class Visit>
void WithRecord(std::string_view name, const Visit& visit) {
    bool isKnown = false;
    ForEachRecord([&](auto& record) {
        // Record names match in any case, while the fields after them must match exactly. The
        // return leaves only this visit, and the walk goes on to the next record.
        if (!StringExtension::EqualsIgnoreCase(NameOfRecord(record), name)) return;
        isKnown = true;
        visit(record);
    });
    if (!isKnown) throw PlaytestError(fmt::format("there is no record {}", name));
}

// Accepts 0 to size - 1, so a list of 3 takes 0, 1 and 2. Text, negative numbers and 3 itself are
// refused. The comparison is the one that is correct between a signed and an unsigned number.
size_t PlaceInList(const std::string& step, size_t size) {
    const auto place = StringExtension::ParseNumber<int>(step);
    if (!place || *place < 0 || std::cmp_greater_equal(*place, size)) throw PlaytestError("there is no place " + step);
    return *place;
}

// Declared ahead because SetField and SetPartOfField call each other, one step of the path at a
// time.
template <class T>
void SetField(T& target, FieldPath path, const Json& value);

// Takes the first step of a path, which must not be empty, and finds the part that it names. The
// kind of T decides at compile time whether the step is a field name, a key or a place. For
// UserInfo.Gold the step is Gold, and SetField then gets an empty path and assigns the value.
template <class T>
void SetPartOfField(T& target, FieldPath path, const Json& value) {
    const std::string& step = path.front();
    bool isKnown = false;
    const auto enter = [&](auto& part) {
        isKnown = true;
        SetField(part, path.subspan(1), value);
    };
    if constexpr (HasFields<T>) {
        target.Fields([&](std::string_view name, auto& field) {
            if (name == step) enter(field);
        });
    } else if constexpr (requires { typename T::mapped_type; }) {
        // The key is read as the name of an enum value, like DICE_FIRE. With a standard map, a
        // valid key that is absent gets a new entry.
        if (const auto key = ParseEnum<typename T::key_type>(step)) enter(target[*key]);
    } else if constexpr (std::ranges::random_access_range<T> && !std::same_as<T, std::string>) {
        // A string is a random access range too, so it is excluded to keep a path from reaching
        // single characters.
        enter(target[PlaceInList(step, target.size())]);
    } else if constexpr (requires { *target; }) {
        // Following a pointer uses up no step, so the whole path is passed on. An empty pointer
        // falls through to the error below.
        if (target) return SetField(*target, path, value);
    }
    if (!isKnown) throw PlaytestError("there is no field " + step);
}

template <class T>
void SetField(T& target, FieldPath path, const Json& value) {
    // Decided by type, so for such a target the assignment below is not even compiled.
    if constexpr (requires { target->battleId; }) {
        throw PlaytestError("only a battle writes its record");
    } else if (path.empty()) {
        target = value.As<T>();
    } else {
        SetPartOfField(target, path, value);
    }
}

// Reading walks the JSON of a record, whereas writing walks its real fields. Anything that is not
// an object is treated as a list, and the step must then be a place in it.
Json PartOfJson(const Json& whole, const std::string& step) {
    if (!whole.IsObject()) {
        const std::vector<Json> elements = whole.GetElements();
        return elements[PlaceInList(step, elements.size())];
    }
    for (const auto& [name, member] : whole.GetMembers()) {
        if (name == step) return member;
    }
    throw PlaytestError("there is no field " + step);
}

std::vector<std::string> ReadFieldPath(ScriptLine& line) {
    std::vector<std::string> path = StringExtension::Split(line.Word(), ".");
    // A record alone is refused, so a script cannot replace a whole record at once.
    if (path.size() < 2) throw PlaytestError("a path is RECORD.FIELD");
    return path;
}

void SetRecordField(GameSession&, ScriptLine& line) {
    const std::vector<std::string> path = ReadFieldPath(line);
    WithRecord(path.front(), [&]<class Record>(Record& record) {
        // ReadFieldPath has taken the first word off the line, so the rest is the JSON. If the
        // path or the value is wrong this throws, and the record is neither saved nor announced.
        SetPartOfField(record, FieldPath(path).subspan(1), Json::Parse(line.Rest()));
        record.Save();
        // These three records have signals of their own, sent once the new value is in place and
        // saved.
        if constexpr (std::same_as<Record, TaskInfo>) TaskModule::Instance().OnTaskProgressCovert();
        if constexpr (std::same_as<Record, ShopInfo>) EventManager::InvokeEvent(EventID::ON_DAILYSHOP_FRESH);
        if constexpr (std::same_as<Record, DiceBagInfo>) EventManager::InvokeEvent(EventID::DICEBAG_CHANGED);
    });
    // Sent after a change to whichever record, as the path does not tell which screens depend on
    // it.
    for (const EventID event : kRefreshEvents) EventManager::InvokeEvent(event);
}

void ExpectRecordField(GameSession&, ScriptLine& line) {
    const std::vector<std::string> path = ReadFieldPath(line);
    Json actual;
    // Goes through ShownRecord, so a script sees the hidden form of the token here as well.
    WithRecord(path.front(), [&](const auto& record) { actual = ShownRecord(record); });
    for (const std::string& step : FieldPath(path).subspan(1)) actual = PartOfJson(actual, step);
    // Both sides are compared as dumped JSON, so spacing in the script does not matter: [1, 2]
    // equals [1,2]. The error gives the actual value.
    if (actual.Dump() != Json::Parse(line.Rest()).Dump()) throw PlaytestError("it is " + actual.Dump());
}

// A kill at this moment would lose nothing of these records.
void ExpectSaved(GameSession&, ScriptLine& line) {
    for (const std::string& name : StringExtension::Split(line.Rest(), " ")) {
        WithRecord(name, [&](PlayerDataInfoBase& record) {
            // Read before the save below. If the save changes the stored text, something had not
            // been written yet. The check itself saves the record, so a second one straight after
            // it would pass.
            const std::string stored = Preferences::GetString(record.PrefsKey());
            record.Save();
            if (Preferences::GetString(record.PrefsKey()) != stored) throw PlaytestError(name + " was not saved");
        });
    }
}

void PrintRecords(GameSession&, ScriptLine&) {
    ForEachRecord([](const auto& record) { fmt::print("{} {}\n", NameOfRecord(record), ShownRecord(record).Dump()); });
}

}  // namespace

void AddRecordsSubject(Playbook& book) {
    book.AddCommands({
        {"set", "RECORD.FIELD JSON", SetRecordField},
        {"expect", "RECORD.FIELD JSON", ExpectRecordField},
        {"saved", "RECORD...", ExpectSaved},
        {"records", "", PrintRecords},
    });
}
