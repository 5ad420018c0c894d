/*
 * Checks who hears an event when listeners join, leave, die or take another argument. The manager
 * is static and the tests share one event without tidying up; what they leave behind does no harm
 * because listeners whose object is gone are skipped.
 */
#include <gtest/gtest.h>

#include "framework/events/EventManager.h"

namespace {

constexpr EventID kEvent = EventID::BATTLE_PAUSE_CHANGE;

struct Hearer : Object {
    void Hear() { ++heard; }
    void HearNumber(int number) { heard += number; }
    void DismissOther() { EventManager::RemoveEvent(kEvent, other, &Hearer::Hear); }
    void EnlistOther() { EventManager::AddEvent(kEvent, other, &Hearer::Hear); }

    int heard = 0;
    Hearer* other = nullptr;
};

TEST(EventManagerTest, ADispatchRunsTheListenersThatWereThereWhenItBegan) {
    Hearer leaving, joining, dismisser, enlister;
    dismisser.other = &leaving;
    enlister.other = &joining;
    EventManager::AddEvent(kEvent, &dismisser, &Hearer::DismissOther);
    EventManager::AddEvent(kEvent, &enlister, &Hearer::EnlistOther);
    EventManager::AddEvent(kEvent, &leaving, &Hearer::Hear);

    // The dismisser runs first and removes the leaving listener, which is still heard in this
    // dispatch but not in the next. The joining one is added too late for this dispatch and is
    // heard from the second on.
    EventManager::InvokeEvent(kEvent);
    EXPECT_EQ(leaving.heard, 1);
    EXPECT_EQ(joining.heard, 0);
    EventManager::InvokeEvent(kEvent);
    EXPECT_EQ(leaving.heard, 1);
    EXPECT_EQ(joining.heard, 1);
}

TEST(EventManagerTest, OnlyAnInvocationWithTheListenersArgumentIsHeard) {
    Hearer hearer;
    EventManager::AddEvent(kEvent, &hearer, &Hearer::HearNumber);
    EventManager::InvokeEvent(kEvent);
    // The argument type has to match exactly: a float of 2 is not converted for a listener that
    // takes an int, so only the 5 counts.
    EventManager::InvokeEvent<float>(kEvent, 2);
    EventManager::InvokeEvent<int>(kEvent, 5);
    EXPECT_EQ(hearer.heard, 5);

    // An event whose listeners have all left may change its argument.
    EventManager::RemoveEvent(kEvent, &hearer, &Hearer::HearNumber);
    EventManager::AddEvent(kEvent, &hearer, &Hearer::Hear);
    EventManager::InvokeEvent(kEvent);
    EXPECT_EQ(hearer.heard, 6);
}

TEST(EventManagerTest, ADoubleRegistrationIsRemovedSinglyAndAnOrphanIsSkipped) {
    Hearer twice;
    auto orphan = std::make_unique<Hearer>();
    orphan->other = &twice;
    EventManager::AddEvent(kEvent, orphan.get(), &Hearer::DismissOther);
    for (int i = 0; i < 2; ++i) EventManager::AddEvent(kEvent, &twice, &Hearer::Hear);
    EventManager::RemoveEvent(kEvent, &twice, &Hearer::Hear);
    orphan.reset();
    for (int i = 0; i < 2; ++i) EventManager::InvokeEvent(kEvent);
    // One of the two registrations is left, so two invocations give 2. Had the orphan still been
    // run, it would have removed that one during the first and left 1.
    EXPECT_EQ(twice.heard, 2);
}

}  // namespace
