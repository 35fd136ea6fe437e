#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/items/HeldItemSlot.h"
#include "tables/rows/ItemRows.h"

namespace ember {

// Until there is an item slot, the node is a bare `SlotFrame`.
void ShowHeldItem(Node& slot, const ItemInfoData& item, Decimal count) {
    ResourceManager::SetSprite(slot.FindDescendant("slotIcon")->GetComponent<Image>(),
                               ResourceType::ATLAS_PUBLIC, item.ResName);
    slot.FindDescendant("slotCount")->GetComponent<Text>()->SetText(ToString(count, "N0"));
}

}  // namespace ember
