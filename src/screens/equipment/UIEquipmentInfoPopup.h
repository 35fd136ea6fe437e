#pragma once

#include <functional>
#include <vector>

#include "player/wording/StatLines.h"
#include "tables/types/EquipmentOwnerType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIEquipmentSlot;
class UIItemSlot;
class UIReuseScrollView;
class UIEquipmentInfoPopupStatSlot;
class UIShowcaseEquipmentInfoPopupSlot;
struct UserEquipmentInfo;

/// The details of one piece of equipment. For a piece the player owns it is also where the piece is equipped,
/// locked and upgraded with gold and a stone; for a bare item id, such as a reward, it shows the stats, and
/// compares them with what the player wears in that place. Whose piece it is decides what equipping does.
class UIEquipmentInfoPopup : public UIManagedPanel {
public:
    void SetUI(EquipmentOwnerType owner, int64_t dbKey, std::function<void(int64_t)> equipAction);
    /// With arrows that step through `list` from `index`.
    void SetUI(EquipmentOwnerType owner, int64_t dbKey, int index, std::vector<UserEquipmentInfo*> list);
    void SetDefaultUI(EquipmentOwnerType owner, int64_t itemId, int upgrade);
    /// As `SetDefaultUI`, compared with the piece that the player wears in that place.
    void SetDefaultInfoUI(EquipmentOwnerType owner, int64_t itemId, int upgrade);
    /// Draws the owned piece again, after any change.
    void SetUpgradePage();

    void OnUpgradeBtnClick();
    void OnEquipBtnClick();
    void OnLockBtnClick();
    void OnExchangeBtnClick();
    void OnCraftingBtnClick();
    void OnUpgradeAllBtnClick();
    void OnCollectionBtnClick();
    void OnClickLeft(int index);
    void OnClickRight(int index);

    void Bind(Bindings& b) override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;

private:
    void OnCreate() override;
    void ShowUpgradePage(bool isUpgrade);
    void ShowDefaultPage(EquipmentOwnerType owner, int64_t itemId, int upgrade, bool isInfo);
    void RefreshUI(int64_t itemId, int upgrade, bool isLocked, bool reset, bool isInfo);
    void ShowArrows(bool shown);
    /// One entry of the caller's list, with the arrows to its neighbours.
    void ShowListed(EquipmentOwnerType owner, int64_t dbKey, int index);
    void ShowUpgradeCost(int64_t itemId, int upgrade);
    void ShowStats(int64_t itemId, int upgrade, bool reset, bool isInfo);
    bool IsEquippedItem() const;
    void EquipForBossDoll(const UserEquipmentInfo& piece);
    void EquipForShowcase(const UserEquipmentInfo& piece);
    void AfterEquip();
    /// After a linked screen closed: the piece drawn again, or the popup closed when it is gone.
    void AfterLinkedScreen();
    void OnUpdateStatSlot(int index, UIEquipmentInfoPopupStatSlot& slot);
    int StatLineCount() const;
    /// The five stats that the piece gives standing in the showcase, each from its level.
    void ShowShowcaseStats(int64_t itemId, int upgrade, bool reset);
    void OnUpdateShowcaseStatSlot(int index, UIShowcaseEquipmentInfoPopupSlot& slot);

    void StartUpgrade();
    /// Whether a try was made; `upgradeResult` tells whether the level rose.
    bool UpgradeEquipment(bool& upgradeResult);
    Routine UpgradeRoutine();
    void OnLeftArrow();
    void OnRightArrow();
    void ForgetPiecesGone();
    void Redraw() override;

    Ref<Node> UpgradePage;
    /// The controls of an owned piece, below its stats.
    Ref<Node> upgradeButtons;
    Ref<Node> DefaultPage;
    Ref<UIButton> _uiButtonLeft;
    Ref<UIButton> _uiButtonRight;
    Ref<UIEquipmentSlot> UpgradeEquipmentSlot;
    Ref<UIEquipmentSlot> DefaultItemSlot;
    Ref<UIItemSlot> UpgradeMaterialSlot;
    Ref<UIButton> EquipBtn;
    Ref<UIButton> LeftUpgradeBtn;
    Ref<UIButton> LockBtn;
    Ref<Node> CraftingBtn;
    Ref<Node> UpgradeAllBtn;
    Ref<Node> CollectionBtn;
    Ref<Image> LockIconImage;
    Ref<Image> UpgradeCostImage;
    Ref<Text> UpgradeCostText;
    Ref<Text> NameText;
    Ref<UIReuseScrollView> StatDescListView;
    Ref<UIReuseScrollView> ShowcaseStatListView;
    Ref<Text> UpgradeDescText;

    int64_t equipmentDBKey = 0;
    EquipmentOwnerType ownerType = EquipmentOwnerType::NONE;
    std::function<void(int64_t)> onEquip;
    int _currentIndex = 0;
    /// The caller's list by key: a piece may be sold or destroyed while the popup is open.
    std::vector<int64_t> sortedEquipmentList;
    EquipmentStatDesc desc;
    std::vector<StatData> sortedShowcaseStatDataList;
    StatValues myStatMap;
    bool isCompareMode = false;
    RoutineSlot upgradeRoutine;
};

}  // namespace ember
