/*
 * Draws one companion's info popup from the model and sends the player's actions on it. `Open`
 * stores the id, ownership and browse list, and `RefreshUI` then looks the companion up anew by
 * its id, so a redraw shows what the model holds now. `RefreshUI` sets the two level indices that
 * the effect rows and the upgrade check read later. Actions run as coroutines that lock input,
 * await the answer, tell the outcome and then refresh. What a `Kind` does not offer is left out at
 * compile time through `requires` checks, so a new kind needs only the members its branches use.
 */
#pragma once

// The body of the info popups, which each kind's file instantiates.

#include <algorithm>
#include <concepts>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/orbs/Orb.h"
#include "player/models/soul/Soul.h"
#include "screens/orbs/OrbSockets.h"
#include "screens/soul/CompanionSkillTexts.h"
#include "screens/soul/DemonPowerCard.h"
#include "screens/soul/DemonPowerInfoPopup.h"
#include "screens/soul/SoulNeighbours.h"
#include "screens/soul/UISoulInventoryPanel.h"
#include "tables/types/ElementType.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace demon_power_info {

constexpr TextId OBTAINED_TEXT{12797};
constexpr TextId SHOW_AS_LOOK_TEXT{21491};
constexpr TextId STOP_SHOWING_TEXT{21492};
constexpr TextId TAKE_OFF_TEXT{8187};
constexpr TextId WEAR_TEXT{8188};
constexpr TextId AT_LAST_LEVEL_TEXT{12750};
constexpr TextId GREW_TEXT{12752};
constexpr TextId ALREADY_WORN_TEXT{12753};
constexpr TextId WORN_TEXT{12754};
constexpr TextId NOT_WORN_TEXT{12755};
constexpr TextId TAKEN_OFF_TEXT{12756};
constexpr TextId LOOK_SAVED_TEXT{21494};
constexpr TextId NOT_DONE_TEXT{11375};

/// What an answer did: a refusal says so, as a change tells what it was.
inline void TellOutcome(bool isDone, TextId doneText) {
    UINoticeManager::ShowDefaultNotice(isDone ? doneText : NOT_DONE_TEXT);
}

/// The element of a companion follows its first effect of an element's power.
inline ElementType GetElementType(vantel::SoulEffectType type) {
    switch (type) {
        case vantel::SoulEffectType::ADD_PVP_FIRE:
            return ElementType::FIRE;
        case vantel::SoulEffectType::ADD_PVP_WATER:
            return ElementType::WATER;
        case vantel::SoulEffectType::ADD_PVP_WIND:
            return ElementType::WIND;
        case vantel::SoulEffectType::ADD_PVP_EARTH:
            return ElementType::EARTH;
        // `NONE` tells the loop in `SetEffect` to go on to the next effect type.
        default:
            return ElementType::NONE;
    }
}

/// The souls, wings and egos: the transport set has no look, element or level information.
template <class Kind>
concept HasLook = !requires { Kind::TRANSPORT_SET; };

/// Only souls go on labyrinth expeditions.
template <class Kind>
concept GoesOnExpeditions = requires(int id) {
    { Kind::HasExpeditionRewards(id) } -> std::same_as<bool>;
    Kind::OpenExpeditionDetail(id);
};

/// The name and format of an effect, from the kind's own model where it keeps them; none when its table
/// lacks the type.
template <class Kind>
const auto* EffectOf(vantel::SoulEffectType type) {
    // Chosen at compile time, so a kind without `FindSoulEffectCache` still builds. The two
    // lookups may return different pointer types, which is why the return type is deduced; callers
    // rely only on null, `Name` and `Format`.
    if constexpr (requires { Kind::FindSoulEffectCache(type); }) {
        return Kind::FindSoulEffectCache(type);
    } else {
        return Player::Soul::SoulEffectTypeMap->Find(type);
    }
}

}  // namespace demon_power_info

