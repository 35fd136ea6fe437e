/*
 * Runs a star promotion for one owned beast demon, from the choice of materials to the result
 * popup. Open takes the owned record and refuses one without a further step; RefreshUI builds the
 * material slots from the next step and lists the free beast demons they accept. Clicking a
 * candidate toggles it and redraws, and OnClickPromote hands copies of the choice to
 * PromoteRoutine. After the server's answer the routine reads the record again and either closes
 * the popups or opens them anew on it.
 */
#include "screens/beast_demon/UIBeastDemonInfoPromotePopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "screens/beast_demon/BeastDemonNeighbours.h"
#include "screens/beast_demon/UIBeastDemonInfoPopup.h"
#include "screens/beast_demon/UIBulkBeastDemonResultPopup.h"
#include "screens/soul/CompanionSlotViews.h"
#include "tables/wording/GradeColors.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId AT_HIGHEST_STAR_TEXT{31795};
constexpr TextId EMPTY_SLOT_TEXT{31870};
constexpr TextId LEGENDARY_CONFIRM_TEXT{31908};
constexpr int CONFIRMED_GRADE = 5;
constexpr int CONFIRMED_STAR_GRADE = 0;
/// Entry 0 of a star promotion is the beast demon being promoted.
constexpr size_t FIRST_MATERIAL_ENTRY = 1;

using Player::BeastDemon;
using Player::BeastDemonCache;
using Player::BeastDemonPromoteCache;

// The comparison includes the grade itself, so star grade 0 lights one star and star grade 2
// lights three.
void ShowStars(const std::vector<Ref<Node>>& stars, int starGrade) {
    for (size_t i = 0; i < stars.size(); ++i) {
        stars[i]->SetActive(static_cast<int>(i) <= starGrade);
    }
}

}  // namespace

REGISTER_COMPONENT(UIBeastDemonInfoPromotePopup);

bool HasBeastDemonInfoPromote() {
    return true;
}

void OpenBeastDemonInfoPromotePopup(Player::BeastDemonCache& cache) {
    if (Ref<UIBeastDemonInfoPromotePopup> popup = UIManagedPanel::Get<UIBeastDemonInfoPromotePopup>()) {
        popup->Open(cache);
    }
}

void UIBeastDemonInfoPromotePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_mainSlot", _mainSlot);
    b("_leftStars", _leftStars);
    b("_rightStars", _rightStars);
    b("_materialSlots", _materialSlots);
    b("_listView", _listView);
    b("_goEmpty", _goEmpty);
    b("_textTitle", _textTitle);
    b.Handler("OnClickPromote", &UIBeastDemonInfoPromotePopup::OnClickPromote);
}

// Null rows are ruled out first, as the star grades are read through both pointers. One row on
// both sides is the clamped top step from StepsAt.
bool UIBeastDemonInfoPromotePopup::Steps::IsLast() const {
    return !current || !next || current == next || current->StarGrade() == next->StarGrade();
}

// The star grade serves as a position in the rows of _curGrade, clamped at both ends. With four
// rows, star grade 1 gives rows 1 and 2, while star grade 3 gives row 3 twice, which IsLast reads
// as the end.
UIBeastDemonInfoPromotePopup::Steps UIBeastDemonInfoPromotePopup::StepsAt(int starGrade) const {
    const auto* rows = BeastDemon::BeastDemonPromoteByIdMap->Find(_curGrade);
    if (!rows || rows->empty()) {
        return {};
    }
    const int last = static_cast<int>(rows->size()) - 1;
    const auto at = [&](int position) {
        return (*rows)[static_cast<size_t>(std::clamp(position, 0, last))].get();
    };
    return {.current = at(starGrade), .next = at(starGrade + 1)};
}

void UIBeastDemonInfoPromotePopup::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _listView->Init<ViewBeastDemonSlot>(this, &UIBeastDemonInfoPromotePopup::OnUpdateBeastDemonList,
                                        &UIBeastDemonInfoPromotePopup::OnGetBeastDemonCount);
    _listView->Refresh(true);
}

