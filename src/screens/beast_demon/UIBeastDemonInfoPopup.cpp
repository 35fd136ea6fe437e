/*
 * Shows one beast demon in detail, owned or just as a kind: its effects, skill, orbs and
 * awakening, with buttons to wear it or go on to other screens. The popup keeps only id and pkId
 * keys for it and for the list it can page through, and Current looks up the live object each time
 * it is needed. Open, ReOpen and Browse set the key and the index, then RefreshUI drops list
 * entries that no longer exist and draws everything from what Current returns. The wear and
 * take-off actions ask the server and then refresh the carriage panel.
 */
#include "screens/beast_demon/UIBeastDemonInfoPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/orbs/Orb.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/CompanionScreens.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "screens/beast_demon/BeastDemonEffectRows.h"
#include "screens/beast_demon/BeastDemonNeighbours.h"
#include "screens/beast_demon/ViewBeastDemonAwakeningEffectSlot.h"
#include "screens/carriage/UICarriagePanel.h"
#include "screens/orbs/OrbSockets.h"
#include "screens/orbs/ViewOrbSetIcon.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "screens/soul/CompanionSkillTexts.h"
#include "screens/soul/CompanionSlotViews.h"
#include "screens/soul/DemonPowerInfoPopup.h"
#include "screens/soul/SoulNeighbours.h"
#include "tables/types/StatType.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId FIRST_IN_LIST_TEXT{31876};
constexpr TextId LAST_IN_LIST_TEXT{31877};
constexpr TextId NO_SKILL_TEXT{12771};
constexpr TextId TAKE_OFF_TEXT{8187};
constexpr TextId WEAR_TEXT{8188};
constexpr TextId ALREADY_WORN_TEXT{12753};
constexpr TextId WORN_TEXT{12754};
constexpr TextId NOT_WORN_TEXT{12755};
constexpr TextId TAKEN_OFF_TEXT{12756};
constexpr TextId OPENS_AT_STARS_TEXT{31737};

using Player::BeastDemon;
using Player::BeastDemonCache;
using Player::OrbEquipType;

}  // namespace

REGISTER_COMPONENT(UIBeastDemonInfoPopup);

// The way in for other screens. If the popup cannot be had, the call does nothing.
void CompanionScreens::OpenBeastDemonInfoPopup(BeastDemonCache& cache, bool hasBeastDemon,
                                               std::optional<int> index,
                                               const CacheList<BeastDemonCache>& beastDemonCaches) {
    if (Ref<UIBeastDemonInfoPopup> popup = UIManagedPanel::Get<UIBeastDemonInfoPopup>()) {
        popup->Open(cache, hasBeastDemon, index, beastDemonCaches);
    }
}

void UIBeastDemonInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uiButtonLeft", _uiButtonLeft);
    b("_uiButtonRight", _uiButtonRight);
    b("_textTitle", _textTitle);
    b("_textEquip", _textEquip);
    b("_buttonEquip", _buttonEquip);
    b("_buttonOrb", _buttonOrb);
    b("_buttonAwakening", _buttonAwakening);
    b("_buttonPromote", _buttonPromote);
    b("_buttonPreview", _buttonPreview);
    b("_selectBeastDemonSlot", _selectBeastDemonSlot);
    b("_equipEffectViewBeastDemonEffectSlots", _equipEffectViewBeastDemonEffectSlots);
    b("_goEquipEffectEmptyText", _goEquipEffectEmptyText);
    b("_textSkillName", _textSkillName);
    b("_textSkillDesc", _textSkillDesc);
    b("_textCoolTime", _textCoolTime);
    b("_goEquipSkillEmptyText", _goEquipSkillEmptyText);
    b("_textEmpty", _textEmpty);
    b("_viewOrbSlots", _viewOrbSlots);
    b("_viewOrbSetIcons", _viewOrbSetIcons);
    b("_viewBeastDemonAwakeningEffectSlots", _viewBeastDemonAwakeningEffectSlots);
    b.Handler("OnClickLeftArrow", &UIBeastDemonInfoPopup::OnClickLeftArrow);
    b.Handler("OnClickRightArrow", &UIBeastDemonInfoPopup::OnClickRightArrow);
    b.Handler("OnClickEquipButton", &UIBeastDemonInfoPopup::OnClickEquipButton);
    b.Handler("OnClickAwakening", &UIBeastDemonInfoPopup::OnClickAwakening);
    b.Handler("OnClickPromote", &UIBeastDemonInfoPopup::OnClickPromote);
    b.Handler("OnClickPreview", &UIBeastDemonInfoPopup::OnClickPreview);
    b.Handler("OnClickOrb", &UIBeastDemonInfoPopup::OnClickOrb);
}

