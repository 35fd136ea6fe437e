#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace ember {

class Image;
class RectTransform;
class Text;
class UIEquipmentSlot;

/// One level of an item's collection: the piece at that level, its stat, and the blue gems that
/// registering it pays, or its mark once it is registered. A tap registers it; holding it shows the piece.
class UICollectionPanelSlotItem : public Component {
public:
    void SetUI(int64_t collectionId, int upgrade);

    int64_t CollectionId() const { return collectionId; }

    void Bind(Bindings& b) override;

private:
    void OnItemSlotClick(UIEquipmentSlot& slot);
    void OnItemSlotHold(UIEquipmentSlot& slot);

    Ref<UIEquipmentSlot> EquipmentSlot;
    Ref<Image> BgImage;
    Ref<Text> StatText;
    Ref<RectTransform> RewardIconRt;
    Ref<Text> RewardText;
    Ref<Node> CompleteObj;

    int64_t collectionId = 0;
};

/// One item of the collection: its name, the stat that its registered levels give, and a cell per level.
class UICollectionPanelSlot : public Component {
public:
    void SetUI(int64_t collectionId);

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;

    TemplateRef itemPrefab;
    Ref<Node> RootPrefab;
    Ref<Text> NameText;
    Ref<Text> StatValueText;
    std::vector<Ref<UICollectionPanelSlotItem>> itemList;
};

}  // namespace ember
