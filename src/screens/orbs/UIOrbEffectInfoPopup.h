#pragma once

#include <string>
#include <vector>

#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UICommonInfoPopupSlot;
class UIReuseScrollView;
class ViewOrbSetInfo;

/// What all the player's orbs give now: each stat's total, and the sets that are active on the companions in
/// use with their counts and steps.
class UIOrbEffectInfoPopup : public UIManagedPanel {
public:
    /// Rebuilds both lists.
    void SetOrbStatUI();

    /// A total below a thousand with two decimals, a larger one whole with group separators.
    static std::string ValueText(double value);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    /// Each stat's total and the active sets with their counts; both lists keep their place.
    void Redraw() override;

private:
    /// Draws both lists; `reset` puts them at their tops, as an opening does.
    void Draw(bool reset);
    void OnUpdateStat(int index, UICommonInfoPopupSlot& row);
    int OnGetStatCount() const { return static_cast<int>(orbStats.size()); }
    void OnUpdateSet(int index, ViewOrbSetInfo& row);
    int OnGetSetCount() const { return static_cast<int>(setIds.size()); }

    Ref<Text> TitleText;
    Ref<UIReuseScrollView> SlotListView;
    Ref<UIReuseScrollView> SetSlotListView;
    Ref<Node> _goStatEmpty;
    Ref<Node> _goSetEmpty;
    std::vector<StatData> orbStats;
    std::vector<int> setIds;
};

}  // namespace ember
