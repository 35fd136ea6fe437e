#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/shared/BeastDemonRows.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIReuseScrollView;
class ViewBeastDemonSlot;

/// One group of the summon's chances: its title with their sum, and the beast demons in it.
class ViewBeastDemonSummonChanceSlot : public Component {
public:
    ViewBeastDemonSummonChanceSlot& SetText(const std::string& chance);
    ViewBeastDemonSummonChanceSlot& SetActive(bool active);

    std::vector<Ref<ViewBeastDemonSlot>> ViewBeastDemonSlots;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textChance;
};

/// The chances of the beast demon summon, by whole beast demons then pieces, each by grade from the highest,
/// from the summon rows alone.
class UIBeastDemonSummonChancePopup : public UIManagedPanel {
public:
    using SummonRows = std::vector<const vantel::BeastDemonSummonData*>;

    void Open();
    void SetUI();
    void RefreshUI(bool reset);

    /// The grades of each kind, highest first.
    const std::vector<int>& CompleteGrades() const { return _completeItemList; }
    const std::vector<int>& PieceGrades() const { return _pieceSortList; }
    /// "{title} : {sum}%" of that row.
    std::string ChanceText(int index) const;

    void Bind(Bindings& b) override;

private:
    void BuildGroups();
    /// The kind and grade of a row of the list.
    std::pair<vantel::beastDemonType, int> GroupOf(int index) const;
    void OnUpdateRow(int index, ViewBeastDemonSummonChanceSlot& row);
    int RowCount() const { return static_cast<int>(_completeItemList.size() + _pieceSortList.size()); }

    Ref<UIReuseScrollView> _listView;

    std::map<vantel::beastDemonType, std::map<int, SummonRows>> _summonChanceDataMap;
    std::vector<int> _completeItemList;
    std::vector<int> _pieceSortList;
    bool _isInitialized = false;
};

}  // namespace ember