// Turns the caller's caches into keys, so the popup does not hold on to objects that the model may
// replace. A missing index counts as 0. An empty list leaves _beastDemonCaches without a value,
// which RefreshUI takes as the sign to hide both arrows.
void UIBeastDemonInfoPopup::Open(BeastDemonCache& cache, bool hasBeastDemon, std::optional<int> index,
                                 const BeastDemonList& list) {
    _beastDemonCache = {.id = cache.Id(), .pkId = cache.PkId()};
    _hasBeastDemon = hasBeastDemon;
    _currentIndex = index.value_or(0);
    _beastDemonCaches.reset();
    if (!list.empty()) {
        _beastDemonCaches.emplace();
        for (const std::shared_ptr<BeastDemonCache>& entry : list) {
            _beastDemonCaches->push_back({.id = entry->Id(), .pkId = entry->PkId()});
        }
    }
    RefreshUI();
    UIPanelStackManager::Instance().PushPanel(this);
}

// Shows another beast demon in the place of the current one and keeps the list and position. With
// five entries and index 2, the third key is replaced and the arrows still lead to the second and
// fourth. _hasBeastDemon stays as it was, so this suits a swap between beast demons of the same
// standing.
void UIBeastDemonInfoPopup::ReOpen(BeastDemonCache& cache) {
    std::optional<std::vector<Key>> keys = _beastDemonCaches;
    _beastDemonCache = {.id = cache.Id(), .pkId = cache.PkId()};
    if (keys && _currentIndex < static_cast<int>(keys->size())) {
        (*keys)[static_cast<size_t>(_currentIndex)] = _beastDemonCache;
    }
    _beastDemonCaches = std::move(keys);
    RefreshUI();
    UIPanelStackManager::Instance().PushPanel(this);
}

// A key with a pkId means one owned beast demon, and if that is gone the answer is null; it does
// not fall back to the kind. Only a key with NO_PK_ID is looked up by id. Callers have to allow
// for null.
std::shared_ptr<BeastDemonCache> UIBeastDemonInfoPopup::Current() const {
    if (_beastDemonCache.pkId != BeastDemonCache::NO_PK_ID) {
        const auto* owned = BeastDemon::ObtainBeastDemonPkIdMap->Find(_beastDemonCache.pkId);
        return owned ? *owned : nullptr;
    }
    const auto* kind = BeastDemon::BeastDemonIdMap->Find(_beastDemonCache.id);
    return kind ? *kind : nullptr;
}

// A promotion spends owned beast demons that the list still names; the arrows page past none of them.
void UIBeastDemonInfoPopup::DropSpentEntries() {
    if (!_beastDemonCaches) {
        return;
    }
    // Keys without a pkId name a kind, not an owned beast demon, so they cannot be spent and stay
    // in the list.
    const auto spent = [](const Key& key) {
        return key.pkId != BeastDemonCache::NO_PK_ID && !BeastDemon::ObtainBeastDemonPkIdMap->Find(key.pkId);
    };
    std::vector<Key>& keys = *_beastDemonCaches;
    // The clamp lets shown be the end of the list, which is why it is compared with end before it
    // is read. The count and the test must both come before the erase, which invalidates the
    // iterator.
    const auto shown = keys.begin() + std::clamp(_currentIndex, 0, static_cast<int>(keys.size()));
    const auto spentBefore = std::count_if(keys.begin(), shown, spent);
    const bool shownSpent = shown != keys.end() && spent(*shown);
    std::erase_if(keys, spent);
    if (keys.empty()) {
        _currentIndex = 0;
        return;
    }
    // Moves the index back by the entries removed in front of it. With A, B, C, D and C shown at
    // index 2, losing A gives index 1, still C. If C goes as well, index 1 is now D, the one after
    // it. When the last entry was shown and is lost, the upper bound picks the new last one.
    _currentIndex =
        std::clamp(_currentIndex - static_cast<int>(spentBefore), 0, static_cast<int>(keys.size()) - 1);
    // The shown key changes only if its own beast demon was spent, and ownership is then worked
    // out afresh for the entry that took its place.
    if (shownSpent) {
        _beastDemonCache = keys[static_cast<size_t>(_currentIndex)];
        const std::shared_ptr<BeastDemonCache> cache = Current();
        _hasBeastDemon = cache && cache->HasBeastDemon();
    }
}

