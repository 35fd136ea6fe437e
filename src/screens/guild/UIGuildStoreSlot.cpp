/*
 * Lays a guild-level lock over a shared store card. The level text and the cover are set
 * independently, so a caller handles both, and fills the card itself through StoreViewSlot.
 */
#include "screens/guild/UIGuildStoreSlot.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/store/UIStoreViewSlot.h"

namespace ember {
namespace {

constexpr TextId MIN_LEVEL_TEXT{12150};

}  // namespace

REGISTER_COMPONENT(UIGuildStoreSlot);

void UIGuildStoreSlot::Bind(Bindings& b) {
    b("StoreViewSlot", _storeViewSlot);
    b("GoLock", _goLock);
    b("_textMinLevel", _textMinLevel);
}

void UIGuildStoreSlot::SetTextMinLevel(int level) {
    _textMinLevel->SetText(Localization::Dev(MIN_LEVEL_TEXT, level));
}

void UIGuildStoreSlot::SetActiveLock(bool active) {
    _goLock->SetActive(active);
}

}  // namespace ember
