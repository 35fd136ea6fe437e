/*
 * Fills one popup for four outcomes of a beast demon change. The four public fillers go through
 * ShowBeastDemon, which stores the close callback and sets title, name, picture, stars and count;
 * the filler then shows or hides the effect list. Promotion and combination put the number of
 * awakening slots in the first row, and promotion adds effect values from the second row on.
 * Closing by button or back key ends in OnBackBtnClick, which runs the stored callback before the
 * base class handles the back action.
 */
#include "screens/beast_demon/UIBulkBeastDemonResultPopup.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "screens/beast_demon/BeastDemonEffectRows.h"
#include "screens/results/ResultCallbacks.h"
#include "screens/soul/CompanionSlotViews.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/GradeColors.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId PROMOTED_TEXT{22400};
constexpr TextId CRAFTED_TEXT{9481};
constexpr TextId REPLACED_TEXT{31883};
constexpr TextId EQUIP_SLOTS_TEXT{31834};
constexpr const char* COUNT_FORMAT = "N0";

using Player::BeastDemon;

/// The awakening slots that a beast demon of that grade has open at that star grade.
int EquipSlotsAt(const vantel::BeastDemonAwakeningData& row, int starGrade) {
    return static_cast<int>(row.slots.size() + std::ranges::count(row.extraSlotStarGrades, starGrade));
}

// Null when the table has no row for the grade, so the caller must test the result before counting
// slots.
const vantel::BeastDemonAwakeningData* AwakeningRowOf(int grade) {
    return vantel::VantelStaticData::Get().Shared().beastDemonAwakeningData.Find(
        &vantel::BeastDemonAwakeningData::grade, grade);
}

}  // namespace

REGISTER_COMPONENT(UIBulkBeastDemonResultPopup);

void UIBulkBeastDemonResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewBeastDemonSlot", _viewBeastDemonSlot);
    b("_textTitle", _textTitle);
    b("_textName", _textName);
    b("_viewSoulEffectSlots", _viewSoulEffectSlots);
    b("_goEffectList", _goEffectList);
    b.Handler("OnClickClose", &UIBulkBeastDemonResultPopup::OnClickClose);
}

void UIBulkBeastDemonResultPopup::OnOpen() {}

void UIBulkBeastDemonResultPopup::OnClickClose() {
    OnBackBtnClick();
}

// The close button's handler lands here too, so the callback has one place to run from.
void UIBulkBeastDemonResultPopup::OnBackBtnClick() {
    RunCloseCallback(_callback);
    UIManagedPanel::OnBackBtnClick();
}

void UIBulkBeastDemonResultPopup::ShowBeastDemon(const Player::BeastDemonCache& cache, TextId title,
                                                 int starGrade, const std::string& count, Callback callback) {
    // A new fill replaces the stored callback, even with an empty one, so a callback from an
    // earlier fill cannot run when this one is closed.
    _callback = std::move(callback);
    _textTitle->SetText(title);
    _textName->SetText(cache.Name());
    ViewBeastDemonSlot& slot = *_viewBeastDemonSlot;
    CommonUI::SetGradeColor(&*slot.ImageGrade, cache.Grade());
    // The empty icon stands in until the sprite below is set; the two icons are swapped last.
    slot.SetStarGrade(-1).SetActiveEmptyIcon(true).SetActiveIcon(false);
    slot.SetStarGrade(starGrade).SetTextCount(count).SetActive(true);
    slot.RedDot->Show(false);
    slot.ImageIcon->SetSprite(ResourceManager::GetSprite(ResourceType::ATLAS_BEASTDEMON, cache.ResName()));
    slot.SetActiveEmptyIcon(false).SetActiveIcon(true);
}

// Clears the rows that an earlier fill may have turned on. The fillers that show the list call it
// first, since they turn on just the rows they have values for.
void UIBulkBeastDemonResultPopup::HideRows() {
    for (const Ref<ViewSoulEffectSlot>& row : _viewSoulEffectSlots) {
        row->GetNode().SetActive(false);
    }
}

