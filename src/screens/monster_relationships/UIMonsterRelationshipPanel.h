#pragma once

#include <functional>
#include <set>
#include <vector>

#include "tables/types/StatType.h"
#include "tables/values/SummonData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIGachaSlotSummonButton;
class UIMonsterRelationshipSlot;
class UIResValue;
class UIReuseScrollView;
class UIStoreViewSlot;
struct StoreInfoData;

/// One tier of monster relationships: its four cards, and the buff that the tier gives once all are owned.
class UIMonsterRelationshipPanelSlot : public Component {
public:
    using CardClick = std::function<void(UIMonsterRelationshipSlot&)>;

    void SetUI(int tier, CardClick onCardClick);

    void Bind(Bindings& b) override;

private:
    Ref<Text> TierText;
    std::vector<Ref<UIMonsterRelationshipSlot>> SlotList;
    Ref<Text> BuffEffectText;
    Ref<Node> BuffEffectFxObj;
};

/// The stat that one grade of the chosen card gives, locked above the card's grade.
class UIMonsterRelationshipPanelStatSlot : public Component {
public:
    void SetUI(int grade, StatType type, double value, bool isLocked);

    void Bind(Bindings& b) override;

private:
    Ref<Image> GradeImage;
    Ref<Text> GradeText;
    Ref<Text> DescText;
    Ref<Node> LockObj;
};

/// The monster relationships: cards drawn by a summon with its own level, upgraded to grade 6 with copies and
/// gold, then composed five at a time into the next card of the chain. The chosen card shows its six grade
/// stats, and what it becomes next; the tiers below show every card and their buffs.
class UIMonsterRelationshipPanel : public UIManagedPanel {
public:
    void SetUI();
    void RefreshUI(bool reset);

    void OnEventBtn1Click();
    void OnComposeAllBtnClick();
    void OnUpgradeAllBtnClick();
    void OnGachaBtnClick();
    void OnGachaChanceBtnClick();
    void OnStoreBtnClick();
    void OnStatInfoBtnClick();
    void OnMonsterRelationshipSlotClick(UIMonsterRelationshipSlot& card);
    /// A summon priced by the button: in tickets, or in what replaces them.
    void OnSummon(int costItemId, int costAmount, int summonCount);

    int64_t SelectedId = 0;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    /// The chosen card's grades and buttons, the tiers, the summon and the bar, from what is held now; the
    /// card and the tiers' place stay.
    void Redraw() override { RefreshUI(false); }

private:
    void OnUpdateItem(int index, UIMonsterRelationshipPanelSlot& row);
    int OnGetItemCount() const { return static_cast<int>(sortedTierList.size()); }
    void RefreshSelected();
    void RefreshSummon();
    bool CanAnyCompose() const;
    bool CanAnyUpgrade() const;
    void Upgrade();
    void Compose();
    void ComposeAll();
    void UpgradeAll();
    void GachaFixed();
    void SummonFromTable(int costItemId, int costAmount, int summonCount);
    void ShowSummonResults(int64_t costItemId, const std::vector<SummonData>& draws);
    void AfterSummon();
    void AfterChange(std::vector<int64_t> resultIds, TextId title, TextId desc);

    Ref<Text> NameText;
    Ref<UIResValue> LeftResValue;
    Ref<UIResValue> RightResValue;
    std::vector<Ref<UIMonsterRelationshipPanelStatSlot>> StatSlotList;
    Ref<UIMonsterRelationshipSlot> CurMonsterRelationshipSlot;
    Ref<UIMonsterRelationshipSlot> NextMonsterRelationshipSlot;
    Ref<UIButton> EventBtn1;
    Ref<Text> EventBtn1Text;
    Ref<Node> CostObj1;
    Ref<Image> CostImage1;
    Ref<Text> CostText1;
    Ref<UIButton> EventBtn2;
    Ref<UIButton> EventBtn3;
    Ref<UIReuseScrollView> SlotListView;
    Ref<Text> GachaLevelText;
    Ref<Image> GachaExpImage;
    Ref<Text> GachaExpText;
    Ref<Image> GachaCostImage;
    Ref<Text> GachaCostText;
    Ref<UIButton> GachaBtn;
    Ref<UIGachaSlotSummonButton> GachaSummonButton;

    std::vector<int> sortedTierList;
};

/// The monster relationship store: its products, each bought through the store's confirm popup.
class UIMonsterRelationshipStorePopup : public UIManagedPanel {
public:
    void SetUI();
    void RefreshUI(bool reset);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The products' limits and prices' look, from the state now; the list stays where it was scrolled to.
    void Redraw() override { RefreshUI(false); }

private:
    void OnUpdateSlot(int index, UIStoreViewSlot& slot);
    int OnGetSlotCount() const { return static_cast<int>(sortedDataList.size()); }
    void OnStoreSlotClick(UIStoreViewSlot& slot);

    Ref<UIReuseScrollView> SlotListView;
    std::vector<const StoreInfoData*> sortedDataList;
};

}  // namespace ember
