/*
 * Lists each promotion in the model's table as a row: up to two materials, a plus mark between
 * them and the result. The data is read straight from BeastDemonPromoteCaches on each draw, with
 * no copy kept here, so the row count and the row contents come from the same list. Open sets up
 * the scroll list once, pushes the popup and refreshes.
 */
#include "screens/beast_demon/UIBeastDemonCombineTreeLIstPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "screens/beast_demon/BeastDemonMaterials.h"
#include "screens/soul/CompanionSlotViews.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The table's rows show a count only for a material taken more than once.
constexpr int SHOWN_COUNT_FROM = 2;
constexpr TextId COUNT_TEXT{12260};

using Player::BeastDemon;
using Player::BeastDemonPromoteCache;

}  // namespace

REGISTER_COMPONENT(ViewBeastDemonCombineTreeListSlot);
REGISTER_COMPONENT(UIBeastDemonCombineTreeLIstPopup);

void ViewBeastDemonCombineTreeListSlot::Bind(Bindings& b) {
    b("ViewBeastDemonSlotLeft", ViewBeastDemonSlotLeft);
    b("ViewBeastDemonSlotRight", ViewBeastDemonSlotRight);
    b("ViewBeastDemonSlotResult", ViewBeastDemonSlotResult);
    b("_plusMark", _plusMark);
}

ViewBeastDemonCombineTreeListSlot& ViewBeastDemonCombineTreeListSlot::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

// The combination table

void UIBeastDemonCombineTreeLIstPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_listView", _listView);
}

// Ties the list to its callbacks a single time. Refresh may only come after this, which is why
// Open calls it first.
void UIBeastDemonCombineTreeLIstPopup::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _listView->Init<ViewBeastDemonCombineTreeListSlot>(
        this, &UIBeastDemonCombineTreeLIstPopup::OnUpdateBeastDemonList,
        &UIBeastDemonCombineTreeLIstPopup::OnGetBeastDemonCount);
    _listView->Refresh(true);
}

void UIBeastDemonCombineTreeLIstPopup::Open() {
    Init();
    UIPanelStackManager::Instance().PushPanel(this);
    SetUI();
}

void UIBeastDemonCombineTreeLIstPopup::RefreshUI(bool reset) {
    _listView->Refresh(reset);
}

int UIBeastDemonCombineTreeLIstPopup::OnGetBeastDemonCount() const {
    return static_cast<int>(BeastDemon::BeastDemonPromoteCaches->size());
}

// Draws the row at that index. The material lists are parallel: entry 0 is the left side and entry
// 1 the right.
void UIBeastDemonCombineTreeLIstPopup::OnUpdateBeastDemonList(int index,
                                                              ViewBeastDemonCombineTreeListSlot& row) {
    const BeastDemonPromoteCache& promotion =
        *BeastDemon::BeastDemonPromoteCaches->at(static_cast<size_t>(index));
    const std::vector<int>& amounts = promotion.PromotionMaterialAmounts();
    const std::vector<int>& stars = promotion.PromotionMaterialStarGrades();
    const std::vector<int>& grades = promotion.PromotionMaterialGrades();
    const std::vector<Ref<ViewBeastDemonSlot>> sides{row.ViewBeastDemonSlotLeft, row.ViewBeastDemonSlotRight};
    // An entry counts only if amount, star grade and grade are all there, so the shortest list
    // decides. Sizes 2, 2 and 1 leave a single usable entry, and the right side is hidden.
    const size_t entries = std::min({amounts.size(), stars.size(), grades.size()});
    for (size_t entry = 0; entry < sides.size(); ++entry) {
        ViewBeastDemonSlot& view = *sides[entry];
        // A row with fewer material entries leaves that side empty.
        if (entry >= entries) {
            view.SetActive(false);
            continue;
        }
        BeastDemonMaterials::DrawEmpty(view, grades[entry], stars[entry]);
        // The count is written in both cases, so a number from an earlier draw is cleared. Amounts
        // 1 and 2 leave the left side blank and put 2 on the right.
        view.SetTextCount(amounts[entry] >= SHOWN_COUNT_FROM ? Localization::Dev(COUNT_TEXT, amounts[entry])
                                                             : "");
    }
    // Needs both sides filled; with one entry there is nothing to join.
    row._plusMark->SetActive(entries >= sides.size());
    BeastDemonMaterials::DrawEmpty(*row.ViewBeastDemonSlotResult, promotion.Grade(), promotion.StarGrade());
    row.SetActive(true);
}

}  // namespace ember
