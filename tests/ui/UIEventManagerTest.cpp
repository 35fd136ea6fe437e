/*
 * Registers handlers with the static event manager, calls events and compares the words that the
 * handlers append to the listener's string. Its order shows who ran and when, since handlers run
 * in the order they registered. The static calls work through the bus component that the fixture
 * makes, and do nothing once its node is destroyed.
 */
#include "tests/support/EngineTest.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

using enum UIEventType;

struct EventListener : Object {
    void OnClear(const ClearStageEventData& data) { heard += Format("clear {0};", data.StageId); }
    void OnQuest() { heard += "quest;"; }
    void OnAny(const IEventData& data) { heard += data.As<UseSkillEventData>() ? "skill;" : "other;"; }

    std::string heard;
};

class UIEventManagerTest : public EngineTest {
protected:
    Ref<UIEventManager> bus = Make<UIEventManager>();
    EventListener listener;
};

TEST_F(UIEventManagerTest, HandlersTakeTheRecordTheViewOrNothing) {
    UIEventManager::Register(EVENT_CLEAR_STAGE, &listener, &EventListener::OnClear);
    UIEventManager::Register(EVENT_CLEAR_STAGE, &listener, &EventListener::OnQuest);
    UIEventManager::Register(EVENT_CLEAR_STAGE, &listener, &EventListener::OnAny);
    UIEventManager::Register(EVENT_USE_SKILL, &listener, &EventListener::OnAny);

    UIEventManager::Call(EVENT_CLEAR_STAGE, ClearStageEventData{7});
    UIEventManager::Call(EVENT_USE_SKILL, UseSkillEventData{1});

    EXPECT_EQ(listener.heard, "clear 7;quest;other;skill;");
}

TEST_F(UIEventManagerTest, AWrongRecordIsAnErrorThatSparesOtherHandlers) {
    // Nobody has registered yet and it still throws: the check of the record against the event
    // needs no handler.
    EXPECT_THROW(UIEventManager::Call(UPDATE_QUEST, UseSkillEventData{1}), InvalidOperationError);

    UIEventManager::Register(UPDATE_QUEST, &listener, &EventListener::OnClear);
    UIEventManager::Register(UPDATE_QUEST, &listener, &EventListener::OnQuest);
    // Called with no record, OnClear has nothing to take; its error is reported and OnQuest, next
    // in line, still runs.
    UIEventManager::Call(UPDATE_QUEST);

    ExpectError("wants ClearStageEventData");
    EXPECT_EQ(listener.heard, "quest;");
}

TEST_F(UIEventManagerTest, UnregisteringRemovesOneOfTwoRegistrations) {
    UIEventManager::Register(UPDATE_QUEST, &listener, &EventListener::OnQuest);
    UIEventManager::Register(UPDATE_QUEST, &listener, &EventListener::OnAny);
    UIEventManager::Register(UPDATE_QUEST, &listener, &EventListener::OnQuest);
    // The later of the two OnQuest registrations goes: dropping the first would give other before
    // quest.
    UIEventManager::Unregister(UPDATE_QUEST, &listener, &EventListener::OnQuest);

    UIEventManager::Call(UPDATE_QUEST);

    EXPECT_EQ(listener.heard, "quest;other;");
}

TEST_F(UIEventManagerTest, ACallUnderWayKeepsItsSubscribersUnlessTheyEnd) {
    auto doomed = std::make_unique<EventListener>();
    // During the first call this ends one owner and swaps the listener's handlers. The doomed
    // handler is skipped, OnQuest still runs though unregistered, and OnAny waits for the second
    // call, hence quest and then other.
    UIEventManager::Register(UPDATE_QUEST, &listener, [&] {
        doomed.reset();
        UIEventManager::UnregisterAll(&listener);
        UIEventManager::Register(UPDATE_QUEST, &listener, &EventListener::OnAny);
    });
    UIEventManager::Register(UPDATE_QUEST, doomed.get(), [] { FAIL(); });
    UIEventManager::Register(UPDATE_QUEST, &listener, &EventListener::OnQuest);

    UIEventManager::Call(UPDATE_QUEST);
    UIEventManager::Call(UPDATE_QUEST);

    EXPECT_EQ(listener.heard, "quest;other;");
}

TEST_F(UIEventManagerTest, NothingHappensAfterClearOrWithoutABus) {
    UIEventManager::Register(UPDATE_QUEST, &listener, &EventListener::OnQuest);
    bus->Clear();
    UIEventManager::Call(UPDATE_QUEST);

    bus->GetNode().Destroy();
    UIEventManager::Register(UPDATE_QUEST, &listener, &EventListener::OnQuest);
    UIEventManager::Call(UPDATE_QUEST);

    EXPECT_EQ(listener.heard, "");
}

}  // namespace
}  // namespace ember