// Redraws the whole popup. Spent entries go first, because that step may change the key that
// Current reads on the next line.
void UIBeastDemonInfoPopup::RefreshUI() {
    DropSpentEntries();
    const std::shared_ptr<BeastDemonCache> cache = Current();
    const auto* upgrades = cache ? BeastDemon::BeastDemonUpgradeIdMap->Find(cache->Id()) : nullptr;
    // Without a beast demon or its upgrade rows nothing is redrawn and the popup keeps its last
    // look. Past this point cache is not null and last is at least 0.
    if (!upgrades || upgrades->empty()) {
        return;
    }
    const bool hasList = _beastDemonCaches.has_value();
    const int count = hasList ? static_cast<int>(_beastDemonCaches->size()) : 0;
    _uiButtonLeft->GetNode().SetActive(hasList);
    _uiButtonRight->GetNode().SetActive(hasList);
    if (hasList) {
        // Each arrow is passed false at its end of the list, but a press there still reaches
        // OnClickLeft or OnClickRight, which answer with a notice.
        _uiButtonLeft->DoClick(_currentIndex > 0);
        _uiButtonRight->DoClick(_currentIndex < count - 1);
    }
    SetSlot(*cache);

    const int last = static_cast<int>(upgrades->size()) - 1;
    // The star grade is the index into the upgrade rows. With six rows, an owned beast demon of
    // star grade 2 compares rows 2 and 3, and at star grade 5 both are row 5, as there is no next
    // one. A beast demon not owned shows row 0 as its current effects.
    const int row = _hasBeastDemon ? std::clamp(cache->StarGrade(), 0, last) : 0;
    const int nextRow = std::clamp(cache->StarGrade() + 1, 0, last);
    SetEffect(*upgrades->at(static_cast<size_t>(row)), *upgrades->at(static_cast<size_t>(nextRow)));

    _textTitle->SetText(cache->Name());
    // These actions need an owned beast demon; the preview further down is offered for a mere kind
    // as well.
    _buttonEquip->SetActive(_hasBeastDemon);
    _buttonAwakening->SetActive(_hasBeastDemon && HasBeastDemonAwakening());
    _buttonPromote->SetActive(_hasBeastDemon && HasBeastDemonInfoPromote());
    _buttonOrb->SetActive(_hasBeastDemon && HasOrbEffectInfo());
    _buttonPreview->SetActive(HasBeastDemonLevelInfo());
    _textEquip->SetText(cache->IsEquip() ? TAKE_OFF_TEXT : WEAR_TEXT);
    SetOrbSlots(*cache);
    SetOrbSetIcons(*cache);
    SetAwakeningEffect();
}

void UIBeastDemonInfoPopup::Redraw() {
    RefreshUI();
}

// The slot view also serves lists that show counts, locks, gauges and red dots. None of these
// apply to the single beast demon here, so each is turned off explicitly.
void UIBeastDemonInfoPopup::SetSlot(const BeastDemonCache& cache) {
    ViewBeastDemonSlot& slot = *_selectBeastDemonSlot;
    slot.SetTextCount("")
        .SetActiveEquip(cache.IsEquip() && _hasBeastDemon)
        .SetActiveLock(false)
        .SetActiveGauge(false)
        .SetStarGrade(cache.StarGrade())
        .SetActive(true);
    slot.RedDot->Show(false);
    CommonUI::SetGradeColor(&*slot.ImageGrade, cache.Grade());
    slot.ImageIcon->SetSprite(ResourceManager::GetSprite(ResourceType::ATLAS_BEASTDEMON, cache.ResName()));
}

// The effect rows compare the current upgrade with the next, while the skill is taken from the
// current one alone.
void UIBeastDemonInfoPopup::SetEffect(const Player::BeastDemonUpgradeCache& current,
                                      const Player::BeastDemonUpgradeCache& next) {
    const std::vector<EffectRow> rows = BeastDemonEffectRows(current, next);
    ShowEffectRows(rows, _hasBeastDemon, _equipEffectViewBeastDemonEffectSlots, *_goEquipEffectEmptyText);

    const vantel::SoulSkillData* skill = current.SoulSkillData();
    _goEquipSkillEmptyText->SetActive(current.BeastDemonSkillId() < 0 || !skill);
    _textEmpty->SetText(NO_SKILL_TEXT);
    // The texts are blanked before the early return; otherwise paging from a beast demon with a
    // skill to one without would leave the old skill standing beside the empty text.
    _textSkillName->SetText(std::string_view{});
    _textSkillDesc->SetText(std::string_view{});
    _textCoolTime->SetText(std::string_view{});
    if (current.BeastDemonSkillId() < 0 || !skill) {
        return;
    }
    const CompanionSkillTexts::SkillTexts texts = CompanionSkillTexts::General(*skill, current.SkillParams());
    _textSkillName->SetText(Localization::Dev(skill->nameLmk));
    _textSkillDesc->SetText(texts.description);
    _textCoolTime->SetText(texts.coolTime);
}

