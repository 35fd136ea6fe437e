/*
 * Works out which grade promotions the player's free beast demons allow together and sends them to
 * the server as one bulk request. RefreshUI gathers the free ones, has BuildSets turn them into
 * sets, and draws one list row for each set. After a confirmation CombineRoutine sends those sets,
 * closes the popup, shows what was made and brings the promote panel up to date. The list and the
 * request share _bulkPromoteMaterials, so what the player sees is what gets sent.
 */
#include "screens/beast_demon/UIBeastDemonCombineAllPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "screens/beast_demon/BeastDemonMaterials.h"
#include "screens/beast_demon/UIBeastDemonPromotePanel.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/soul/CompanionSlotViews.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/values/DropItemData.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId NOTHING_TO_COMBINE_TEXT{31772};
constexpr TextId COMBINE_CONFIRM_TEXT{31909};
constexpr TextId RESULT_TITLE_TEXT{9481};
constexpr TextId RESULT_DESC_TEXT{31913};
constexpr float RESULT_DELAY_SECONDS = 0.1f;

using Player::BeastDemon;
using Player::BeastDemonCache;
using Player::BeastDemonPromoteCache;

// One place in a promotion that a single beast demon has to fill, with the exact grade and star
// grade it asks for. EMPTY in pkId marks it as still open.
struct Slot {
    int grade = 0;
    int starGrade = 0;
    int pkId = BeastDemonMaterialSlots::EMPTY;
};

// Spreads each material entry into single slots, in table order. Amounts 1 and 2 give three slots,
// the first from entry 0 and two from entry 1. The three lists are parallel, so reading stops at
// the shortest. The order matters, as BuildSets treats the first slot apart from the rest.
std::vector<Slot> SlotsOf(const BeastDemonPromoteCache& row) {
    std::vector<Slot> slots;
    const std::vector<int>& amounts = row.PromotionMaterialAmounts();
    const std::vector<int>& stars = row.PromotionMaterialStarGrades();
    const std::vector<int>& grades = row.PromotionMaterialGrades();
    for (size_t i = 0; i < amounts.size() && i < stars.size() && i < grades.size(); ++i) {
        for (int k = 0; k < amounts[i]; ++k) {
            slots.push_back({.grade = grades[i], .starGrade = stars[i]});
        }
    }
    return slots;
}

/// Fills the slots from the candidates in order; true when every slot holds one.
bool FillSlots(std::vector<Slot>& slots, const std::vector<std::shared_ptr<BeastDemonCache>>& candidates) {
    for (const std::shared_ptr<BeastDemonCache>& cache : candidates) {
        // A pkId that already sits in a slot is passed over, so a candidate listed twice cannot
        // fill two places.
        const auto taken = std::ranges::find(slots, cache->PkId(), &Slot::pkId);
        if (taken != slots.end()) {
            continue;
        }
        // Grade and star grade must match exactly; a higher beast demon does not stand in for a
        // lower one. The first open slot that fits is taken, and a candidate that fits none is
        // left alone.
        const auto free = std::ranges::find_if(slots, [&](const Slot& slot) {
            return slot.pkId == BeastDemonMaterialSlots::EMPTY && slot.starGrade == cache->StarGrade() &&
                   slot.grade == cache->Grade();
        });
        if (free != slots.end()) {
            free->pkId = cache->PkId();
        }
    }
    return std::ranges::none_of(slots,
                                [](const Slot& slot) { return slot.pkId == BeastDemonMaterialSlots::EMPTY; });
}

// Searches by the id field, not by position, and gives null when no row has that id.
const vantel::BeastDemonPromoteData* PromoteRowOf(int id) {
    return vantel::VantelStaticData::Get().Shared().beastDemonPromoteData.Find(
        &vantel::BeastDemonPromoteData::id, id);
}

}  // namespace

REGISTER_COMPONENT(ViewBeastDemonCombineListSlot);
REGISTER_COMPONENT(UIBeastDemonCombineAllPopup);

