#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Templates.h"
#include "screens/summon/SummonReveal.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class RectTransform;
class UIGachaSlotSummonButton;
class UIManufactureBtnSet;
class UIResValue;
class UISummonPopupItemBtnSet;
class UISummonPopupSlot;
struct StoreSummonGachaData;

/// Where every local draw of the game ends: summons, opened boxes and compositions. The caller has drawn and
/// paid; the popup reveals the results one slot at a time and then offers to draw again, at the listed
/// prices, by itself or automatically, or to open more boxes.
class UISummonPopup : public UIManagedPanel {
public:
    void SetUI(SummonType type, int64_t itemId, std::vector<SummonData> resultList);

    /// Draws again `count` of the current kind and reopens with the results. False when refused, and then
    /// nothing was drawn or spent.
    bool AfterSummonBtnClick(int count, bool showNotice);
    void FinishSummon();

    bool IsAutoGachaState() const;
    void SetAutoGachaState(bool state);
    void UpateAutoGachaBtnUI();
    void OnAutoGachaBtnClick();
    void LeftSummonBtn();
    void RightSummonBtn();

    void ManufactureItems(Decimal maxCount, Decimal curCount, std::vector<SummonData> results);
    void ReuseItems(Decimal maxCount, Decimal curCount, std::vector<SummonData> results);

    void OnBackBtnClick() override;

    int LastCostId = -1;
    bool IsRevealing() const { return summonRoutine.IsRunning(); }
    SummonType CurSummonType() const { return summonType; }
    const std::vector<SummonData>& ResultList() const { return resultList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    /// Hidden under a window, the popup lost the routine of its reveal, or of its next automatic draw: it
    /// reveals the same results again and goes on from their end.
    void OnMaximize() override;
    /// The currency held and, once the reveal is over, the follow-up's prices and counts from what is held;
    /// the reveal in flight and the count of boxes chosen stay.
    void Redraw() override;

private:
    Routine SummonRoutine();
    /// What each slot of the reveal shows in turn; a large batch is merged first, into the results too.
    std::vector<SummonAnimationData> MakeRevealLists(bool needSummonEffect);
    /// Adds places to the grid, and slots in them, until there is one for each of `count` results.
    void EnsureSlots(int count);
    bool ShouldSummonDelay() const;
    void RunAutoGacha();
    void ShowResummonButtons(const StoreSummonGachaData& summon);
    int ChooseTierIndex(const StoreSummonGachaData& summon) const;
    void OnResummon(int count);
    void ConfirmLargeDraw(int count, const std::string& message);
    bool RefusesLimit(bool showNotice);
    void ShowDisplayedCurrency();
    void ShowFollowUp();

    std::vector<Ref<RectTransform>> PosList;
    Ref<RectTransform> RootSlotRt;
    Ref<Node> RootFx;
    Ref<RectTransform> PosRt;
    TemplateRef slotTemplate;
    std::vector<Ref<UIGachaSlotSummonButton>> gachaSummonButtons;
    Ref<Node> RootSummonBtn;
    Ref<UIResValue> ResValue;
    Ref<UIManufactureBtnSet> ManufactureBtnSet;
    Ref<UISummonPopupItemBtnSet> ItemBtnSet;
    Ref<Button> CloseBtn;
    Ref<Node> AutoGachaObj;
    Ref<Node> AutoGachaCheckObj;
    int leftSummonCount = 1;
    int rightSummonCount = 11;

    SummonType summonType = SummonType::MANUFACTURE;
    int64_t itemId = 0;
    std::vector<SummonData> resultList;
    /// The reveal has ended on the follow-up's buttons, which a redraw then draws again.
    bool showsFollowUp = false;
    std::vector<Ref<UISummonPopupSlot>> slotList;
    RoutineSlot summonRoutine;
};

}  // namespace ember
