#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Text;
class UIStoreViewSlot;

/// A product of the guild store: the shared store card, covered with the guild level that it waits for
/// while the guild is below it.
class UIGuildStoreSlot : public Component {
public:
    void SetTextMinLevel(int level);
    void SetActiveLock(bool active);

    UIStoreViewSlot& StoreViewSlot() const { return *_storeViewSlot; }

    void Bind(Bindings& b) override;

private:
    Ref<UIStoreViewSlot> _storeViewSlot;
    Ref<Node> _goLock;
    Ref<Text> _textMinLevel;
};

}  // namespace ember
