/*
 * Decides whether a press of the send button may go through, and keeps the send count and the
 * warning stack in Preferences. Press tests the enter delay and then the burst, but does not
 * count; an accepted send is counted by CountSend, which restarts the refill. A press at the limit
 * goes to Warn, which can raise the stack and restart the decay. Both timers take their length
 * from ChatCoolTime, so a higher stack slows both.
 */
#include "screens/chat/ChatSendLimits.h"

#include <algorithm>
#include <memory>

#include "core/singletons/CoroutineManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Resettable.h"
#include "engine/platform/Preferences.h"
#include "session/chat/Community.h"

namespace ember {
namespace {

Resettable<std::unique_ptr<ChatSendLimits>> instance;

double SecondsBetween(DateTime earlier, DateTime later) {
    return (later - earlier).TotalSeconds();
}

}  // namespace

ChatSendLimits& ChatSendLimits::Instance() {
    if (!*instance) {
        *instance = std::make_unique<ChatSendLimits>();
    }
    return **instance;
}

int ChatSendLimits::CurrentChattingMessageAmountForMinute() {
    if (!messageAmount) {
        // The device's store is outside input too: a negative count would send past the burst.
        messageAmount = std::max(Preferences::GetInt(MESSAGE_AMOUNT_KEY, 0), 0);
    }
    return *messageAmount;
}

int ChatSendLimits::WarningStack() {
    if (!warningStack) {
        // Clamped because the stack multiplies the cool time: a huge stored value would stretch
        // every wait.
        warningStack =
            std::clamp(Preferences::GetInt(WARNING_STACK_KEY, 0), 0, CommonGame::MAX_WANRING_STACK_COUNT());
    }
    return *warningStack;
}

float ChatSendLimits::ChatCoolTime() {
    // The added one makes an empty stack wait a full duration: if that is 10 seconds, a stack of 0
    // gives 10 and a stack of 2 gives 30.
    return static_cast<float>(CommonGame::CHAT_FULL_CHARGE_DURATION()) *
           static_cast<float>(WarningStack() + 1);
}

void ChatSendLimits::SetMessageAmount(int amount) {
    messageAmount = amount;
    Preferences::SetInt(MESSAGE_AMOUNT_KEY, amount);
}

void ChatSendLimits::SetWarningStack(int stack) {
    warningStack = std::clamp(stack, 0, CommonGame::MAX_WANRING_STACK_COUNT());
    Preferences::SetInt(WARNING_STACK_KEY, *warningStack);
}

bool ChatSendLimits::IsWithinEnterDelay(DateTime nowUtc) const {
    return lastSendTime && SecondsBetween(*lastSendTime, nowUtc) < CommonGame::MIN_ENTER_DELAY();
}

ChatSendLimits::Verdict ChatSendLimits::Press(DateTime nowUtc) {
    if (IsWithinEnterDelay(nowUtc)) {
        return Verdict::Ignored;
    }
    // Ignored presses return before this, so rapid tapping does not extend the delay.
    lastSendTime = nowUtc;
    if (CurrentChattingMessageAmountForMinute() >= CommonGame::MAX_SEND_AMOUNT_FOR_A_MINUTE()) {
        Warn(nowUtc);
        return Verdict::Exhausted;
    }
    return Verdict::Allowed;
}

bool ChatSendLimits::PressSystemLine(DateTime nowUtc) {
    if (IsWithinEnterDelay(nowUtc)) {
        return false;
    }
    lastSendTime = nowUtc;
    return true;
}

void ChatSendLimits::Warn(DateTime nowUtc) {
    // The first hit only starts the clock: the gap below is then 0, and the stack stays as it is.
    if (!lastWarningTime) {
        lastWarningTime = nowUtc;
    }
    // Hitting the limit again within one cool time does not stack.
    if (SecondsBetween(*lastWarningTime, nowUtc) - 1 > ChatCoolTime()) {
        SetWarningStack(WarningStack() + 1);
        lastWarningTime = nowUtc;
        RemoveWarningStack();
    }
}

void ChatSendLimits::CountSend() {
    SetMessageAmount(CurrentChattingMessageAmountForMinute() + 1);
    ChargeMessageAmount();
}

void ChatSendLimits::ChargeMessageAmount() {
    if (CurrentChattingMessageAmountForMinute() < 1) {
        return;
    }
    CoroutineManager::Instance().RestartRoutine(refill, Refill());
}

void ChatSendLimits::RemoveWarningStack() {
    if (WarningStack() < 1) {
        return;
    }
    CoroutineManager::Instance().RestartRoutine(decay, Decay());
}

Routine ChatSendLimits::Refill() {
    // The wait is worked out once, and the whole burst then comes back in one step.
    co_await WaitSeconds(ChatCoolTime());
    SetMessageAmount(0);
}

Routine ChatSendLimits::Decay() {
    while (WarningStack() >= 1) {
        // Worked out anew each round, so waits shorten as the stack falls: from a stack of 2,
        // three durations times the multiplier, then two.
        co_await WaitSeconds(CommonGame::WARNING_STACK_TIME_MULTIPLIER() * ChatCoolTime());
        SetWarningStack(WarningStack() - 1);
    }
}

}  // namespace ember
