/*
 * Keeps the material places of a promotion and draws them, along with the companions that may fill
 * them. Build lays out the places from a promotion row, Toggle puts a companion in or takes it
 * out, and Draw shows the result. Three parallel lists describe the places: the chosen id or
 * EMPTY, the star grade wanted and the grade wanted, so an index means the same place in all of
 * them.
 */
#include "screens/beast_demon/BeastDemonMaterials.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "screens/soul/CompanionSlotViews.h"
#include "tables/wording/GradeColors.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId NO_SLOT_OF_STAR_TEXT{31771};
constexpr TextId SLOTS_FULL_TEXT{31872};

using Player::BeastDemon;
using Player::BeastDemonCache;

}  // namespace

// The three lists are emptied together, as Draw and Fill index them by the length of the first.
void BeastDemonMaterialSlots::Clear() {
    _selectBeastDemons.clear();
    _selectStarGrades.clear();
    _selectGrades.clear();
}

void BeastDemonMaterialSlots::Build(const Player::BeastDemonPromoteCache& row, size_t firstEntry) {
    Clear();
    const std::vector<int>& amounts = row.PromotionMaterialAmounts();
    const std::vector<int>& stars = row.PromotionMaterialStarGrades();
    const std::vector<int>& grades = row.PromotionMaterialGrades();
    // Amounts {2, 1} with stars {5, 4} give three places wanting stars 5, 5 and 4; starting from
    // entry 1 leaves only the last. Entries beyond the shortest list are ignored.
    for (size_t i = firstEntry; i < amounts.size() && i < stars.size() && i < grades.size(); ++i) {
        for (int k = 0; k < amounts[i]; ++k) {
            _selectBeastDemons.push_back(EMPTY);
            _selectStarGrades.push_back(stars[i]);
            _selectGrades.push_back(grades[i]);
        }
    }
}

void BeastDemonMaterialSlots::Draw(const std::vector<Ref<ViewBeastDemonSlot>>& views) const {
    // Hiding all views first leaves those beyond the last place hidden; places beyond the last
    // view are not drawn.
    for (const Ref<ViewBeastDemonSlot>& view : views) {
        view->SetActive(false);
    }
    for (size_t k = 0; k < _selectBeastDemons.size() && k < views.size(); ++k) {
        ViewBeastDemonSlot& view = *views[k];
        // The empty look comes first because it sets the grade colour and stars, which DrawIcon
        // does not touch. A chosen id that is no longer owned therefore stays drawn as an empty
        // place.
        BeastDemonMaterials::DrawEmpty(view, _selectGrades[k], _selectStarGrades[k]);
        view.SetTextEffect(false);
        if (_selectBeastDemons[k] != EMPTY) {
            BeastDemonMaterials::DrawIcon(view, _selectBeastDemons[k]);
        }
    }
}

void BeastDemonMaterialSlots::Toggle(int pkId, int starGrade) {
    const auto chosen = std::ranges::find(_selectBeastDemons, pkId);
    // Taking a companion out marks its place EMPTY and does not erase it, so the later places keep
    // their star grades and grades.
    if (chosen != _selectBeastDemons.end()) {
        *chosen = EMPTY;
        return;
    }
    if (!Fill(pkId, starGrade)) {
        // With a place still open, the star grade is what did not fit; otherwise all places are
        // taken.
        UINoticeManager::ShowDefaultNotice(HasEmpty() ? NO_SLOT_OF_STAR_TEXT : SLOTS_FULL_TEXT);
    }
}

// Takes the first open place of that star grade. The companion's grade is not compared here, so
// the caller must offer suitable candidates, such as those from FreeOfGrade.
bool BeastDemonMaterialSlots::Fill(int pkId, int starGrade) {
    for (size_t k = 0; k < _selectBeastDemons.size(); ++k) {
        if (_selectBeastDemons[k] == EMPTY && _selectStarGrades[k] == starGrade) {
            _selectBeastDemons[k] = pkId;
            return true;
        }
    }
    return false;
}

bool BeastDemonMaterialSlots::Contains(int pkId) const {
    return std::ranges::find(_selectBeastDemons, pkId) != _selectBeastDemons.end();
}

// Before Build there are no places, so this is false.
bool BeastDemonMaterialSlots::HasEmpty() const {
    return Contains(EMPTY);
}

// Filled places count too: this tells whether the promotion asks for the star grade, not whether
// room is left.
bool BeastDemonMaterialSlots::WantsStarGrade(int starGrade) const {
    return std::ranges::find(_selectStarGrades, starGrade) != _selectStarGrades.end();
}

namespace BeastDemonMaterials {

// A companion still in pieces, equipped or kept in a preset cannot be used as material.
bool IsFree(const BeastDemonCache& cache) {
    return cache.IsOpen() && cache.IsComplete() && !cache.IsEquip() && !cache.IsPresetEquip();
}

CacheList FreeOfGrade(int grade) {
    CacheList free;
    for (const std::shared_ptr<BeastDemonCache>& cache : *BeastDemon::ObtainBeastDemons) {
        if (cache->Grade() == grade && IsFree(*cache)) {
            free.push_back(cache);
        }
    }
    return free;
}

// Sets both the on and off states, so a reused view keeps nothing from its last companion. An
// incomplete one shows the lock and the gauge.
void DrawCandidate(ViewBeastDemonSlot& view, const BeastDemonCache& cache, bool selected) {
    CommonUI::SetGradeColor(&*view.ImageGrade, cache.Grade());
    view.ImageIcon->SetSprite(ResourceManager::GetSprite(ResourceType::ATLAS_BEASTDEMON, cache.ResName()));
    const bool isPiece = !cache.IsComplete();
    view.SetStarGrade(-1)
        .SetStarGrade(cache.StarGrade())
        .SetTextName(cache.Name())
        .SetTextCount("")
        .SetActiveEquip(cache.IsEquip())
        .SetActiveLock(isPiece)
        .SetActiveGauge(isPiece)
        .SetActiveEmptyIcon(false)
        .SetActiveIcon(true)
        .SetActiveSelect(selected)
        .SetTextEffect(false)
        .SetActive(true);
    view.RedDot->Show(false);
}

void DrawEmpty(ViewBeastDemonSlot& view, int grade, int starGrade) {
    CommonUI::SetGradeColor(&*view.ImageGrade, grade);
    view.SetStarGrade(-1)
        .SetActiveEmptyIcon(true)
        .SetActiveIcon(false)
        .SetStarGrade(starGrade)
        .SetTextName("")
        .SetTextCount("")
        .SetActiveEquip(false)
        .SetActiveLock(false)
        .SetActiveGauge(false)
        .SetActiveSelect(false)
        .SetActive(true);
    view.RedDot->Show(false);
}

void DrawIcon(ViewBeastDemonSlot& view, int pkId) {
    // Find gives a pointer to the stored shared pointer, hence the double dereference below; an
    // unknown id leaves the view unchanged.
    const auto* owned = BeastDemon::ObtainBeastDemonPkIdMap->Find(pkId);
    if (!owned) {
        return;
    }
    view.ImageIcon->SetSprite(
        ResourceManager::GetSprite(ResourceType::ATLAS_BEASTDEMON, (*owned)->ResName()));
    view.SetActiveEmptyIcon(false).SetActiveIcon(true);
}

}  // namespace BeastDemonMaterials

}  // namespace ember
