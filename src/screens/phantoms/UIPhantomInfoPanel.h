#pragma once

#include <vector>

#include "tables/values/SummonData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIGachaSlotSummonButton;
class UIPhantomSlot;
class UIReuseScrollView;
class UIResValue;

/// One passive of the phantom shown: its stat, and until the awakening that opens it, a lock.
class UIPhantomPanelPassiveSlot : public Component {
public:
    void SetUI(int64_t passiveId, bool isLocked, int unlockAwakeLevel);

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Text> DescText;
    Ref<Node> LockObj;
    Ref<Text> LockText;
};

/// The phantoms: drawn by a summon whose level opens the rarer ones, levelled with spare copies and gold,
/// and awakened with item 119, each awakening opening one passive. The panel shows one phantom in detail over
/// the cards of all, and the summon with its level.
class UIPhantomInfoPanel : public UIManagedPanel {
public:
    void SetUI();
    void RefreshUI(bool reset);

    void OnLevelUpBtnClick();
    void OnAwakeBtnClick();
    void OnGachaBtnClick();
    void OnLevelUpAllBtnClick();
    void OnAwakeAllBtnClick();
    void OnGachaChanceBtnClick();
    /// A summon priced by the button: in tickets, or in what replaces them.
    void OnSummon(int costItemId, int costAmount, int summonCount);

    int64_t SelectedPhantomId() const { return selectedPhantomId; }
    const std::vector<int64_t>& SortedPhantomList() const { return sortedPhantomList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    /// The chosen phantom's levels, copies, stats, costs and the summon, from what is held now; the phantom,
    /// the cards' place and the model in motion stay, only its shade follows whether it is owned.
    void Redraw() override;

private:
    void MakeSortedDataList();
    void OnUpdateItem(int index, UIPhantomSlot& card);
    int OnGetItemCount() const { return static_cast<int>(sortedPhantomList.size()); }
    void OnPhantomSlotClick(UIPhantomSlot& card);
    void Draw(bool reset, bool showModel);
    void ShowModel(const std::string& modelName, const std::string& backgroundName, bool isOwned);
    void ColorModel(bool isOwned);
    void RefreshSummonArea();
    void GachaPhantom();
    void OnSummonProcess(int costItemId, int costAmount, int summonCount);
    void ShowSummonResults(int64_t costItemId, const std::vector<SummonData>& draws);
    void AfterSummon();
    void LevelAllPhantom();
    void AwakeAllPhantom();
    void ShowAllResult(std::vector<int64_t> ids, TextId title, TextId desc);

    Ref<Text> AwakeLevelText;
    Ref<Text> NameText;
    Ref<Image> CharacterRawImage;
    Ref<Image> CountImage;
    Ref<Text> CountText;
    std::vector<Ref<Text>> StatTextList;
    std::vector<Ref<UIPhantomPanelPassiveSlot>> PassiveSlot;
    Ref<UIButton> LevelUpBtn;
    Ref<Image> LevelUpCostImage;
    Ref<Text> LevelUpCostText;
    Ref<UIButton> AwakeBtn;
    Ref<Image> AwakeCostImage;
    Ref<Text> AwakeCostText;
    Ref<Text> AwakeBtnText;
    Ref<UIReuseScrollView> SlotListView;
    Ref<Text> GachaLevelText;
    Ref<Image> GachaExpGauge;
    Ref<Text> GachaExpText;
    Ref<Image> GachaCostImage;
    Ref<Text> GachaCostText;
    Ref<UIButton> GachaBtn;
    Ref<UIGachaSlotSummonButton> GachaSummonBtn;
    std::vector<Ref<UIResValue>> ResValueList;

    std::vector<int64_t> sortedPhantomList;
    int64_t selectedPhantomId = 0;
};

}  // namespace ember