void ViewBeastDemonCombineListSlot::Bind(Bindings& b) {
    b("ViewBeastDemonSlotMaterials", ViewBeastDemonSlotMaterials);
    b("ViewBeastDemonSlotResult", ViewBeastDemonSlotResult);
}

ViewBeastDemonCombineListSlot& ViewBeastDemonCombineListSlot::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

// The sets

namespace BeastDemonCombine {

// Greedy: each row in turn makes as many sets as it can from what earlier rows left over. If a row
// needs three beast demons of one grade and star grade and seven are free, it makes two sets and
// leaves one for the rows after it.
std::vector<vantel::PromoteMaterialData> BuildSets(
    const std::vector<std::shared_ptr<BeastDemonPromoteCache>>& rows,
    const std::vector<std::shared_ptr<BeastDemonCache>>& candidates) {
    std::vector<vantel::PromoteMaterialData> sets;
    std::vector<std::shared_ptr<BeastDemonCache>> left = candidates;
    for (const std::shared_ptr<BeastDemonPromoteCache>& row : rows) {
        if (row->PromoteType() != vantel::PromoteType::Grade) {
            continue;
        }
        std::vector<Slot> slots = SlotsOf(*row);
        // The empty test is needed for the loop to end, because FillSlots reports an empty list as
        // filled. With slots present, each round takes its beast demons out of left, so the
        // candidates run out at some point. A partly filled attempt is thrown away with the row's
        // slots and uses up nothing.
        while (!slots.empty() && FillSlots(slots, left)) {
            std::vector<int> rest;
            for (size_t k = 1; k < slots.size(); ++k) {
                rest.push_back(slots[k].pkId);
            }
            // The first slot goes into a list of its own and the others into a second one. Slots
            // holding 11, 12 and 13 become {11} and {12, 13}; a single slot leaves the second list
            // empty.
            sets.emplace_back(row->Id(), std::vector<std::vector<int>>{{slots.front().pkId}, rest});
            std::erase_if(left, [&](const std::shared_ptr<BeastDemonCache>& cache) {
                return std::ranges::find(slots, cache->PkId(), &Slot::pkId) != slots.end();
            });
            // The slots are reused for the next set of this row, so they must be open again before
            // FillSlots runs.
            for (Slot& slot : slots) {
                slot.pkId = BeastDemonMaterialSlots::EMPTY;
            }
        }
    }
    // Sorting comes after building, so it changes the order of display and sending but not which
    // row had first pick. Sets of the same row keep the order they were made in.
    std::ranges::stable_sort(sets, std::greater{}, &vantel::PromoteMaterialData::promoteDataId);
    return sets;
}

}  // namespace BeastDemonCombine

// Combine all

void UIBeastDemonCombineAllPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_listView", _listView);
    b("_goEmpty", _goEmpty);
    b.Handler("OnClickCombine", &UIBeastDemonCombineAllPopup::OnClickCombine);
}

void UIBeastDemonCombineAllPopup::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _listView->Init<ViewBeastDemonCombineListSlot>(this, &UIBeastDemonCombineAllPopup::OnUpdateBeastDemonList,
                                                   &UIBeastDemonCombineAllPopup::OnGetBeastDemonCount);
    _listView->Refresh(true);
}

void UIBeastDemonCombineAllPopup::Open() {
    Init();
    UIPanelStackManager::Instance().PushPanel(this);
    RefreshUI(false);
}

// The sets are rebuilt before the list refreshes, since the count and draw callbacks read them.
// The argument is ignored: the refresh is made with false either way.
void UIBeastDemonCombineAllPopup::RefreshUI(bool) {
    SetCombineListData();
    _goEmpty->SetActive(_bulkPromoteMaterials.empty());
    _listView->Refresh(false);
}

// May come before the popup was first opened, when the list has no callbacks yet, hence the test.
void UIBeastDemonCombineAllPopup::Redraw() {
    if (_isInitialized) {
        RefreshUI(false);
    }
}

