#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

/// The two lists of a town record popup, its history and its fights, bound to the popup's row callbacks.
template <class HistorySlot, class RecordSlot, class Popup>
void InitRecordLists(Popup* popup, UIReuseScrollView& history, UIReuseScrollView& records) {
    history.Init<HistorySlot>(popup, &Popup::OnUpdateHistoryItem, &Popup::OnGetHistoryItemCount);
    history.Refresh(true);
    records.Init<RecordSlot>(popup, &Popup::OnUpdateBattleRecordItem, &Popup::OnGetBattleRecordItemCount);
    records.Refresh(true);
}

/// Shows the rows of a list, or its empty guide for none.
template <class Row>
void ShowRecordRows(const std::vector<Row>& rows, Node& emptyGuide, UIReuseScrollView& list) {
    emptyGuide.SetActive(rows.empty());
    list.Refresh(false);
}

/// Takes the page that loaded; one that failed leaves the rows already shown.
template <class Row>
void KeepRecordPage(std::vector<Row>& rows, bool loaded, std::vector<Row> page) {
    if (loaded) {
        rows = std::move(page);
    }
}

/// Takes the page that loaded, then shows the rows.
template <class Row>
void ShowRecordPage(std::vector<Row>& rows, bool loaded, std::vector<Row> page, Node& emptyGuide,
                    UIReuseScrollView& list) {
    KeepRecordPage(rows, loaded, std::move(page));
    ShowRecordRows(rows, emptyGuide, list);
}

}  // namespace ember
