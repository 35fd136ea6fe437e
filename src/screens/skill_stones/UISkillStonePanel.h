#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "tables/types/SkillStoneType.h"
#include "tables/values/SummonData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIGachaSlotSummonButton;
class UIReuseScrollView;
class UISkillStonePanelComposePage;
class UISkillStoneSlot;
class UITabButton;

/// The skill stones: the player's stones by kind and filter, their summons for topaz or tickets, socketing
/// one into a skill, composing them, and the doors to their store, collection and presets.
class UISkillStonePanel : public UIManagedPanel {
public:
    void AfterTabBtnClick(SkillStoneType type);
    void OnTabBtnClick(int index);
    void RefreshUI(bool reset);

    void OnSummon(int costId, int costValue, int summonAmount);
    void OnSummonProcess(int costId, int costValue, int summonAmount);
    void OnGachaBtnClick();
    void OnGachaChanceInfoBtnClick();
    void OnOptionBtnClick();
    void OnComposeBtnClick();
    void OnSkillStoneComposeAllBtnClick();
    void OnShopBtnClick();
    void OnCollectionBtnClick();
    void OnSkillPresetBtnClick();

    void OnSkillStoneSlotClick(UISkillStoneSlot& slot);
    void OnSkillStoneEquipBtnClick();

    /// One pass of composing every free stone of the grade, four at a time. False when too few were left.
    bool ComposeSkillStone(int grade);

    SkillStoneType CurStoneType = SkillStoneType::NONE;
    const std::vector<int64_t>& SortedStoneDBKeyList() const { return sortedStoneDBKeyList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    void OnBackBtnClick() override;
    /// The tab's stones through the filter and the summons' prices against what is held, and the
    /// composition page when it shows; the tab, the page, the chosen stones and the list's place stay.
    void Redraw() override;

private:
    void SortStones();
    void ShowSummons();
    void OnUpdateItem(int index, UISkillStoneSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(sortedStoneDBKeyList.size()); }
    /// Tells the player when the stones may not be summoned or changed now.
    bool IsUsable() const;
    bool IsStorageFull() const;
    void DrawWithTopaz();
    void ShowSummoned(int64_t costId, std::vector<SummonData> results);
    void AfterEquipped(int64_t stoneId);
    Routine AutoComposeRoutine(int targetGrade);

    Ref<Node> DefaultPage;
    Ref<UISkillStonePanelComposePage> ComposePage;
    Ref<UIReuseScrollView> SlotListView;
    Ref<Node> EmptySkillStoneTextObj;
    Ref<UIButton> SkillStoneOptionBtn;
    Ref<Image> GachaCostImage;
    Ref<Text> GachaCostText;
    Ref<UIButton> GachaBtn;
    Ref<UIGachaSlotSummonButton> GachaSummonBtn;
    std::vector<Ref<UITabButton>> TabBtnList;

    std::vector<int64_t> sortedStoneDBKeyList;
    RoutineSlot autoComposeRoutine;
};

/// The store of skill stones, with the currencies that it takes on the status bar.
class UISkillStoneStorePopup : public UIManagedPanel {
public:
    void SetUI();
    void RefreshUI(bool reset);
    void OnStoreSlotClick(class UIStoreViewSlot& slot);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    /// The goods' prices and what their limits leave; the list stays where it was scrolled to.
    void Redraw() override { RefreshUI(false); }

private:
    void OnUpdateItem(int index, UIStoreViewSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(sortedDataList.size()); }

    Ref<UIReuseScrollView> SlotListView;
    std::vector<int64_t> sortedDataList;
};

}  // namespace ember
