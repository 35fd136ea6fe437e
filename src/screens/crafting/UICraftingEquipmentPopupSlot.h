#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
struct UserEquipmentInfo;

/// One socket of a piece: the option crafted into it, an empty socket, or the upgrade that opens it.
class UICraftingEquipmentPopupSlot : public Component {
public:
    void SetUI(int64_t itemId, int64_t craftingStatId);
    /// A socket the piece has not opened yet, with the upgrade that opens it.
    void SetLockObj(bool active, int64_t dbKey, int slotIndex);

    /// Shows every socket of the piece in its row, and the rows past its sockets as locked.
    static void ShowSockets(const std::vector<Ref<UICraftingEquipmentPopupSlot>>& rows,
                            const UserEquipmentInfo& piece);

    /// A frame in the colour of the new option's grade, for a moment; a second craft replaces it.
    void FlashCrafted(Color color);

    void Bind(Bindings& b) override;

private:
    Ref<Node> rootFx;
    Ref<Node> craftedFlash;
    Ref<Image> GradeImage;
    Ref<Text> StatText;
    Ref<Node> LockObj;
    Ref<Text> LockText;
};

}  // namespace ember
