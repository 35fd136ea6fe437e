/*
 * Checks the order in which a state machine leaves, enters and updates its states. The states
 * append to one shared diary: a plus for entering, a minus for leaving, a dot for an update. The
 * fixture starts the machine in CALM, so the expected texts begin with "+calm".
 */
#include "core/states/FiniteStateMachine.h"

namespace ember {
namespace {

enum class Mood {
    CALM,
    ANGRY,
    UNREGISTERED,
};

struct Diary {
    std::string entries;
    std::function<void()> onUpdate = [] {};

    std::string Take() { return std::exchange(entries, ""); }
};

struct NotedState : FiniteState<Diary> {
    explicit NotedState(std::string name) : name(std::move(name)) {}

    void EnterState() override { owner->entries += "+" + name; }
    void ExitState() override { owner->entries += "-" + name; }

    // The callback runs before the note, so ".calm" after a Clear shows that the running state can
    // still reach its owner.
    void UpdateState() override {
        owner->onUpdate();
        owner->entries += "." + name;
    }

    std::string name;
};

struct FiniteStateMachineTest : testing::Test {
    FiniteStateMachineTest() {
        machine.AddFiniteState(Mood::CALM, std::make_shared<NotedState>("calm"))
            .AddFiniteState(Mood::ANGRY, std::make_shared<NotedState>("angry"))
            .Init(diary, Mood::CALM);
    }

    Diary diary;
    FiniteStateMachine<Diary, Mood> machine;
};

TEST_F(FiniteStateMachineTest, LeavesOneStateBeforeEnteringAnotherAndIgnoresTheCurrent) {
    // ANGRY is already registered and the first registration stays, as the expected text says
    // "angry".
    machine.AddFiniteState(Mood::ANGRY, std::make_shared<NotedState>("duplicate"));
    machine.ChangeState(Mood::ANGRY);
    machine.ChangeState(Mood::ANGRY);
    machine.FixedUpdate();
    machine.Update();
    machine.StateRevert();

    EXPECT_EQ(diary.Take(), "+calm-calm+angry.angry-angry+calm");
}

TEST_F(FiniteStateMachineTest, AnUnregisteredValueLeavesNoStateUntilReverted) {
    machine.ChangeState(Mood::UNREGISTERED);
    machine.Update();
    // Reverting from no state enters CALM again without a second "-calm".
    machine.StateRevert();

    EXPECT_EQ(diary.Take(), "+calm-calm+calm");
}

TEST_F(FiniteStateMachineTest, AStateMayClearTheMachineWhileItRuns) {
    diary.onUpdate = [&] { machine.Clear(); };
    machine.Update();
    machine.Update();
    machine.StateRevert();

    EXPECT_EQ(diary.Take(), "+calm.calm");
}

}  // namespace
}  // namespace ember
