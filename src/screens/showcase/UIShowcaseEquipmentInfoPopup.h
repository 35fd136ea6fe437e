#pragma once

#include <cstdint>
#include <vector>

#include "tables/types/StatType.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;
class UIEquipmentSlot;
class UIReuseScrollView;

/// One showcase stat of a piece: what it gives, or the level from which it will.
class UIShowcaseEquipmentInfoPopupSlot : public Component {
public:
    void SetUI(StatType type, double value, bool isLocked, int conditionValue);

    void Bind(Bindings& b) override;

private:
    Ref<Text> TitleText;
    Ref<Text> StatValueText;
    Ref<Node> LockObj;
    Ref<Text> ConditionText;
};

/// One piece as the showcase sees it: its five stats, with the levels that unlock them, and a button that
/// places it in its case or takes it out.
class UIShowcaseEquipmentInfoPopup : public UIManagedPanel {
public:
    /// From which level each of the five stats counts.
    static constexpr int UNLOCK_LEVELS[] = {0, 5, 7, 9, 11};

    void SetUI(int64_t dbKey);
    void OnEquipBtnClick();

    int64_t DBKey = 0;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    /// The piece's level, stats and whether it stands in its case, from the state now; the stats' place
    /// stays.
    void Redraw() override;

private:
    void Draw(bool reset);
    void OnUpdateStat(int index, UIShowcaseEquipmentInfoPopupSlot& slot);

    Ref<Text> NameText;
    Ref<UIEquipmentSlot> EquipmentSlot;
    Ref<UIReuseScrollView> StatListView;
    Ref<UIButton> EquipBtn;

    std::vector<StatData> sortedStatDataList;
};

}  // namespace ember
