#pragma once

#include "player/rules/Rules.h"
#include "tables/types/GameEventType.h"

namespace ember {

/// The event tracks that count the player's deeds.
class UserEventRules : public Rules {
public:
    using Rules::Rules;

    void AddEventValue(GameEventType type, int value);
    void SetEventValue(GameEventType type, int value);
    void InitUserEvent();
    void InitConsume();
    void CreateConsume();
    void InitBeastDemonEvent();
    void OpenBeastDemonEvent();
    void InitFishingEvent();
    void OpenFishingEvent();
};

}  // namespace ember
