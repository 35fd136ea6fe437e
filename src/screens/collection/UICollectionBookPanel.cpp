/*
 * Holds the shared half of a collection book: a stat list that pulls its rows from sortedStatList,
 * an entry list that each derived book fills, and a top bar shown on open or maximize and hidden
 * on minimize or close. New stats arrive through ShowLists, after which the stat list calls back
 * for its count and rows.
 */
#include "screens/collection/UICollectionBookPanel.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "screens/collection/UICollectionEntrySlot.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/SmallWidgets.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

void UICollectionBookPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("CollectionStatListView", CollectionStatListView);
    b("SlotListView", SlotListView);
    b("TabBtnList", TabBtnList);
    b("EmptyStatText", EmptyStatText);
}

void UICollectionBookPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    CollectionStatListView->Init<UIDefaultStatSlot>(this, &UICollectionBookPanel::OnUpdateStat,
                                                    &UICollectionBookPanel::OnGetStatCount);
}

// The stats are stored before the refresh because the list reads its count and rows back from
// sortedStatList; refreshing first would draw the old ones.
void UICollectionBookPanel::ShowLists(std::vector<StatData> stats, bool reset) {
    sortedStatList = std::move(stats);
    CollectionStatListView->Refresh(reset);
    SlotListView->Refresh(reset);
    EmptyStatText->SetActive(sortedStatList.empty());
}

// GetItem may give null for an index that has no card at the moment, and then nothing flashes.
void UICollectionBookPanel::FlashEntry(int index) const {
    if (UICollectionEntrySlot* card = SlotListView->GetItem<UICollectionEntrySlot>(index)) {
        card->ShowFx();
    }
}

void UICollectionBookPanel::OnUpdateStat(int index, UIDefaultStatSlot& row) {
    const StatData& stat = sortedStatList[index];
    row.SetUI(CommonUI::GetStatValueText(stat.Type, stat.Value));
}

void UICollectionBookPanel::OnOpen() {
    OnMaximize();
}

void UICollectionBookPanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(topBar);
    }
}

void UICollectionBookPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UICollectionBookPanel::OnClose() {
    OnMinimize();
}

}  // namespace ember
