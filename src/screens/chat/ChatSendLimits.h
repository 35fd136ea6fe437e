#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"

namespace ember {

/// How fast a player may chat: a burst of sends that refills a while after the last one, and a warning
/// stack that lengthens that while for a player who keeps hitting the limit. Both survive restarts.
class ChatSendLimits {
public:
    enum class Verdict {
        /// Pressed again too soon: nothing at all happens.
        Ignored,
        /// The burst is used up; the player is told so.
        Exhausted,
        Allowed,
    };

    static constexpr const char* MESSAGE_AMOUNT_KEY = "messageAmount";
    static constexpr const char* WARNING_STACK_KEY = "chatWarnStack";

    static ChatSendLimits& Instance();

    /// The press of the send button, with its limits. A refused press still counts as the last press.
    Verdict Press(DateTime nowUtc);
    /// A system line's own pace: refused within the enter delay of the last press.
    bool PressSystemLine(DateTime nowUtc);
    /// An accepted send uses one of the burst and restarts the refill.
    void CountSend();

    /// Restart the refill and the decay, so that stored values wind down.
    void ChargeMessageAmount();
    void RemoveWarningStack();

    int CurrentChattingMessageAmountForMinute();
    int WarningStack();
    float ChatCoolTime();
    const std::optional<DateTime>& LastSendTime() const { return lastSendTime; }
    const std::optional<DateTime>& LastWarningTime() const { return lastWarningTime; }

private:
    bool IsWithinEnterDelay(DateTime nowUtc) const;
    void Warn(DateTime nowUtc);
    void SetMessageAmount(int amount);
    void SetWarningStack(int stack);
    Routine Refill();
    Routine Decay();

    std::optional<DateTime> lastSendTime;
    std::optional<DateTime> lastWarningTime;
    std::optional<int> messageAmount;
    std::optional<int> warningStack;
    RoutineSlot refill;
    RoutineSlot decay;
};

}  // namespace ember