template <class Kind>
void DemonPowerInfoPopup<Kind>::Bind(Bindings& b) {
    DemonPowerInfoPopupBase::Bind(b);
    // The handlers are members of the template, so the base cannot register them. Each name is the
    // key that the layout's event is matched by, so renaming a method must leave the string as it
    // is.
    b.Handler("OnClickLeftArrow", &DemonPowerInfoPopup::OnClickLeftArrow);
    b.Handler("OnClickRightArrow", &DemonPowerInfoPopup::OnClickRightArrow);
    b.Handler("OnClickUpgrade", &DemonPowerInfoPopup::OnClickUpgrade);
    b.Handler("OnClickEquipButton", &DemonPowerInfoPopup::OnClickEquipButton);
    b.Handler("OnClickChangeLook", &DemonPowerInfoPopup::OnClickChangeLook);
    b.Handler("OnClickPreview", &DemonPowerInfoPopup::OnClickPreview);
    b.Handler("OnClickOrb", &DemonPowerInfoPopup::OnClickOrb);
    b.Handler("OnClickExpeditionDetail", &DemonPowerInfoPopup::OnClickExpeditionDetail);
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::Open(Cache& cache, bool owned, std::optional<int> index,
                                     const std::vector<std::shared_ptr<Cache>>& list) {
    // All the state is set before `RefreshUI`, which reads every one of these fields.
    _id = cache.Id();
    _isOpened = true;
    _owned = owned;
    // The index has to be the companion's position in `list`, as the arrows count from it; this is
    // not checked here. Without an index paging starts at 0.
    _currentIndex = index.value_or(0);
    // Drops the list of an earlier opening. An empty `list` leaves it absent, which is what hides
    // the arrows and makes `Browse` do nothing.
    _ids.reset();
    if (!list.empty()) {
        _ids.emplace();
        // Only ids are kept, so the popup does not hold the list's entries alive and each page is
        // looked up afresh.
        for (const std::shared_ptr<Cache>& entry : list) {
            _ids->push_back(entry->Id());
        }
    }
    // These two buttons are decided once per opening; paging and redraws leave them as they are.
    _buttonPreview->SetActive(demon_power_info::HasLook<Kind> && HasDemonPowerLevelInfo());
    _buttonOrb->SetActive(HasOrbEffectInfo());
    RefreshUI();
    UIPanelStackManager::Instance().PushPanel(this);
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::Redraw() {
    // Until the first `Open` the id is still 0, which no one has chosen, and `RefreshUI` would
    // look it up all the same.
    if (_isOpened) {
        RefreshUI();
    }
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::RefreshUI() {
    using namespace demon_power_info;
    const Cache& cache = Current();
    ShowArrows(_ids.has_value(), _currentIndex, _ids ? static_cast<int>(_ids->size()) : 0);
    // The frame follows its content, so the buttons of an owned one make it taller.

    if constexpr (demon_power_info::HasLook<Kind>) {
        // `Kind::Look()` is named only inside this branch, so a kind without a look need not have
        // it.
        const bool isLook = cache.Id() == Kind::Look();
        _uiButtonAppearance->SetActive(_owned);
        _textAppearance->SetText(isLook ? STOP_SHOWING_TEXT : SHOW_AS_LOOK_TEXT);
    } else {
        _uiButtonAppearance->SetActive(false);
    }
    if constexpr (GoesOnExpeditions<Kind>) {
        _buttonExpeditionDetail->SetActive(Kind::HasExpeditionRewards(cache.Id()));
    } else {
        _buttonExpeditionDetail->SetActive(false);
    }

    // A companion shown as not owned is never drawn as worn, whatever its cache says.
    const bool worn = _owned && cache.IsEquip();
    // An empty text stands for no copies, so a count of 0 is not written out.
    _selectSlot->SetTextCount(_owned && cache.Count() > 0 ? std::to_string(cache.Count()) : std::string{})
        .SetActiveEquip(worn)
        .SetActiveOutLine(worn && HasLook<Kind>)
        .SetActiveLock(false)
        .SetActiveRelease(false)
        .SetActiveDefault(false)
        .SetActiveEmpty(false)
        .SetActiveIcon(true)
        .SetActiveRedDot(false)
        .SetTextLevel("")
        .SetActive(true);
    _selectSlot->SetActivePlus(false);

    // The rows of one companion are indexed by level, starting at 0.
    const auto& levels = Kind::Upgrades().At(cache.Id());
    const int last = static_cast<int>(levels.size()) - 1;
    // Both indices are kept inside the rows. With 11 rows `last` is 10: level 3 gives 3 and 4,
    // while level 10 gives 10 and 10, so nothing rises. An unowned companion is always described
    // at row 0. `std::max` keeps the upper bound from dropping below 0, where `std::clamp` would
    // be undefined.
    _level = _owned ? std::clamp(cache.Level(), 0, std::max(last, 0)) : 0;
    _nextLevel = std::clamp(cache.Level() + 1, 0, std::max(last, 0));
    const auto& row = *levels.at(_level);
    // Has to follow the two assignments above, since it reads `_level` and `_nextLevel` to build
    // the rows.
    SetEffect();

    _textCost->SetText(Format("{0}/{1}", cache.Count(), row.UpgradeCount()));
    _imageCost->SetSprite(ResourceManager::GetSprite(Kind::ATLAS, cache.ResName()));
    // Level 0 shows the bare name, and level 3 puts "+3" before it.
    _textTitle->SetText(row.Level() < 1 ? cache.Name() : Format("+{0} {1}", row.Level(), cache.Name()));
    CommonUI::SetGradeColor(&_selectSlot->ImageGrade(), cache.Grade());
    _selectSlot->SetImageIcon(ResourceManager::GetSprite(Kind::ATLAS, cache.ResName()));

    // At the last row there is nothing to grow into, so with `last` at 10 the button shows up to
    // level 9.
    _buttonUpgrade->SetActive(_owned && cache.Level() < last);
    _buttonEquip->SetActive(_owned);
    _textEquip->SetText(cache.IsEquip() ? TAKE_OFF_TEXT : WEAR_TEXT);
    _textObtained->SetText(Localization::Dev(OBTAINED_TEXT, cache.ObtainedName()));
    ShowOrbs();
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::ShowOrbs() {
    Cache& cache = Current();
    OrbSockets::Show(_viewOrbSlots, {.type = Kind::ORB_EQUIP_TYPE, .id = cache.Id()}, cache.OrbCount(),
                     _owned);
    OrbSockets::ShowSetIcons(_viewOrbSetIcons, cache.EquipOrbs(), _owned);
}

template <class Kind>
auto DemonPowerInfoPopup<Kind>::EffectRows(bool equip) const -> std::vector<EffectRow> {
    // The current row decides which effects are listed. The next level's values are taken from the
    // same positions, so the tables have to keep their effects in the same order from one level to
    // the next.
    const auto& levels = Kind::Upgrades().At(_id);
    const auto& current = *levels.at(_level);
    const auto& next = *levels.at(_nextLevel);
    const auto& types = equip ? current.EquipEffecttTypes() : current.HoldingEffecttTypes();
    const auto& values = equip ? current.EquipEffecttValues() : current.HoldingEffecttValues();
    const auto& nextValues = equip ? next.EquipEffecttValues() : next.HoldingEffecttValues();
    std::vector<EffectRow> rows;
    for (size_t i = 0; i < types.size(); ++i) {
        // An effect that the effect table no longer has has no name to show.
        const auto* effect = demon_power_info::EffectOf<Kind>(types[i]);
        if (!effect) {
            continue;
        }
        // A missing value counts as 0. A missing next value repeats the current one, so the row
        // shows no rise instead of a drop to 0.
        const float value = i < values.size() ? values[i] : 0.0f;
        rows.push_back({.name = effect->Name,
                        .format = effect->Format,
                        .current = value,
                        .next = i < nextValues.size() ? nextValues[i] : value});
    }
    return rows;
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::SetEffect() {
    const auto& current = *Kind::Upgrades().At(_id).at(_level);
    ShowEffectRows(EffectRows(true), _owned, _equipEffectViewSoulEffectSlots, *_goEquipEffectEmptyText);
    ShowEffectRows(EffectRows(false), _owned, _holdingEffecttViewSoulEffectSlots, *_goHoldingEffectEmptyText);

    // The search stops at the first type that has an element: types giving `NONE`, `FIRE`, `WATER`
    // end on `FIRE`. Only the effects of wearing are looked at, not those of holding.
    ElementType element = ElementType::NONE;
    for (const vantel::SoulEffectType type : current.EquipEffecttTypes()) {
        element = demon_power_info::GetElementType(type);
        if (element != ElementType::NONE) {
            break;
        }
    }
    if constexpr (demon_power_info::HasLook<Kind>) {
        CommonUI::SetElementIconImage(_imageElement, element);
    } else {
        CommonUI::SetElementIconImage(_imageElement, ElementType::NONE);
    }

    const vantel::SoulSkillData* skill = current.SoulSkillData();
    if constexpr (requires { Kind::SKILL_NOT_SHOWN_TEXT; }) {
        // Its skill is only told to be there or not.
        ShowNoSkill();
        // `ShowNoSkill` has just switched this node on and cleared the skill fields; here its
        // label is replaced to say whether there is a skill. A kind that defines the first text
        // therefore has to define `NO_SKILL_TEXT` too.
        _goEquipSkillEmptyText->GetComponent<Text>()->SetText(skill ? Kind::SKILL_NOT_SHOWN_TEXT
                                                                    : Kind::NO_SKILL_TEXT);
    } else if (!skill) {
        ShowNoSkill();
    } else {
        const CompanionSkillTexts::SkillTexts texts = Kind::GetSkillDesc(*skill, current.SkillParams());
        ShowSkill(Localization::Dev(skill->nameLmk), texts.description, texts.coolTime);
    }
}

// Browsing

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickLeftArrow() {
    OnClickLeft(_currentIndex);
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickRightArrow() {
    OnClickRight(_currentIndex);
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickLeft(int index) {
    // The first entry has nothing to its left, so index 0 gives the notice and the page stays.
    if (index < 1) {
        UINoticeManager::ShowDefaultNotice(Kind::FIRST_IN_LIST_TEXT);
        return;
    }
    Browse(index - 1);
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickRight(int index) {
    // Without a list there is no last entry to compare with, so a preview gets the same notice. In
    // a list of 3, index 2 is the last and stops here.
    if (!_ids || index >= static_cast<int>(_ids->size()) - 1) {
        UINoticeManager::ShowDefaultNotice(Kind::LAST_IN_LIST_TEXT);
        return;
    }
    Browse(index + 1);
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::Browse(int index) {
    // `OnClickLeft` checks only the index, so a popup opened with an index but no list can reach
    // this point.
    if (!_ids) {
        return;
    }
    _currentIndex = index;
    // `at` throws on an index outside the list; the two callers check their ends first.
    _id = _ids->at(static_cast<size_t>(index));
    // Ownership is read again for each page, since the list may hold both owned and unowned
    // companions.
    _owned = Current().IsHeld();
    RefreshUI();
}

// The actions

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickUpgrade() {
    const Cache& cache = Current();
    const auto& levels = Kind::Upgrades().At(_id);
    // At the last row `_nextLevel` is that same row, so the level is no longer below its `Level()`
    // and growth stops. At level 3 the next row's 4 lets it through.
    if (cache.Level() >= levels.at(_nextLevel)->Level()) {
        UINoticeManager::ShowDefaultNotice(demon_power_info::AT_LAST_LEVEL_TEXT);
        return;
    }
    if (cache.Count() < levels.at(_level)->UpgradeCount()) {
        UINoticeManager::ShowDefaultNotice(Kind::SHORT_OF_COPIES_TEXT);
        return;
    }
    // Id and level are passed by value, so the request names the companion and level of the click.
    // The routine is started here, not awaited.
    UpgradeRoutine(_id, cache.Level());
}

template <class Kind>
Task<> DemonPowerInfoPopup<Kind>::UpgradeRoutine(int id, int level) {
    // The lock stays in scope across the await, so it is held until the outcome is told and the
    // owner panel refreshed.
    const InputLock lock(true);
    demon_power_info::TellOutcome((co_await Kind::Upgrade(id, level)).IsSuccess(),
                                  demon_power_info::GREW_TEXT);
    AfterAction();
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickEquipButton() {
    if (Current().IsEquip()) {
        OnClickUnEquip();
    } else {
        OnClickEquip();
    }
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickEquip() {
    // Checked again although the button has already chosen by the same state, because this method
    // is public and can be called directly.
    if (Current().IsEquip()) {
        UINoticeManager::ShowDefaultNotice(demon_power_info::ALREADY_WORN_TEXT);
        return;
    }
    EquipRoutine(_id);
}

template <class Kind>
Task<> DemonPowerInfoPopup<Kind>::EquipRoutine(int id) {
    const InputLock lock(true);
    demon_power_info::TellOutcome((co_await Kind::Equip(id)).IsSuccess(), demon_power_info::WORN_TEXT);
    AfterAction();
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickUnEquip() {
    if (!Current().IsEquip()) {
        UINoticeManager::ShowDefaultNotice(demon_power_info::NOT_WORN_TEXT);
        return;
    }
    UnEquipRoutine(_id);
}

template <class Kind>
Task<> DemonPowerInfoPopup<Kind>::UnEquipRoutine(int id) {
    const InputLock lock(true);
    // The answer is kept because it decides two things: the notice, and whether the fighter is
    // redrawn. A refusal leaves the fighter alone.
    const bool isTakenOff = (co_await Kind::UnEquip(id)).IsSuccess();
    demon_power_info::TellOutcome(isTakenOff, demon_power_info::TAKEN_OFF_TEXT);
    if (isTakenOff) {
        Kind::ShowOnFighter();
    }
    AfterAction();
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::AfterAction() {
    // Runs after a refusal as well as a success. A kind without an owner panel compiles this to
    // nothing, and this method does not redraw the popup itself.
    if constexpr (requires { Kind::RefreshOwnerPanel(); }) {
        Kind::RefreshOwnerPanel();
    }
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickChangeLook() {
    ChangeLookAsync();
}

template <class Kind>
Task<> DemonPowerInfoPopup<Kind>::ChangeLookAsync() {
    if constexpr (demon_power_info::HasLook<Kind>) {
        const InputLock lock(true);
        // The button is a toggle. With 3 as the look, an owned 7 sends 7; with 7 already the look,
        // it sends the default and so stops showing it. An unowned companion can only send the
        // default.
        const int look = _owned && _id != Kind::Look() ? _id : UISoulInventoryPanel::DEFAULT_LOOK;
        demon_power_info::TellOutcome((co_await Kind::ChangeLook(look)).IsSuccess(),
                                      demon_power_info::LOOK_SAVED_TEXT);
        // The button's label depends on `Kind::Look()`, so it is drawn again once the answer is
        // in.
        RefreshUI();
    }
    // Needed for kinds without a look: the branch above is dropped for them, and without this
    // statement the function would not be a coroutine and would return no task.
    co_return;
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickPreview() {
    OpenDemonPowerLevelInfo(Kind::MAIL_KIND, _id, _owned);
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickOrb() {
    OpenOrbEffectInfo();
}

template <class Kind>
void DemonPowerInfoPopup<Kind>::OnClickExpeditionDetail() {
    // The handler is bound for every kind, so the body has to compile for those without
    // expeditions too; for them it does nothing.
    if constexpr (demon_power_info::GoesOnExpeditions<Kind>) {
        Kind::OpenExpeditionDetail(_id);
    }
}

}  // namespace ember
