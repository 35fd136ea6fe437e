#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class RectTransform;
class Text;
class TweenBase;
class UIButton;
class UISkillSlot;

/// One offer of the black market: its title, picture, price with the old one struck through on a sale, and
/// its glow, sold-out and lock marks, which follow the market every frame.
class UIBlackMarketPanelSlot : public Component {
public:
    using SlotHandler = std::function<void(UIBlackMarketPanelSlot&)>;

    void SetUI(int slotIndex, int64_t blackMarketItemId, SlotHandler onSlotClick);
    void UpdateLockImage();
    void ShowFx();
    void OnBuyBtnClick();

    int SlotIndex() const { return slotIndex; }
    int64_t BlackMarketItemId() const { return blackMarketItemId; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void ShowPrice(int64_t costId, const struct BlackMarketInfoData& row);
    Routine UpdateUIRoutine();

    Ref<Text> TitleText;
    Ref<Text> TempTitleText;
    Ref<Image> IconImage;
    Ref<RectTransform> SaleIconRt;
    Ref<Image> SaleItemIconImage;
    Ref<Text> SalePercentText;
    Ref<Node> CenterGlowObj;
    Ref<Node> LeftGlowObj;
    Ref<Node> SoldOutObj;
    Ref<Node> LockObj;
    Ref<UIButton> ConfirmBtn;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<Text> OriginalCostText;
    Ref<RectTransform> OriginalCostTextLineRt;

    int slotIndex = 0;
    int64_t blackMarketItemId = 0;
    SlotHandler onSlotClick;
    Vector2 originalImagePos;
    Vector2 originalSaleIconObjPos;
    RoutineSlot updateUIRoutine;
    bool isInit = false;
    Ref<Node> flash;
};

/// The black market: nine offers drawn for the day, each bought once in amethyst or red gems, a keeper who
/// changes with every redraw, and the redraw itself, free once the day has passed.
class UIBlackMarketPanel : public UIManagedPanel {
public:
    void RefreshTopBar();
    void RefreshUI();
    void SetCharacterUI();
    void UpdateResetBtnUI();

    void OnSlotClick(UIBlackMarketPanelSlot& slot);
    void OnResetBtnClick();
    void ResetBlackMarketItems();
    void OnChangeCostIdBtnClick();
    void OnInfoBtnClick();
    void OnItemListBtnClick();

    /// The keeper of the market after that many redraws, from 1.
    static int KeeperOf(int resetCount);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The keeper, the day's offers with their prices and marks, and the redraw's price; the currency chosen
    /// stays, and a tween or an effect in flight is left to run.
    void Redraw() override;

private:
    Routine TimerRoutine();
    Routine ShowRoutine();
    Routine ResetBlackMarketItemsRoutine();

    std::vector<Ref<TweenBase>> ShowAnimationList;
    std::vector<Ref<TweenBase>> ResetAnimationList;
    Ref<Image> CharacterImage;
    Ref<Text> CharacterNameText;
    Ref<Text> CharacterDescText;
    std::vector<Ref<UIBlackMarketPanelSlot>> SlotList;
    Ref<Text> RemainTimeText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> ResetBtn;

    RoutineSlot timerRoutine;
    RoutineSlot showRoutine;
    RoutineSlot resetBlackMarketItemsRoutine;
};

/// The purchase of one offer of the black market, in the currency that the market shows.
class UIBlackMarketConfirmPopup : public UIManagedPanel {
public:
    void SetUI(int64_t id);
    void OnConfirmBtnClick();
    void BuyBlackMarketItem();

    int64_t Id = 0;
    int64_t CostId = 0;

    void Bind(Bindings& b) override;

protected:
    /// The offer, its price in the market's currency and whether it can be bought now.
    void Redraw() override;

private:
    Ref<Image> IconImage;
    Ref<Text> ItemText;
    Ref<Text> DescText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UISkillSlot> SkillSlot;
    Ref<UIButton> ConfirmBtn;
};

}  // namespace ember
