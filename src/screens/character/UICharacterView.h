#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "screens/hud/IViewBase.h"
#include "tables/types/PromotionType.h"
#include "tables/types/StatType.h"
#include "tables/types/StatUpgradeType.h"

namespace ember {

class Image;
class Text;
class UICharacterIcon;
class UIButton;
class UICharacterViewPromotionSlot;
class UICharacterViewStatSlot;
class UICharacterViewStatUpgradeSlot;
class UIResValue;
class UIReuseScrollView;
class UIScrollViewStretch;
class UITabButton;

/// The tabs of the character view, in the order of their buttons.
enum class CharacterTabType {
    INFO = 0,
    UPGRADE = 1,
    PROMOTION = 2,
    ABILITY = 3,
    CHARACTER_AWAKE = 4,
};

/// The character tab of the main screen, over the running fight: level, experience and the free stat points,
/// with the four attributes that the points buy, or the six upgrades that monster meat buys. The quest guide
/// and the tutorial switch its tab and scroll its lists to a slot.
class UICharacterView : public IViewBase {
public:
    void Show() override;
    void Hide() override;

    void OnTabBtnClick(int index);
    void RefreshUI(bool reset);
    void MoveStatSlotPosition(StatType type);
    void MoveUpgradeSlotPosition(StatUpgradeType type);
    void MovePromotionSlotPosition(int index);

    // The promotion page, for the tabs PROMOTION, ABILITY and CHARACTER_AWAKE.
    void RefreshPromotionUI(bool reset);
    void RefreshAbilityUI(bool reset);
    void RefreshCharacterAwakeUI(bool reset);
    void RefreshPromotionBtnUI();
    void RefreshCharacterAwakeBtnUI();
    /// The class in focus is the furthest whose predecessor is fully awakened, or the first class.
    static void GetLastCharacterAwakeInfo(PromotionType& lastType, std::vector<PromotionType>& types);
    /// The classes that the ability and awakening tabs list.
    static std::vector<PromotionType> ListedPromotionTypes();

    CharacterTabType CurTabType() const { return curTabType; }

    /// The slots last drawn, read by the tutorial and the quest guide.
    OrderedMap<StatType, Ref<UICharacterViewStatSlot>> CharacterStatSlotMap;
    std::vector<Ref<UICharacterViewStatSlot>> CharacterStatSlotList;
    OrderedMap<StatUpgradeType, Ref<UICharacterViewStatUpgradeSlot>> CharacterUpgradeSlotMap;
    std::vector<Ref<UICharacterViewStatUpgradeSlot>> CharacterUpgradeSlotList;
    /// The promotion slots filled since the page was last drawn, read by the tutorial.
    std::vector<Ref<UICharacterViewPromotionSlot>> PromotionSlotList;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SelectTab(CharacterTabType tab);
    /// The tab shown and the awakening tab's button; the tab and the lists' places stay.
    void Redraw() override;
    void ShowAwakeTab();
    void RefreshHeader();
    void RefreshStatList(bool reset);
    void RefreshUpgradeList(bool reset);
    void RedrawWithoutReset();
    void OnResetBtnClick();
    void OnDarkPowerPanelBtnClick();
    void OnMystericPowerBtnClick();
    void OnTraitBtnClick();
    void OnAideBtnClick();
    void OnSoldierBtnClick();
    /// Shows the buttons of the growth panels that the game has.
    void ShowPanelButtons();
    void ShowPanelLocks();
    void ResetStatUpgrade();
    void BuyResetStatUpgrade();
    static void MoveListTo(UIScrollViewStretch& list, int index, int count);

    void RefreshPromotionHeader(bool reset);
    void FillTypeList(const std::vector<PromotionType>& types, bool isAwake);
    void OnPromotionBtnClick();
    void OnChangeAppearanceBtnClick();
    void OnAwakeBtnClick();
    void OnAbilityBtnClick(UICharacterViewPromotionSlot& slot);
    void OnSlotAwakeBtnClick(UICharacterViewPromotionSlot& slot);
    void ShowCharacterAwakePanel(PromotionType type);
    void ShowCharacterInfoPopup();
    void OnUpdatePromotionSlot(int index, UICharacterViewPromotionSlot& slot);
    static int OnPromotionCount();

    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Node> InfoPage;
    Ref<Node> PromotionPage;
    Ref<UICharacterIcon> CharacterIcon;
    Ref<Text> LevelText;
    Ref<Text> ExpText;
    Ref<Image> ExpGaugeImage;
    Ref<Text> RemainStatPointText;
    Ref<Node> StatPointObj;
    Ref<UIButton> darkPowerBtn;
    Ref<Node> darkPowerLock;
    Ref<UIButton> mystericPowerBtn;
    Ref<Node> mystericPowerLock;
    Ref<Node> traitBtn;
    Ref<Node> aideBtn;
    Ref<Node> soldierBtn;
    Ref<UIScrollViewStretch> SlotListView;
    Ref<UIScrollViewStretch> UpgradeSlotListView;
    Ref<UIResValue> StatUpgradeResValue;
    Ref<UICharacterIcon> CurPromoIcon;
    Ref<UIButton> ChangeAppearanceBtn;
    Ref<UIButton> PromotionBtn;
    Ref<UIButton> CharacterAwakeBtn;
    Ref<Text> CurPromotionText;
    Ref<Text> CurPromotionStatText;
    Ref<Text> CurPromotionStatText2;
    Ref<UIScrollViewStretch> PromotionSlotListView;
    Ref<UIReuseScrollView> PromotionSlotReuseScrollView;

    CharacterTabType curTabType = CharacterTabType::INFO;
    std::vector<const struct PromotionInfoData*> _promotionDataList;
};

}  // namespace ember