void UIBeastDemonInfoPopup::SetOrbSlots(BeastDemonCache& cache) {
    OrbSockets::Show(_viewOrbSlots,
                     {.type = OrbEquipType::BeastDemon, .id = cache.Id(), .pkId = cache.PkId()},
                     cache.OrbCount(), _hasBeastDemon);
}

void UIBeastDemonInfoPopup::SetOrbSetIcons(BeastDemonCache& cache) {
    OrbSockets::ShowSetIcons(_viewOrbSetIcons, cache.EquipOrbs(), _hasBeastDemon);
}

// Fills the views from the front: first the ordinary slots, then the extra ones. All views are
// hidden beforehand, so a beast demon with fewer slots or no awakening data leaves none over from
// the last one shown.
void UIBeastDemonInfoPopup::SetAwakeningEffect() {
    for (const Ref<ViewBeastDemonAwakeningEffectSlot>& view : _viewBeastDemonAwakeningEffectSlots) {
        view->SetActive(false);
    }
    const std::shared_ptr<BeastDemonCache> cache = Current();
    const vantel::BeastDemonAwakeningData* awakening = cache ? cache->AwakeningData() : nullptr;
    if (!awakening) {
        return;
    }
    const size_t views = _viewBeastDemonAwakeningEffectSlots.size();
    for (size_t i = 0; i < awakening->slots.size() && i < views; ++i) {
        const int element = awakening->slots[i];
        ShowAwakenedAbility(_viewBeastDemonAwakeningEffectSlots[i]->SetEmpty(element), element, false,
                            static_cast<int>(i));
    }
    // Extra slots start where the ordinary ones end. With three ordinary and two extra slots, the
    // extra ones use views 3 and 4 but keep slot numbers 0 and 1, since ShowAwakenedAbility
    // numbers each group from 0. Slots beyond the available views are left out.
    const size_t base = awakening->slots.size();
    for (size_t j = 0; j < awakening->extraSlots.size() && base + j < views; ++j) {
        ViewBeastDemonAwakeningEffectSlot& view = *_viewBeastDemonAwakeningEffectSlots[base + j];
        const int element = awakening->extraSlots[j];
        // Star grades count from 0 while the text counts stars from 1. A needed grade of 2 reads
        // as 3; the slot is locked at star grade 1 and open at 2. A missing entry counts as 0.
        const int needed = j < awakening->extraSlotStarGrades.size() ? awakening->extraSlotStarGrades[j] : 0;
        view.SetEmpty(element).SetTextOpenCondition(Localization::Dev(OPENS_AT_STARS_TEXT, needed + 1));
        if (cache->StarGrade() < needed) {
            view.SetTextStatName("").SetActiveLock(true);
        }
        ShowAwakenedAbility(view, element, true, static_cast<int>(j));
    }
}

// Replaces the empty look with the ability in that slot, if there is one. Current is dereferenced
// without a test, so the caller must have found it non-null first, as SetAwakeningEffect does.
void UIBeastDemonInfoPopup::ShowAwakenedAbility(ViewBeastDemonAwakeningEffectSlot& view, int elementType,
                                                bool isExtraSlot, int slotNumber) const {
    const std::shared_ptr<BeastDemonCache> cache = Current();
    if (const auto* slot = BeastDemonAwakening::FindSlot(*cache, isExtraSlot, slotNumber)) {
        view.ShowAbility(slot->equippedAbility, elementType);
    }
}

// Browsing

void UIBeastDemonInfoPopup::OnClickLeftArrow() {
    OnClickLeft(_currentIndex);
}

void UIBeastDemonInfoPopup::OnClickRightArrow() {
    OnClickRight(_currentIndex);
}

// Index 0 has nothing before it, so anything below 1 gives the notice and leaves the view as it
// is.
void UIBeastDemonInfoPopup::OnClickLeft(int index) {
    if (index < 1) {
        UINoticeManager::ShowDefaultNotice(FIRST_IN_LIST_TEXT);
        return;
    }
    Browse(index - 1);
}

