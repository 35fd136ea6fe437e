/*
 * Adds a host name text to the shared battle record slot, whose own Bind runs first, and returns
 * the slot from the setter so that calls chain.
 */
#include "screens/invade/ViewDemonTownInvadeBattleRecordSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewDemonTownInvadeBattleRecordSlot);

void ViewDemonTownInvadeBattleRecordSlot::Bind(Bindings& b) {
    DemonTownBattleRecordSlot::Bind(b);
    b("_textHostName", _textHostName);
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetTextHostName(
    const std::string& text) {
    _textHostName->SetText(text);
    return *this;
}

}  // namespace ember
