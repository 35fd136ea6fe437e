#pragma once

#include <array>
#include <functional>
#include <vector>

#include "tables/types/BossDollType.h"
#include "tables/types/ItemType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class TweenBase;
class UIButton;
class UIEquipmentSlot;
class UIReuseScrollView;
struct UserEquipmentInfo;

/// One boss doll on the first page: its look, level and three basic pieces, and the button that chooses it.
class UIChangeBossDollAppearancePopupSlot : public Component {
public:
    using OnSelect = std::function<void(UIChangeBossDollAppearancePopupSlot&)>;

    void SetUI(BossDollType type, OnSelect onSelect);
    void SetEquipmentSlot(ItemType type, const UserEquipmentInfo* equipment);
    void OnInfoBtnClick();

    BossDollType CurType = BossDollType::NONE;

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Text> NameText;
    std::vector<Ref<UIEquipmentSlot>> SlotList;
    Ref<UIButton> InfoBtn;
    OnSelect onSelectBtnClick;
};

/// One look of the chosen boss doll, covered while its evolve level is not reached.
class UIChangeBossDollAppearancePopupDollIcon : public Component {
public:
    using OnClick = std::function<void(UIChangeBossDollAppearancePopupDollIcon&)>;

    void SetUI(int64_t id, OnClick onClick);
    void SetCoverObj(bool isCovered);
    void OnSlotClick();

    int64_t Id = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> CharacterImage;
    Ref<Node> CoverObj;
    OnClick onClick;
};

/// Chooses the look that a boss doll shows in battle: first the doll, then one of the looks that its evolve
/// level has unlocked, previewed large before it is confirmed. A locked look can be previewed, as a black
/// silhouette, but not confirmed.
class UIChangeBossDollAppearancePopup : public UIManagedPanel {
public:
    enum class TabType {
        SELECT = 0,
        CONFIRM = 1,
    };

    void SetUI();
    void RefreshUI(TabType tabType, bool reset);
    void OnBackBtnClick() override;
    void OnConfirmBtnClick();

    TabType CurTabType() const { return curTabType; }
    int64_t SummonedId() const { return summonedId; }
    const std::vector<int64_t>& SortedDollIdList() const { return sortedDollIdList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    void ShowLook(int64_t lookId, bool isUnlocked);
    void OnUpdateItem(int index, UIChangeBossDollAppearancePopupSlot& row);
    int OnGetItemCount() const;
    void OnSlotClick(UIChangeBossDollAppearancePopupSlot& row);
    void OnUpdateDollIcon(int index, UIChangeBossDollAppearancePopupDollIcon& icon);
    int OnGetDollCount() const { return static_cast<int>(sortedDollIdList.size()); }
    void OnDollIconClick(UIChangeBossDollAppearancePopupDollIcon& icon);

    Ref<Node> SelectPage;
    Ref<Node> ConfirmPage;
    Ref<UIReuseScrollView> SlotListView;
    Ref<Text> NameText;
    Ref<Image> CharacterImage;
    Ref<UIReuseScrollView> DollListView;
    Ref<UIButton> ConfirmBtn;
    std::vector<Ref<TweenBase>> TweenList;

    /// The dolls of the first page, one row each, in this order.
    static constexpr std::array<BossDollType, 4> bossDollTypes = {
        BossDollType::UNCOMMON, BossDollType::RARE, BossDollType::HERO, BossDollType::LEGENDARY};
    BossDollType curSelectedBossDollType = BossDollType::NONE;
    TabType curTabType = TabType::SELECT;
    int64_t summonedId = 0;
    std::vector<int64_t> sortedDollIdList;
    Ref<Node> selectFxObj;
};

}  // namespace ember
