#include "player/ports/LoginModels.h"

namespace ember::LoginModels {

void InitWorldBattleField(const JsonValue&) {}

void InitConsumeEvent(ConsumeEventType, const JsonValue&) {}

void InitBeastDemonEvent(const JsonValue&) {}

Task<> UpdateFishingData() {
    co_return;
}

}  // namespace ember::LoginModels
