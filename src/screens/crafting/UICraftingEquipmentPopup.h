#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "player/options/SavedOptions.h"
#include "player/records/ItemRecords.h"
#include "tables/types/StatType.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UICraftingEquipmentPopupSlot;
class UIEquipmentInfoPopupStatSlot;
class UIEquipmentSlot;
class UIReuseScrollView;

/// Why a piece cannot be crafted now.
enum class CraftingErrorType {
    NONE = 0,
    NO_EQUIPMENT = 1,
    NO_SOCKET = 2,
    NOT_ENOUGH_COST = 3,
    LOCKED_CONTENTS = 4,
};

/// Crafting one piece of equipment: its stats, sockets, sell price and the monster eyes of a craft. Each
/// press rolls every socket again; auto crafting goes on until a wished option or a wished sell price comes
/// up. Arrows step through the list that the opener handed over.
class UICraftingEquipmentPopup : public UIManagedPanel {
public:
    void SetAvailableEquipmentDBKeyList(const std::vector<UserEquipmentInfo*>& list);
    const std::vector<int64_t>& AvailableEquipmentDBKeyList() const { return availableEquipmentDBKeyList; }
    void SetUI(int64_t dbKey);
    void RefreshUI();
    bool IsAutoCrafting() const;

    void OnCraftingBtnClick();
    void OnAutoCraftingConfirmPopupClick();
    void OnOptionBtnClick();
    void OnInfoBtnClick();
    void OnLeftBtnClick();
    void OnRightBtnClick();

    bool CanCraftingEquipment(CraftingErrorType& error) const;
    bool CanSelectCraftingOption() const;
    /// Whether a wished result stands on the piece, so that a craft would throw it away.
    bool CheckCraftingOption() const;
    bool CraftingEquipment();
    void StopAutoCrafting();

    int64_t DBKey() const { return equipmentDBKey; }
    const OrderedMap<StatType, int>& CraftingOptionMap() const { return craftingOptionMap; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    void OnBackBtnClick() override;

private:
    void UpdateCraftingOptionMap();
    void ShowArrows();
    void ForgetPiecesGone();
    void Redraw() override;
    void ShowCraftingLook();
    void MoveOtherEquipment(bool moveRight);
    void OpenMonsterEyeStore();
    void ConfirmAndCraft();
    void PlaceCraftedEffects();
    void StartAutoCrafting();
    void ShowRetryCraftingPopup();
    Routine AutoCraftingRoutine();
    /// One step of auto crafting: whether to go on.
    bool AutoCraftingStep(AutoCraftingOptionType type, Decimal priceThreshold);

    void OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& row);

    Ref<Text> NameText;
    Ref<UIEquipmentSlot> EquipmentSlot;
    Ref<UIReuseScrollView> StatDescListView;
    std::vector<Ref<UICraftingEquipmentPopupSlot>> CraftingSlotList;
    Ref<Image> SellPriceIconImage;
    Ref<Text> SellPriceText;
    Ref<Image> CostIconImage;
    Ref<Text> CostText;
    Ref<UIButton> CraftingBtn;
    Ref<UIButton> AutoCraftingBtn;
    Ref<Text> AutoCraftingBtnText;
    Ref<UIButton> OptionBtn;
    Ref<UIButton> _uiButtonLeft;
    Ref<UIButton> _uiButtonRight;

    int64_t equipmentDBKey = 0;
    std::vector<int64_t> sortedCraftingIdList;
    std::vector<StatData> sortedStatList;
    OrderedMap<StatType, int> craftingOptionMap;
    bool doCrafting = false;
    std::vector<int64_t> availableEquipmentDBKeyList;
    RoutineSlot autoCraftingRoutine;
};

}  // namespace ember