void UIBeastDemonInfoPromotePopup::Open(Player::BeastDemonCache& beastDemonCache) {
    // The popup keeps the model's own record, found by PkId, and not the one passed in. A beast
    // demon that isn't owned finds none and gets the same notice as one at its last step.
    const auto* owned = BeastDemon::ObtainBeastDemonPkIdMap->Find(beastDemonCache.PkId());
    _selectBeastDemonCache = owned ? *owned : nullptr;
    // StepsAt reads this grade, so it must be set before the check below.
    _curGrade = beastDemonCache.Grade();
    if (!_selectBeastDemonCache || StepsAt(beastDemonCache.StarGrade()).IsLast()) {
        UINoticeManager::ShowDefaultNotice(AT_HIGHEST_STAR_TEXT);
        return;
    }
    Init();
    UIPanelStackManager::Instance().PushPanel(this);
    SetUI();
}

void UIBeastDemonInfoPromotePopup::SetUI() {
    _textTitle->SetText(_selectBeastDemonCache->Name());
    RefreshUI(true);
}

// With reset, the chosen materials are dropped and the slots rebuilt for the next step; without
// it, the choice stays. The slots come before the list, which asks them what star grades they
// want.
void UIBeastDemonInfoPromotePopup::RefreshUI(bool reset) {
    const Steps steps = StepsAt(_selectBeastDemonCache->StarGrade());
    if (reset) {
        _slots.Clear();
        if (steps.next) {
            _slots.Build(*steps.next, FIRST_MATERIAL_ENTRY);
        }
    }
    _slots.Draw(_materialSlots);
    _beastDemonCaches.clear();
    for (const std::shared_ptr<BeastDemonCache>& cache : BeastDemonMaterials::FreeOfGrade(_curGrade)) {
        if (cache->PkId() != _selectBeastDemonCache->PkId() && _slots.WantsStarGrade(cache->StarGrade())) {
            _beastDemonCaches.push_back(cache);
        }
    }
    // Highest star grade first; being stable, the sort keeps beast demons of equal star grade in
    // the order FreeOfGrade gave them.
    std::ranges::stable_sort(_beastDemonCaches, std::greater{}, &BeastDemonCache::StarGrade);
    _goEmpty->SetActive(_beastDemonCaches.empty());
    SetBeastDemon(steps);
    _listView->Refresh(false);
}

void UIBeastDemonInfoPromotePopup::Redraw() {
    if (!_selectBeastDemonCache) {
        return;
    }
    // A fetch rebuilds the model's records: the popup follows the same beast demon.
    const auto* fresh = BeastDemon::ObtainBeastDemonPkIdMap->Find(_selectBeastDemonCache->PkId());
    if (fresh) {
        _selectBeastDemonCache = *fresh;
        RefreshUI(false);
    }
}

void UIBeastDemonInfoPromotePopup::SetBeastDemon(const Steps& steps) {
    const BeastDemonCache& cache = *_selectBeastDemonCache;
    ViewBeastDemonSlot& slot = *_mainSlot;
    slot.ImageIcon->SetSprite(ResourceManager::GetSprite(ResourceType::ATLAS_BEASTDEMON, cache.ResName()));
    CommonUI::SetGradeColor(&*slot.ImageGrade, cache.Grade());
    slot.SetActiveEquip(cache.IsEquip()).SetStarGrade(-1).SetStarGrade(cache.StarGrade()).SetActive(true);
    slot.RedDot->Show(false);
    if (!steps.IsLast()) {
        ShowStars(_leftStars, steps.current->StarGrade());
        ShowStars(_rightStars, steps.next->StarGrade());
    }
}

void UIBeastDemonInfoPromotePopup::OnUpdateBeastDemonList(int index, ViewBeastDemonSlot& view) {
    const BeastDemonCache& cache = *_beastDemonCaches.at(static_cast<size_t>(index));
    BeastDemonMaterials::DrawCandidate(view, cache, _slots.Contains(cache.PkId()));
    view.SetOnClickDetail([this, index] { OnClickBeastDemon(index); });
}

