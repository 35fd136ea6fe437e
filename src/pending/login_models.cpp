#include "player/ports/LoginModels.h"

namespace ember::LoginModels {

void InitConsumeEvent(ConsumeEventType, const JsonValue&) {}

void InitBeastDemonEvent(const JsonValue&) {}

}  // namespace ember::LoginModels
