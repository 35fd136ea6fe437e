#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Decimal.h"
#include "tables/values/SummonData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// Makes, in one press, every piece of equipment that the materials allow, over the whole manufacture
/// table. It plans first, in an order that a filter chooses, and shows what upgrading the new pieces would
/// cost; the run then makes them, upgrades each towards the target and shows what came out.
class UICraftAllPopup : public UIManagedPanel {
public:
    enum class CraftFilter {
        UnobtainedFirst = 0,
        MaterialsReadyFirst = 1,
    };

    void SetFilter(CraftFilter filter);
    void OnUnobtainedToggleBtnClick() { SetFilter(CraftFilter::UnobtainedFirst); }
    void OnMaterialsToggleBtnClick() { SetFilter(CraftFilter::MaterialsReadyFirst); }
    void OnSelectGradeToggleBtnClick() { SetAutoUpgrade(!autoUpgrade); }
    void SetAutoUpgrade(bool active);
    void OpenSelectView();
    void OnSelectViewBtnClick(int upgrade);
    void CraftAllRun();

    const std::vector<std::pair<int64_t, int64_t>>& CreateList() const { return createList; }
    Decimal TotalGold() const { return totalGold; }
    Decimal TotalUpgradeStone() const { return totalUpgradeStone; }
    int TargetUpgradeValue() const { return targetUpgradeValue; }
    bool AutoUpgrade() const { return autoUpgrade; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnBackBtnClick() override;
    /// The plan and its costs, from the bag and the collection as they are now, in the chosen filter's order
    /// and towards the chosen target.
    void Redraw() override;

private:
    void Init();
    static bool IsHighLevel();
    /// The high target is offered only from the level that opens it.
    void ShowHighTab();
    void SetTarget(int upgrade);
    void SortByFilter();
    /// From the bag as it is now: the index of pieces is made again first.
    void Plan();
    /// The collection levels of the item that only new pieces can fill.
    int UnobtainedCnt(int64_t itemId) const;
    void ShowCosts();
    void ShowMadeNotice(int64_t made, int64_t planned);
    void ShowResults(const std::vector<SummonData>& made);

    Ref<Node> UnobtainedCheckObj;
    Ref<Node> MaterialsCheckObj;
    Ref<Node> SelectGradeCheckObj;
    Ref<Node> SelectGradeGroup;
    Ref<UIButton> SelectGradeBtn;
    Ref<Text> SelectGradeBtnText;
    Ref<Node> SelectViewObj;
    std::vector<Ref<UIButton>> SelectUpgradeTab;
    Ref<Text> AutoUpgradingText;
    Ref<Image> CostGoldImg;
    Ref<Text> CostGoldText;
    Ref<Image> CostUpgradeStoneImg;
    Ref<Text> CostUpgradeStoneText;

    std::vector<int64_t> cachedManufactureDataList;
    std::vector<std::pair<int64_t, int64_t>> createList;
    bool autoUpgrade = true;
    int targetUpgradeValue = 0;
    bool init = false;
    Decimal totalGold;
    Decimal totalUpgradeStone;
    CraftFilter craftFilter = CraftFilter::UnobtainedFirst;
};

}  // namespace ember