void UIBulkBeastDemonResultPopup::SetBeastDemonPromoteUI(const Player::BeastDemonUpgradeCache& current,
                                                         const Player::BeastDemonUpgradeCache& next,
                                                         Callback callback) {
    const Player::BeastDemonCache& cache = BeastDemon::GetBeastDemonCache(current.BeastDemonId());
    // Name, grade and picture come from the beast demon's own record, but the stars are those
    // after the promotion.
    ShowBeastDemon(cache, PROMOTED_TEXT, next.StarGrade(), "", std::move(callback));
    _goEffectList->SetActive(true);
    HideRows();
    if (_viewSoulEffectSlots.empty()) {
        return;
    }
    // Without an awakening row for its grade it has no slots to count.
    const vantel::BeastDemonAwakeningData* awakening = AwakeningRowOf(cache.Grade());
    const int before = awakening ? EquipSlotsAt(*awakening, current.StarGrade()) : 0;
    const int after = awakening ? EquipSlotsAt(*awakening, next.StarGrade()) : 0;
    // Row 0 is kept for the slot count, even when it reads 0 to 0, so effect k goes to row k + 1.
    ViewSoulEffectSlot& slots = *_viewSoulEffectSlots.front();
    slots.SetUI(Localization::Dev(EQUIP_SLOTS_TEXT), before, after, COUNT_FORMAT);
    slots.GetNode().SetActive(true);

    const std::vector<EffectRow> rows = BeastDemonEffectRows(current, next);
    // Effects beyond the bound rows are dropped. With 4 rows and 5 effects, k runs from 0 to 2 and
    // fills rows 1 to 3; with 2 effects, row 3 stays hidden from HideRows.
    for (size_t k = 0; k < rows.size() && k + 1 < _viewSoulEffectSlots.size(); ++k) {
        const EffectRow& effect = rows[k];
        ViewSoulEffectSlot& row = *_viewSoulEffectSlots[k + 1];
        // A value that rises is shown as a pair, such as 10 and 12; one that stays equal or falls
        // shows just the current value.
        if (effect.current < effect.next) {
            row.SetUI(effect.name, effect.current, effect.next, effect.format);
        } else {
            row.SetUI(effect.name, effect.current, effect.format);
        }
        row.GetNode().SetActive(true);
    }
}

void UIBulkBeastDemonResultPopup::SetBeastDemonPieceCombineUI(const Player::BeastDemonCache& cache, int count,
                                                              Callback callback) {
    ShowBeastDemon(cache, CRAFTED_TEXT, cache.StarGrade(), std::to_string(count), std::move(callback));
    _goEffectList->SetActive(false);
}

// Unlike the promotion filler, this one takes both slot counts from the caller and looks up no
// table. The first row is the one row it shows.
void UIBulkBeastDemonResultPopup::SetBeastDemonCombineUI(const Player::BeastDemonCache& cache,
                                                         int slotsBefore, int slotsAfter, Callback callback) {
    ShowBeastDemon(cache, CRAFTED_TEXT, cache.StarGrade(), "", std::move(callback));
    _goEffectList->SetActive(true);
    HideRows();
    if (_viewSoulEffectSlots.empty()) {
        return;
    }
    ViewSoulEffectSlot& slots = *_viewSoulEffectSlots.front();
    slots.SetUI(Localization::Dev(EQUIP_SLOTS_TEXT), slotsBefore, slotsAfter, COUNT_FORMAT);
    slots.GetNode().SetActive(true);
}

void UIBulkBeastDemonResultPopup::SetBeastDemonReplaceUI(const Player::BeastDemonCache& cache,
                                                         Callback callback) {
    ShowBeastDemon(cache, REPLACED_TEXT, cache.StarGrade(), "", std::move(callback));
    _goEffectList->SetActive(false);
}

}  // namespace ember