// Candidates keep the order of the owned list, and that order decides which of several equal beast
// demons is spent first.
void UIBeastDemonCombineAllPopup::SetCombineListData() {
    BeastDemonMaterials::CacheList candidates;
    // A worn beast demon or one of a preset is never offered: spending it would leave them naming nothing.
    for (const std::shared_ptr<BeastDemonCache>& cache : *BeastDemon::ObtainBeastDemons) {
        if (BeastDemonMaterials::IsFree(*cache)) {
            candidates.push_back(cache);
        }
    }
    _bulkPromoteMaterials = BeastDemonCombine::BuildSets(*BeastDemon::BeastDemonPromoteCaches, candidates);
}

void UIBeastDemonCombineAllPopup::OnUpdateBeastDemonList(int index, ViewBeastDemonCombineListSlot& row) {
    const vantel::PromoteMaterialData& set = _bulkPromoteMaterials.at(static_cast<size_t>(index));
    if (const vantel::BeastDemonPromoteData* promotion = PromoteRowOf(set.promoteDataId)) {
        BeastDemonMaterials::DrawEmpty(*row.ViewBeastDemonSlotResult, promotion->grade, promotion->starGrade);
    }
    // The views may still show a longer set, so they are all hidden before this one is drawn.
    for (const Ref<ViewBeastDemonSlot>& view : row.ViewBeastDemonSlotMaterials) {
        view->SetActive(false);
    }
    size_t shown = 0;
    for (const std::vector<int>& list : set.materialPkIdList) {
        for (const int pkId : list) {
            const auto* owned = BeastDemon::ObtainBeastDemonPkIdMap->Find(pkId);
            // A beast demon no longer owned is skipped without leaving a gap, as shown moves on
            // only when one is drawn. Materials beyond the views the row has are not drawn, though
            // they stay in the set.
            if (!owned || shown >= row.ViewBeastDemonSlotMaterials.size()) {
                continue;
            }
            ViewBeastDemonSlot& view = *row.ViewBeastDemonSlotMaterials[shown++];
            BeastDemonMaterials::DrawEmpty(view, (*owned)->Grade(), (*owned)->StarGrade());
            BeastDemonMaterials::DrawIcon(view, pkId);
        }
    }
    row.SetActive(true);
}

void UIBeastDemonCombineAllPopup::OnClickCombine() {
    if (_bulkPromoteMaterials.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_COMBINE_TEXT);
        return;
    }
    // The handler reads _bulkPromoteMaterials when the button is pressed, not when the popup is
    // made, so a redraw in between is taken into account.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(COMBINE_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = [this] { Task<> combine = CombineRoutine(_bulkPromoteMaterials); }});
}

// Takes the sets by value, so the coroutine owns its copy and a rebuild of _bulkPromoteMaterials
// during the wait cannot change the request.
Task<> UIBeastDemonCombineAllPopup::CombineRoutine(std::vector<vantel::PromoteMaterialData> sets) {
    const InputLock lock(true);
    const vantel::ResponseBulkPromoteBeastDemon res =
        co_await BeastDemon::AsyncBulkPromoteBeastDemonGrade(std::move(sets));
    // Runs whether or not the promotion succeeded, and before the result popup is pushed, so that
    // the back step concerns this popup and not the result.
    OnBackBtnClick();
    Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    if (res.IsSuccess() && result) {
        std::vector<DropItemData> made;
        for (const vantel::BeastDemonDto& beastDemon : res.resultBeastDemons) {
            // Each beast demon made is an entry of its own with count 1, so two of the same kind
            // show as two items.
            made.emplace_back(beastDemon.beastDemonId, 1, MailType::BeastDemon, 0);
        }
        UIPanelStackManager::Instance().PushPanel(&*result);
        result->SetItemUI(made, Localization::Dev(RESULT_TITLE_TEXT), Localization::Dev(RESULT_DESC_TEXT),
                          RESULT_DELAY_SECONDS, true, true);
    }
    // Choosing the current tab again makes the promote panel draw from the changed stock. This too
    // happens after a failure.
    if (Ref<UIBeastDemonPromotePanel> panel = UIManagedPanel::Get<UIBeastDemonPromotePanel>()) {
        panel->OnTabBtnClick(static_cast<int>(panel->CurTabType()));
    }
}

}  // namespace ember