void UIBeastDemonInfoPromotePopup::OnClickBeastDemon(int index) {
    const BeastDemonCache& cache = *_beastDemonCaches.at(static_cast<size_t>(index));
    _slots.Toggle(cache.PkId(), cache.StarGrade());
    RefreshUI(false);
}

void UIBeastDemonInfoPromotePopup::OnClickPromote() {
    if (_slots.HasEmpty()) {
        UINoticeManager::ShowDefaultNotice(EMPTY_SLOT_TEXT);
        return;
    }
    const BeastDemonCache& cache = *_selectBeastDemonCache;
    const Steps steps = StepsAt(cache.StarGrade());
    if (steps.IsLast()) {
        UINoticeManager::ShowDefaultNotice(AT_HIGHEST_STAR_TEXT);
        return;
    }
    // Plain values are copied out because the confirm popup and the request both outlast this
    // call, and a fetch in between can replace the record.
    const int pkId = cache.PkId();
    const int starGrade = cache.StarGrade();
    const int id = steps.next->Id();
    std::vector<int> materials = _slots.PkIds();
    // Only the step from grade 5 at star grade 0 waits for the confirm popup, whose handler sends
    // the materials as they were when the button was pressed.
    if (steps.current->Grade() != CONFIRMED_GRADE || steps.current->StarGrade() != CONFIRMED_STAR_GRADE) {
        Task<> promote = PromoteRoutine(pkId, starGrade, id, std::move(materials));
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(LEGENDARY_CONFIRM_TEXT), BtnType::TWO_BTN,
                                              {.onLeftClick = [this, pkId, starGrade, id, materials] {
                                                  Task<> promote =
                                                      PromoteRoutine(pkId, starGrade, id, materials);
                                              }});
}

Task<> UIBeastDemonInfoPromotePopup::PromoteRoutine(int pkId, int starGrade, int promoteDataId,
                                                    std::vector<int> materials) {
    const InputLock lock(true);
    // Entry 0 holds the beast demon itself and entry 1 the materials, in line with
    // FIRST_MATERIAL_ENTRY.
    const vantel::ResponsePromoteBeastDemon res =
        co_await BeastDemon::AsyncPromoteBeastDemonStarGrade(promoteDataId, {{pkId}, std::move(materials)});
    // Worked out from the star grade before the request, and before Open sets _curGrade anew,
    // since the result popup below compares the step that was left with the one reached.
    const Steps before = StepsAt(starGrade);
    Ref<UIBeastDemonInfoPopup> info = UIManagedPanel::Get<UIBeastDemonInfoPopup>();
    const auto* fresh = BeastDemon::ObtainBeastDemonPkIdMap->Find(pkId);
    // Both pointers are also equal when the grade has no rows. With no step to show, or the beast
    // demon gone from the model, both popups close.
    if (before.current == before.next || !fresh) {
        OnBackBtnClick();
        if (info) {
            info->OnBackBtnClick();
        }
    } else {
        // The info popup comes back on the beast demon as the server returned it, and this one above it.
        if (info) {
            info->ReOpen(**fresh);
        }
        Open(**fresh);
    }
    const auto* upgrades = res.resultBeastDemon
                               ? BeastDemon::BeastDemonUpgradeIdMap->Find(res.resultBeastDemon->beastDemonId)
                               : nullptr;
    Ref<UIBulkBeastDemonResultPopup> result = UIManagedPanel::Get<UIBulkBeastDemonResultPopup>();
    // The popups above are brought up to date even when the request failed; the result popup needs
    // success, upgrade rows for the returned beast demon and a real step. From star grade 1 to 2
    // it gets rows 1 and 2, each position held within the rows.
    if (res.IsSuccess() && result && upgrades && !upgrades->empty() && !before.IsLast()) {
        const int last = static_cast<int>(upgrades->size()) - 1;
        const auto at = [&](int position) {
            return (*upgrades)[static_cast<size_t>(std::clamp(position, 0, last))];
        };
        UIPanelStackManager::Instance().PushPanel(&*result);
        result->SetBeastDemonPromoteUI(*at(before.current->StarGrade()), *at(before.next->StarGrade()));
    }
}

}  // namespace ember
