/*
 * Lists the summon chances grouped by kind and grade, one list row per group with its title,
 * summed chance and beast demons. The first opening sorts the static summon rows into groups and
 * starts the list view; later openings reuse them and only refresh. A list index is turned into a
 * kind and grade by GroupOf, on which both the chance text and the row drawing rely, with complete
 * beast demons ahead of pieces.
 */
#include "screens/beast_demon/UIBeastDemonSummonChancePopup.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "screens/soul/CompanionSlotViews.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/GradeColors.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using Player::BeastDemon;
using Kind = vantel::beastDemonType;

/// Group titles by grade from 1.
constexpr TextId COMPLETE_TITLES[] = {TextId{31900}, TextId{31899}, TextId{31898},
                                      TextId{31897}, TextId{31896}, TextId{31895}};
constexpr TextId PIECE_TITLES[] = {TextId{31906}, TextId{31905}, TextId{31904},
                                   TextId{31903}, TextId{31902}, TextId{31901}};

/// The grade's title; a grade beyond the titles takes the nearest one.
std::string TitleOf(Kind kind, int grade) {
    // Both title arrays must have the same length: with different lengths the two sides decay to
    // pointers and std::size below no longer compiles.
    const auto& titles = kind == Kind::Piece ? PIECE_TITLES : COMPLETE_TITLES;
    const int last = static_cast<int>(std::size(titles)) - 1;
    // Grade 1 takes index 0 and grade 6 index 5; grade 9 would also take 5, and grade 0 would take
    // 0.
    return Localization::Dev(titles[std::clamp(grade - 1, 0, last)]);
}

}  // namespace

REGISTER_COMPONENT(ViewBeastDemonSummonChanceSlot);
REGISTER_COMPONENT(UIBeastDemonSummonChancePopup);

void ViewBeastDemonSummonChanceSlot::Bind(Bindings& b) {
    b("_textChance", _textChance);
    b("ViewBeastDemonSlots", ViewBeastDemonSlots);
}

ViewBeastDemonSummonChanceSlot& ViewBeastDemonSummonChanceSlot::SetText(const std::string& chance) {
    // Returns the slot itself, so calls can be chained.
    _textChance->SetText(chance);
    return *this;
}

ViewBeastDemonSummonChanceSlot& ViewBeastDemonSummonChanceSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void UIBeastDemonSummonChancePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_listView", _listView);
}

void UIBeastDemonSummonChancePopup::Open() {
    // The groups come first, as this also gives the list view the callbacks that the refresh below
    // needs.
    BuildGroups();
    UIPanelStackManager::Instance().PushPanel(this);
    RefreshUI(false);
}

void UIBeastDemonSummonChancePopup::SetUI() {
    RefreshUI(false);
}

// The argument is not used: the groups do not change, so a refresh only draws the rows again.
void UIBeastDemonSummonChancePopup::RefreshUI(bool) {
    _listView->Refresh(false);
}

// The groups are the rows' for the life of the popup, as the chances are fixed while the game runs.
void UIBeastDemonSummonChancePopup::BuildGroups() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    for (const vantel::BeastDemonSummonData& row :
         vantel::VantelStaticData::Get().Shared().beastDemonSummonData) {
        // A row whose beast demon is locked or gone is no chance the player has.
        const auto* cache = BeastDemon::BeastDemonIdMap->Find(row.beastDemonId);
        if (!cache) {
            continue;
        }
        const Kind kind = (*cache)->BeastDemonType();
        const int grade = (*cache)->Grade();
        std::map<int, SummonRows>& grades = _summonChanceDataMap[kind];
        // Notes each grade once per kind. This test must stay ahead of the insertion below, which
        // creates the grade's entry.
        if (!grades.contains(grade)) {
            (kind == Kind::Piece ? _pieceSortList : _completeItemList).push_back(grade);
        }
        // Stores a pointer into the static data, not a copy, so that table must stay in place as
        // long as the popup uses its groups.
        grades[grade].push_back(&row);
    }
    // Highest grade first: 3, 5, 4 becomes 5, 4, 3. The list view is started only after this, as
    // its rows are found by position.
    std::ranges::sort(_completeItemList, std::greater{});
    std::ranges::sort(_pieceSortList, std::greater{});
    _listView->Init<ViewBeastDemonSummonChanceSlot>(this, &UIBeastDemonSummonChancePopup::OnUpdateRow,
                                                    &UIBeastDemonSummonChancePopup::RowCount);
    _listView->Refresh(true);
}

std::pair<Kind, int> UIBeastDemonSummonChancePopup::GroupOf(int index) const {
    const int complete = static_cast<int>(_completeItemList.size());
    // With complete grades {5, 4} and piece grades {5, 4, 3}, index 1 is complete grade 4 and
    // index 2 is piece grade 5. An index past both lists makes at() throw.
    if (index < complete) {
        return {Kind::CompleteItem, _completeItemList.at(static_cast<size_t>(index))};
    }
    return {Kind::Piece, _pieceSortList.at(static_cast<size_t>(index - complete))};
}

std::string UIBeastDemonSummonChancePopup::ChanceText(int index) const {
    const auto [kind, grade] = GroupOf(index);
    float total = 0;
    for (const vantel::BeastDemonSummonData* row : _summonChanceDataMap.at(kind).at(grade)) {
        // Rates are added as they stand and shown as percent without scaling: 0.5 and 0.25 give
        // 0.75%.
        total += row->rate;
    }
    return Format("{0} : {1}%", TitleOf(kind, grade), total);
}

void UIBeastDemonSummonChancePopup::OnUpdateRow(int index, ViewBeastDemonSummonChanceSlot& row) {
    const auto [kind, grade] = GroupOf(index);
    const SummonRows& rows = _summonChanceDataMap.at(kind).at(grade);
    row.SetText(ChanceText(index));
    // List rows are reused, so every slot is hidden first; otherwise a group of 3 drawn over one
    // of 5 would keep two of the old beast demons.
    for (const Ref<ViewBeastDemonSlot>& view : row.ViewBeastDemonSlots) {
        view->SetActive(false);
    }
    // Stops at the shorter of the two, as the row has a fixed set of slot views.
    for (size_t j = 0; j < rows.size() && j < row.ViewBeastDemonSlots.size(); ++j) {
        // BuildGroups kept only rows whose id it found in the model, so the ids looked up here
        // were known when the groups were built.
        const Player::BeastDemonCache& cache = BeastDemon::GetBeastDemonCache(rows[j]->beastDemonId);
        ViewBeastDemonSlot& view = *row.ViewBeastDemonSlots[j];
        view.SetTextCount("")
            .SetActiveEquip(false)
            .SetStarGrade(cache.StarGrade())
            .SetTextName(cache.Name())
            .SetActivePieceIcon(kind == Kind::Piece)
            .SetActive(true);
        view.RedDot->Show(false);
        CommonUI::SetGradeColor(&*view.ImageGrade, cache.Grade());
        view.ImageIcon->SetSprite(
            ResourceManager::GetSprite(ResourceType::ATLAS_BEASTDEMON, cache.ResName()));
    }
    row.SetActive(true);
}

}  // namespace ember