// With five entries, index 4 is the last and gives the notice. Having no list at all counts as
// being at the end too.
void UIBeastDemonInfoPopup::OnClickRight(int index) {
    if (!_beastDemonCaches || index >= static_cast<int>(_beastDemonCaches->size()) - 1) {
        UINoticeManager::ShowDefaultNotice(LAST_IN_LIST_TEXT);
        return;
    }
    Browse(index + 1);
}

// The index must lie within the list; both arrow handlers check that beforehand. Ownership is
// worked out for each entry, as a list can hold owned beast demons and mere kinds. Key, index and
// ownership are all set before RefreshUI, which reads the three together.
void UIBeastDemonInfoPopup::Browse(int index) {
    if (!_beastDemonCaches) {
        return;
    }
    _currentIndex = index;
    _beastDemonCache = _beastDemonCaches->at(static_cast<size_t>(index));
    const std::shared_ptr<BeastDemonCache> cache = Current();
    _hasBeastDemon = cache && cache->HasBeastDemon();
    RefreshUI();
}

// The actions

void UIBeastDemonInfoPopup::OnClickEquipButton() {
    const std::shared_ptr<BeastDemonCache> cache = Current();
    if (cache && cache->IsEquip()) {
        OnClickUnEquip();
    } else {
        OnClickEquip();
    }
}

void UIBeastDemonInfoPopup::OnClickEquip() {
    const std::shared_ptr<BeastDemonCache> cache = Current();
    if (!cache) {
        return;
    }
    if (cache->IsEquip()) {
        UINoticeManager::ShowDefaultNotice(ALREADY_WORN_TEXT);
        return;
    }
    EquipRoutine(cache);
}

// Holds the cache by shared pointer, so the object lives until the request has been made even if
// the model drops its own. Input stays locked until the coroutine ends. The notice needs a
// success; the carriage panel is refreshed either way.
Task<> UIBeastDemonInfoPopup::EquipRoutine(std::shared_ptr<BeastDemonCache> cache) {
    const InputLock lock(true);
    if ((co_await BeastDemon::AsyncEquipBeastDemon(std::move(cache))).IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(WORN_TEXT);
    }
    AfterAction();
}

void UIBeastDemonInfoPopup::OnClickUnEquip() {
    const std::shared_ptr<BeastDemonCache> cache = Current();
    if (!cache) {
        return;
    }
    if (!cache->IsEquip()) {
        UINoticeManager::ShowDefaultNotice(NOT_WORN_TEXT);
        return;
    }
    UnEquipRoutine(cache->PkId());
}

Task<> UIBeastDemonInfoPopup::UnEquipRoutine(int pkId) {
    const InputLock lock(true);
    if ((co_await BeastDemon::AsyncUnEquipBeastDemon(pkId)).IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(TAKEN_OFF_TEXT);
        // Runs only once the server has agreed, so a refused request leaves the fighter untouched.
        PlayerFighter::SetBeastDemon();
    }
    AfterAction();
}

void UIBeastDemonInfoPopup::AfterAction() {
    if (Ref<UICarriagePanel> panel = UIManagedPanel::Get<UICarriagePanel>()) {
        panel->RefreshUI();
    }
}

// Turns the stored keys back into caches for the awakening panel. Unlike Current, a key whose pkId
// is not found falls back to its kind, and one that matches neither is left out. Without a list to
// page through, an empty one is passed on.
void UIBeastDemonInfoPopup::OnClickAwakening() {
    const std::shared_ptr<BeastDemonCache> cache = Current();
    if (!cache) {
        return;
    }
    BeastDemonList list;
    for (const Key& key : _beastDemonCaches.value_or(std::vector<Key>{})) {
        const auto* owned = BeastDemon::ObtainBeastDemonPkIdMap->Find(key.pkId);
        const auto* kind = BeastDemon::BeastDemonIdMap->Find(key.id);
        if (const auto* entry = owned ? owned : kind) {
            list.push_back(*entry);
        }
    }
    OpenBeastDemonAwakeningPanel(*cache, _currentIndex, list);
}

void UIBeastDemonInfoPopup::OnClickPromote() {
    if (const std::shared_ptr<BeastDemonCache> cache = Current()) {
        OpenBeastDemonInfoPromotePopup(*cache);
    }
}

// Passes ownership along with the beast demon, because this button also works for one the player
// does not have.
void UIBeastDemonInfoPopup::OnClickPreview() {
    if (const std::shared_ptr<BeastDemonCache> cache = Current()) {
        OpenBeastDemonLevelInfo(*cache, _hasBeastDemon);
    }
}

void UIBeastDemonInfoPopup::OnClickOrb() {
    OpenOrbEffectInfo();
}

}  // namespace ember
