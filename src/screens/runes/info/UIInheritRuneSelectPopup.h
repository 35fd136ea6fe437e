#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIEquipmentInfoPopupStatSlot;
class UIReuseScrollView;

/// A rune that may be used up in an inheritance, with the options that it would pass on.
class UIInheritRuneSelectPopupSlot : public Component {
public:
    using SlotHandler = std::function<void(UIInheritRuneSelectPopupSlot&)>;

    void SetUI(int64_t dbKey, double inheritStatRatio, SlotHandler onClick);
    void OnSelectBtnClick();

    int64_t DBKey = 0;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& row);
    int OnGetStatCount() const { return static_cast<int>(sortedStatList.size()); }

    Ref<Image> IconImage;
    Ref<Text> NameText;
    Ref<UIReuseScrollView> StatListView;
    std::vector<StatData> sortedStatList;
    SlotHandler onClick;
};

/// The runes that can be used up to pass their options on to one rune, at the share that the rune takes in
/// now. The choice goes back to the opener.
class UIInheritRuneSelectPopup : public UIManagedPanel {
public:
    void SetUI(int64_t inheritedRuneDBKey, std::function<void(int64_t)> onSelect);
    void OnSelectBtnClick(UIInheritRuneSelectPopupSlot& slot);

    /// The share of its options that the rune takes in at its inheritance level.
    static double InheritEfficiency(int inheritLevel);

    const std::vector<int64_t>& SortedDBKeyList() const { return sortedDBKeyList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    /// The runes that may be used up now, at the share that the rune takes in now; the list keeps its place.
    void Redraw() override { ShowRunes(/*reset=*/false); }

private:
    void ShowRunes(bool reset);
    void OnUpdateSlot(int index, UIInheritRuneSelectPopupSlot& slot);
    int OnGetSlotCount() const { return static_cast<int>(sortedDBKeyList.size()); }

    Ref<Text> _textInheritEfficiency;
    Ref<Node> EmptyTextObj;
    Ref<UIReuseScrollView> SlotListView;

    std::vector<int64_t> sortedDBKeyList;
    std::function<void(int64_t)> onSelect;
    int64_t _inheritedRuneDBKey = 0;
    double efficiency = 0;
};

}  // namespace ember
