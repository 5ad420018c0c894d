/*
 * Finds which areas and bodies overlap in each step and tells the handlers on their nodes what
 * changed. Step keeps the last contacts, finds the present ones, and compares the two lists: exits
 * are told first, then enters. Contacts hold copies of their parties, so a handler may add or
 * remove colliders while notices go out. The comparison relies on parties staying sorted by spell,
 * which Add and Remove preserve.
 */
#include "engine/physics/Triggers.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Lasting.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ActiveRef.h"
#include "engine/scene/Handlers.h"

namespace {

// A collider during one spell of running.
struct Party {
    Ref<Collider> collider;
    ActiveRef node;
    uint64_t spell;

    bool IsPresent() const { return collider && node; }
    // Stricter than IsPresent: a collider that stopped and started again has a new spell, and so
    // is no longer this party.
    bool IsRunning() const { return collider && collider->Spell() == spell; }
};

struct Contact {
    Party area;
    Party body;
    // An enter that was never told has no exit.
    bool told = false;

    std::pair<uint64_t, uint64_t> Key() const { return {area.spell, body.spell}; }
};

// The parties are in the order of their spells, and so the contacts come in the order of their keys.
struct TriggerWorld {
    std::vector<Party> areas;
    std::vector<Party> bodies;
    std::vector<Contact> contacts;
    uint64_t lastSpell = 0;

    // Kept between steps only for their memory.
    std::vector<Contact> formerContacts;
    // Both lists run parallel to `bodies`, so that a body's shape is worked out once a step and
    // not once for each area.
    std::vector<Collider::Shape> bodyShapes;
    std::vector<Rect> bodyBounds;

    std::vector<Party>& PartiesLike(const Collider& collider) {
        return collider.role == ColliderRole::Area ? areas : bodies;
    }
};

bool BoundsTouch(const Rect& a, const Rect& b) {
    // Without short cuts, which the processor could not predict: this runs for every pair.
    return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y);
}

void FindContacts(TriggerWorld& world) {
    world.contacts.clear();
    // With no areas the contacts stay empty, and the former ones still get their exits.
    if (world.areas.empty()) return;

    world.bodyShapes.clear();
    world.bodyBounds.clear();
    for (const Party& body : world.bodies) {
        world.bodyBounds.push_back(world.bodyShapes.emplace_back(body.collider->CanvasShape()).Bounds());
    }
    for (const Party& area : world.areas) {
        const Collider::Shape shape = area.collider->CanvasShape();
        const Rect bounds = shape.Bounds();
        for (size_t i = 0, count = world.bodies.size(); i < count; ++i) {
            if (BoundsTouch(bounds, world.bodyBounds[i]) && shape.Overlaps(world.bodyShapes[i])) {
                world.contacts.push_back({area, world.bodies[i]});
            }
        }
    }
}

void TellParty(const Party& hearer, const Party& other, void (TriggerHandler::*notice)(Collider&)) {
    if (!hearer.IsPresent()) return;
    TellHandlers<TriggerHandler>(*hearer.node.Get(), [&](TriggerHandler& handler) {
        // Asked again for each handler, since the one before may have destroyed or deactivated
        // either party.
        if (hearer.IsPresent() && other.IsPresent()) (handler.*notice)(*other.collider);
    });
}

void TellBoth(const Contact& contact, void (TriggerHandler::*notice)(Collider&)) {
    TellParty(contact.area, contact.body, notice);
    TellParty(contact.body, contact.area, notice);
}

// Walks both sorted lists once. With former keys (1,4) and (2,3) and present keys (1,4) and (2,5),
// the first contact goes on and keeps its `told`, while (2,3) has ended and gets its exit. A
// collider that was restarted has a new key, so its old contact ends here and a new one enters.
void TellExits(TriggerWorld& world) {
    auto present = world.contacts.begin();
    for (const Contact& former : world.formerContacts) {
        while (present != world.contacts.end() && present->Key() < former.Key()) ++present;
        if (present != world.contacts.end() && present->Key() == former.Key()) {
            present->told = former.told;
        } else if (former.told) {
            TellBoth(former, &TriggerHandler::OnTriggerExit);
        }
    }
}

void TellEnters(TriggerWorld& world) {
    for (Contact& contact : world.contacts) {
        // An earlier notice may have switched either off, as the first virus on a mine does.
        if (contact.told || !contact.area.IsRunning() || !contact.body.IsRunning()) continue;
        // Marked before the notices, so an exit follows even if a handler switches one of the two
        // off during them.
        contact.told = true;
        TellBoth(contact, &TriggerHandler::OnTriggerEnter);
    }
}

}  // namespace

void Triggers::Step() {
    auto& world = Lasting<TriggerWorld>();
    // The former list's memory is reused, as FindContacts clears it before filling it.
    std::swap(world.contacts, world.formerContacts);
    FindContacts(world);
    TellExits(world);
    TellEnters(world);
}

uint64_t Triggers::Add(Collider& collider) {
    auto& world = Lasting<TriggerWorld>();
    // The newest spell is the highest, so adding at the end keeps the order.
    world.PartiesLike(collider).push_back({collider, &collider.node, ++world.lastSpell});
    return world.lastSpell;
}

void Triggers::Remove(Collider& collider) {
    auto& parties = Lasting<TriggerWorld>().PartiesLike(collider);
    const auto place = std::ranges::lower_bound(parties, collider.Spell(), {}, &Party::spell);
    // The search gives the first spell not below the one sought, which for a stopped collider's 0
    // is some other party, so the collider itself is compared too.
    if (place != parties.end() && place->collider == &collider) parties.erase(place);
}
