#include "player/ports/LoginModels.h"

namespace ember::LoginModels {

void InitHotTime(const vantel::HotTimeDto&) {}

void CacheLuckyPig(const JsonValue&) {}

void InitConsumeEvent(ConsumeEventType, const JsonValue&) {}

void InitBeastDemonEvent(const JsonValue&) {}

Task<> UpdateFishingData() {
    co_return;
}

}  // namespace ember::LoginModels
