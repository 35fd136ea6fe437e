#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/BossDollType.h"
#include "tables/types/ItemType.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIEquipmentSlot;
class UIReddot;
struct UserBossDollData;
struct UserEquipmentInfo;

/// One boss doll of the doll tab: its look and level once owned, or the boss hearts that acquire it, and the
/// pieces that it wears, on three slots or, once the expansion is open, on eight with their star levels.
class UIDollViewBossDollSlot : public Component {
public:
    using OnInfoBtnClickHandler = std::function<void(UIDollViewBossDollSlot&)>;
    using OnEquipmentItemClickHandler = std::function<void(UIEquipmentSlot&)>;

    void SetUI(BossDollType type, OnInfoBtnClickHandler onInfoBtnClick,
               OnEquipmentItemClickHandler onEquipmentItemClick);
    /// Draws the slot of one item type: the piece worn there, or its empty outline; `slotIndex` counts the
    /// pieces worn before it.
    void SetEquipmentSlot(ItemType type, const UserEquipmentInfo* piece, int slotIndex);
    /// The pieces worn, in slot order: what the equipment popup browses.
    std::vector<UserEquipmentInfo*> WornPieces() const;
    void OnAcquireBtnClick();
    void OnInfoBtnClick();

    BossDollType CurType{};

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Text> NameText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> AcquireBtn;
    Ref<UIReddot> AcquireReddot;
    Ref<UIButton> InfoBtn;
    Ref<UIReddot> InfoReddot;
    Ref<Node> slotPage1;
    Ref<Node> slotPage2;
    std::vector<Ref<UIEquipmentSlot>> SlotList;
    std::vector<Ref<UIEquipmentSlot>> SlotList2;
    std::vector<Ref<Node>> starObjList;
    std::vector<Ref<Text>> starNumList;
    std::vector<Ref<Node>> lockObjList;
    std::vector<Ref<Node>> disableObjList;
    OnInfoBtnClickHandler onInfoBtnClick;
    OnEquipmentItemClickHandler onEquipmentItemClick;

    void SetEquipmentSlots(const UserBossDollData& doll);
    void SetEmptySlots();
    void SetSlotLevel(size_t position, int64_t level, const UserEquipmentInfo* piece);
    bool IsExpanded() const;
    const std::vector<Ref<UIEquipmentSlot>>& ShownSlots() const;
};

}  // namespace ember
