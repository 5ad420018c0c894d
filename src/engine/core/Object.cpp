#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Lasting.h"

namespace {

// Slot 0 is never handed out; an unset identity points there.
constexpr int32_t kFreeSlot = 0;

struct ObjectTable {
    std::vector<int32_t> ids{kFreeSlot};
    std::vector<uint32_t> freeSlots;
    int32_t lastId = 0;
    std::vector<std::shared_ptr<void>> dropped;
};

}  // namespace

constinit const int32_t* Object::liveIds = &kFreeSlot;

Object::Object() {
    auto& table = Lasting<ObjectTable>();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(table.ids.size());
        table.ids.push_back(kFreeSlot);
        liveIds = table.ids.data();
    }
    identity = {table.freeSlots.back(), ++table.lastId};
    table.freeSlots.pop_back();
    table.ids[identity.slot] = identity.id;
}

Object::~Object() {
    auto& table = Lasting<ObjectTable>();
    table.ids[identity.slot] = kFreeSlot;
    table.freeSlots.push_back(identity.slot);
}

void DropAtFrameEnd(std::shared_ptr<void> owned) {
    if (owned) Lasting<ObjectTable>().dropped.push_back(std::move(owned));
}

void FreeDropped() {
    // Freeing one object may drop another, so each leaves the list before it goes.
    auto& dropped = Lasting<ObjectTable>().dropped;
    while (!dropped.empty()) {
        const std::shared_ptr<void> last = std::move(dropped.back());
        dropped.pop_back();
    }
}
