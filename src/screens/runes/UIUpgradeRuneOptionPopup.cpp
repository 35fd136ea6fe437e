/*
 * Lets the player pick stat types for the rune filter, which is kept in the saved options and not
 * in this popup. The rows are built once from the rune tables, and each draw of a row reads the
 * saved filter again to set its check mark. A click writes a changed filter and redraws the list,
 * so the marks and the saved filter stay in step.
 */
#include "screens/runes/UIUpgradeRuneOptionPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "player/options/SavedOptions.h"
#include "screens/runes/ViewOptionListSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableCaches.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tables/wording/StatTexts.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

constexpr TextId SELECT_ALL_TEXT{32133};

std::vector<StatType> SavedFilter() {
    return CommonGame::GetSaveRuneFilterDataList(GameVariables::RuneFilterKey);
}

void SaveFilter(const std::vector<StatType>& filter) {
    CommonGame::SaveRuneFilterDataList(GameVariables::RuneFilterKey, filter);
}

}  // namespace

REGISTER_COMPONENT(UIUpgradeRuneOptionPopup);

void UIUpgradeRuneOptionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_optionListView", _optionListView);
}

void UIUpgradeRuneOptionPopup::OnOpen() {
    Init();
    RefreshUI();
}

// Runs its body once, however often the popup is opened; later openings only redraw. SetData comes
// before the list is set up because both list callbacks depend on _statList.
void UIUpgradeRuneOptionPopup::Init() {
    if (_isInitialized) {
        return;
    }
    _buttonClose->SetOnClick(this, &UIUpgradeRuneOptionPopup::OnBackBtnClick);
    SetData();
    _optionListView->Init<ViewOptionListSlot>(this, &UIUpgradeRuneOptionPopup::OnUpdateItemList,
                                              &UIUpgradeRuneOptionPopup::OnGetItemCount);
    _optionListView->Refresh(true);
    _isInitialized = true;
}

void UIUpgradeRuneOptionPopup::RefreshUI() {
    _optionListView->Refresh(false);
}

void UIUpgradeRuneOptionPopup::SetData() {
    _statList.clear();
    // Many runes share a stat, so a type is added only if it is not there yet. The order of first
    // appearance becomes the order of the rows.
    const auto addOnce = [this](StatType type) {
        if (std::ranges::find(_statList, type) == _statList.end()) {
            _statList.push_back(type);
        }
    };
    for (const auto& [id, rune] : TableManager::RuneInfoTable()) {
        addOnce(rune.StatType1);
    }
    for (const auto& [type, rows] : TableManager::CachedRuneStatTable()) {
        addOnce(type);
    }
}

void UIUpgradeRuneOptionPopup::OnUpdateItemList(int index, ViewOptionListSlot& slot) {
    std::vector<StatType> filter = SavedFilter();
    // The row count is one more than the stats: with 8 stats, indexes 0 to 7 are stats and index 8
    // is the row for all of them.
    const bool isStatRow = index < static_cast<int>(_statList.size());
    if (isStatRow) {
        const StatType stat = _statList[index];
        const bool selected = std::ranges::find(filter, stat) != filter.end();
        slot.SetTextTitle(CommonUI::GetStatTitleText(stat))
            .SetActiveCheck(selected)
            .SetOnClickSelect(Callback(this, [this, filter, stat, selected]() mutable {
                // The handler edits its own copy of the filter, taken when the row was drawn. The
                // redraw after saving gives the rows fresh copies; without it, a click on another
                // row would save an older filter and undo this one.
                if (selected) {
                    std::erase(filter, stat);
                } else {
                    filter.push_back(stat);
                }
                SaveFilter(filter);
                RefreshUI();
            }));
        return;
    }

    // A saved filter may hold stats that an older table offered, so contents are compared, not counts.
    const bool selected = std::ranges::all_of(
        _statList, [&filter](StatType stat) { return std::ranges::find(filter, stat) != filter.end(); });
    slot.SetTextTitle(Localization::Dev(SELECT_ALL_TEXT))
        .SetActiveCheck(selected)
        .SetOnClickSelect(Callback(this, [this, selected] {
            // Clearing empties the whole filter, including stats that have no row here, and
            // selecting replaces it with exactly the listed stats.
            SaveFilter(selected ? std::vector<StatType>{} : _statList);
            RefreshUI();
        }));
}

}  // namespace ember
