#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "tables/values/SummonData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UITabButton;

/// Upgrades every free, unlocked piece toward one target level in a single action, for gold and upgrade
/// stones. Before, it shows how many pieces would go and what that should cost; after, how many passed each
/// level, and the pieces that came through.
class UIAutoUpgradePopup : public UIManagedPanel {
public:
    /// The player level from which the last target is offered.
    static constexpr int TOP_TARGET_OPEN_LEVEL = 1000;

    void OnSelectViewBtnClick(int upgrade);
    void UpgradeUI(int targetUpgrade);
    void AutoUpgradeRun();

    /// Item id, then level, then how many: in the order first seen.
    static OrderedMap<int64_t, OrderedMap<int, int64_t>> CreateManufactureCountMap(
        const std::vector<SummonData>& resultList);

    int TargetUpgrade() const { return targetUpgradeValue; }
    Decimal CostGold() const { return costGold; }
    Decimal CostUpgradeStone() const { return costUpgradeStone; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    void Redraw() override;
    /// The top target is offered only from the level that opens it.
    void ShowTopTab();
    void ShowSummary(const std::vector<int>& passed);
    void ShowResults(const std::vector<SummonData>& results, bool ranOut, int64_t candidates);

    std::vector<Ref<UITabButton>> SelectUpgradeTab;
    Ref<Text> AutoUpgradingText;
    Ref<Text> UpgradeItemCnt;
    /// Names the chosen target, which the tabs alone show only by their look.
    Ref<Text> TargetText;
    Ref<Image> CostGoldImg;
    Ref<Text> CostGoldText;
    Ref<Image> CostUpgradeStoneImg;
    Ref<Text> CostUpgradeStoneText;

    int targetUpgradeValue = 1;
    Decimal costGold;
    Decimal costUpgradeStone;
};

}  // namespace ember
