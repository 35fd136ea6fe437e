#include "engine/json/JsonValue.h"
#include "player/models/consume_event/ConsumeEvent.h"
#include "player/ports/LoginModels.h"

// Where the login reaches the consume events' model.

namespace ember {

void LoginModels::InitConsumeEvent(ConsumeEventType type, const JsonValue& event) {
    Player::ConsumeEvent::Init(type, event.As<std::optional<vantel::ResponseConsumeDto>>());
}

}  // namespace ember
