/*
 * Lets the player change the members of one demon or transport setting and send the result in one
 * request. Open makes a working copy of the setting, and the top row, the pick list and the
 * release entry all read that copy. A click on a card goes through PickMember, which writes into
 * the copy and redraws everything through RefreshUI. Saving sends the copy, and after a successful
 * reply TakeCopy writes its members into the live setting before the change is announced. The
 * preset type decides which pair of live setting and copy is in use, so the kind in view must
 * belong to that type.
 */
#include "screens/presets/UIPresetSettingDetailPopup.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/ego/Ego.h"
#include "player/models/preset/Preset.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "screens/presets/ViewPresetObjectSlot.h"
#include "screens/soul/CompanionSlotViews.h"
#include "screens/soul/DemonPowerCard.h"
#include "tables/wording/GradeColors.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

// Stored as the member id when the release entry is picked, and passed as the pk id by cards that
// have none.
constexpr int NO_MEMBER = vantel::NO_PRESET_ITEM;
// Grade used to colour the release entry, which has no cache to ask.
constexpr int NO_GRADE = 0;
constexpr int NO_STARS = -1;

constexpr TextId SAVED_TEXT{20858};
constexpr TextId REFUSED_TEXT{11375};

/// Held and open, in the kind's order: every key descending, ties as the model lists them.
template <class Cache, class Held, class Keys>
std::vector<std::shared_ptr<Cache>> Listed(const std::vector<std::shared_ptr<Cache>>& source, Held isHeld,
                                           Keys keys) {
    // A new vector is filled, so sorting never disturbs the order of the model's own list. The
    // filter dereferences each entry, so the source must hold no null pointers.
    std::vector<std::shared_ptr<Cache>> listed;
    std::ranges::copy_if(source, std::back_inserter(listed), [&](const std::shared_ptr<Cache>& cache) {
        return cache->IsOpen() && std::invoke(isHeld, *cache);
    });
    // The operands are compared with greater-than, so the largest key tuple comes first. With keys
    // of grade and id, (5, 2), (3, 9) and (5, 7) end up as (5, 7), (5, 2), (3, 9).
    std::ranges::stable_sort(listed, [&](const std::shared_ptr<Cache>& a, const std::shared_ptr<Cache>& b) {
        return keys(*a) > keys(*b);
    });
    return listed;
}

// Tuples compare from left to right, so the id only decides between equal grades.
template <class Cache>
auto GradeThenId(const Cache& cache) {
    return std::tuple{cache.Grade(), cache.Id()};
}

template <class Cache>
auto UnlockedThenGradeThenId(const Cache& cache) {
    // The lock flag is negated because the sort is descending and true ranks above false. An
    // unlocked entry of grade 1 therefore comes before a locked one of grade 9.
    return std::tuple{!cache.IsLock(), cache.Grade(), cache.Id()};
}

/// The release entry leads while the copy holds a member of that kind.
template <class Cache>
void WithRelease(std::vector<std::shared_ptr<Cache>>& list, int memberId) {
    // Id 0 counts as a member; only a negative id leaves the list as it is. With member 3 set, a
    // list of four caches becomes five entries with null at index 0. This has to run after Listed,
    // whose sort dereferences every entry.
    if (memberId >= 0) {
        list.insert(list.begin(), nullptr);
    }
}

}  // namespace

REGISTER_COMPONENT(UIPresetSettingDetailPopup);

void UIPresetSettingDetailPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_closeButton", _closeButton);
    b("_buttonSave", _buttonSave);
    b("_textTitle", _textTitle);
    b("_goDemonSetting", _goDemonSetting);
    b("_viewDemonPowerSlots", _viewDemonPowerSlots);
    b("_goTransportSetting", _goTransportSetting);
    b("_viewTransportSlots", _viewTransportSlots);
    b("_soulReuseScrollView", _soulReuseScrollView);
    b("_wingReuseScrollView", _wingReuseScrollView);
    b("_egoReuseScrollView", _egoReuseScrollView);
    b("_carriageReuseScrollView", _carriageReuseScrollView);
    b("_beastDemonReuseScrollView", _beastDemonReuseScrollView);
    b("_goSoulEmpty", _goSoulEmpty);
    b("_goWingEmpty", _goWingEmpty);
    b("_goEgoEmpty", _goEgoEmpty);
    b("_goCarriageEmpty", _goCarriageEmpty);
    b("_goBeastDemonEmpty", _goBeastDemonEmpty);
    // Save is the one click bound here by handler name; the cards and the top row get their
    // callbacks each time they are filled.
    b.Handler("OnClickSave", &UIPresetSettingDetailPopup::OnClickSave);
}

// The setting and its server record must not be null, as both are dereferenced at once. The kind
// has to be Soul, Wing or Ego, since the list and the pick for the other kinds work on the
// transport copy.
void UIPresetSettingDetailPopup::Open(PresetSettingType kind,
                                      std::shared_ptr<Player::DemonSettingCache> setting) {
    _presetType = PresetType::DemonPower;
    _presetSettingType = kind;
    _demonSettingCache = std::move(setting);
    // The record itself is duplicated, not just the pointer to it. Sharing the record would let a
    // pick show up in the live setting before it is saved.
    _tempDemonSettingCache = std::make_shared<Player::DemonSettingCache>(
        std::make_shared<vantel::ServerDataPresetDemon>(*_demonSettingCache->ServerData()),
        _demonSettingCache->Order());
    SetUp(_tempDemonSettingCache->Name());
}

// Works like the demon overload, with Carriage or BeastDemon as the kind. The demon pointers of an
// earlier opening are left in place, so other methods must check the preset type before choosing a
// pair.
void UIPresetSettingDetailPopup::Open(PresetSettingType kind,
                                      std::shared_ptr<Player::TransportSettingCache> setting) {
    _presetType = PresetType::Transport;
    _presetSettingType = kind;
    _transportSettingCache = std::move(setting);
    _tempTransportSettingCache = std::make_shared<Player::TransportSettingCache>(
        std::make_shared<vantel::ServerDataPresetTransport>(*_transportSettingCache->ServerData()),
        _transportSettingCache->Order());
    SetUp(_tempTransportSettingCache->Name());
}

// Both Open overloads end here, after the type, the kind and the copy are set, because RefreshUI
// reads all three. The panel is filled before it is pushed.
void UIPresetSettingDetailPopup::SetUp(const std::string& title) {
    _goDemonSetting->SetActive(_presetType == PresetType::DemonPower);
    _goTransportSetting->SetActive(_presetType == PresetType::Transport);
    _textTitle->SetText(title);
    _init = true;
    RefreshUI();
    PushPanel(*this);
}

// Full refresh for an opening, a change of kind or a pick. The pick list is rebuilt with a reset,
// and the markers come last because they test the vector that the rebuild has just filled.
void UIPresetSettingDetailPopup::RefreshUI() {
    FillTopRow();
    ShowPickedList();
    RebuildPickedList(/*reset=*/true);
    ShowEmptyMarkers();
}

// Leaves out ShowPickedList, because a redraw does not change the kind and the right list is
// already active. The members are read from the copy, never reloaded from the live setting.
void UIPresetSettingDetailPopup::Redraw() {
    FillTopRow();
    RebuildPickedList(/*reset=*/false);
    ShowEmptyMarkers();
}

void UIPresetSettingDetailPopup::FillTopRow() {
    // The kind in view is passed as the equipped one, and a click on a member of the row comes
    // back through OnClickMember to switch the list below.
    const PresetRowLook look{.enableDetail = true,
                             .equipped = _presetSettingType,
                             .onDetail = [this](PresetSettingType kind) { OnClickMember(kind); }};
    if (_presetType == PresetType::DemonPower) {
        FillDemonRow(_viewDemonPowerSlots, _tempDemonSettingCache->SoulId(), _tempDemonSettingCache->WingId(),
                     _tempDemonSettingCache->EgoId(), look);
    } else {
        FillTransportRow(_viewTransportSlots, _tempTransportSettingCache->CarriageId(),
                         _tempTransportSettingCache->BeastDemonId(),
                         _tempTransportSettingCache->BeastDemonPkId(), look);
    }
}

void UIPresetSettingDetailPopup::OnClickMember(PresetSettingType kind) {
    // A second click on the same kind stops here, since RefreshUI would rebuild the list with a
    // reset for nothing.
    if (kind == _presetSettingType) {
        return;
    }
    _presetSettingType = kind;
    RefreshUI();
}

// Compares every list with the kind in view, so switching from Soul to Wing hides the first and
// shows the second in one pass.
void UIPresetSettingDetailPopup::ShowPickedList() {
    _soulReuseScrollView->GetNode().SetActive(_presetSettingType == PresetSettingType::Soul);
    _wingReuseScrollView->GetNode().SetActive(_presetSettingType == PresetSettingType::Wing);
    _egoReuseScrollView->GetNode().SetActive(_presetSettingType == PresetSettingType::Ego);
    _carriageReuseScrollView->GetNode().SetActive(_presetSettingType == PresetSettingType::Carriage);
    _beastDemonReuseScrollView->GetNode().SetActive(_presetSettingType == PresetSettingType::BeastDemon);
}

// Rebuilds only the vector of the kind in view; the others keep what they last held. Each case
// follows the same order: collect and sort, put the release entry in front, bind the row callback,
// then refresh, so that the rows are filled from the finished vector.
void UIPresetSettingDetailPopup::RebuildPickedList(bool reset) {
    switch (_presetSettingType) {
        case PresetSettingType::Soul:
            _soulCaches =
                Listed(*Player::Soul::Souls, &Player::SoulCache::HasSoul, GradeThenId<Player::SoulCache>);
            WithRelease(_soulCaches, _tempDemonSettingCache->SoulId());
            _soulReuseScrollView->Init<ViewSoulSlot>(this, &UIPresetSettingDetailPopup::OnUpdateSoul,
                                                     &UIPresetSettingDetailPopup::_soulCaches);
            _soulReuseScrollView->Refresh(reset);
            return;
        case PresetSettingType::Wing:
            _wingCaches = Listed(*Player::Wing::Wings, &Player::WingCache::HasWing,
                                 UnlockedThenGradeThenId<Player::WingCache>);
            WithRelease(_wingCaches, _tempDemonSettingCache->WingId());
            _wingReuseScrollView->Init<ViewWingSlot>(this, &UIPresetSettingDetailPopup::OnUpdateWing,
                                                     &UIPresetSettingDetailPopup::_wingCaches);
            _wingReuseScrollView->Refresh(reset);
            return;
        case PresetSettingType::Ego:
            _egoCaches = Listed(*Player::Ego::Egos, &Player::EgoCache::HasEgo,
                                UnlockedThenGradeThenId<Player::EgoCache>);
            WithRelease(_egoCaches, _tempDemonSettingCache->EgoId());
            _egoReuseScrollView->Init<ViewEgoSlot>(this, &UIPresetSettingDetailPopup::OnUpdateEgo,
                                                   &UIPresetSettingDetailPopup::_egoCaches);
            _egoReuseScrollView->Refresh(reset);
            return;
        case PresetSettingType::Carriage:
            _carriageCaches = Listed(*Player::Carriage::Carriages, &Player::CarriageCache::HasCarriage,
                                     UnlockedThenGradeThenId<Player::CarriageCache>);
            WithRelease(_carriageCaches, _tempTransportSettingCache->CarriageId());
            _carriageReuseScrollView->Init<ViewCarriageSlot>(this,
                                                             &UIPresetSettingDetailPopup::OnUpdateCarriage,
                                                             &UIPresetSettingDetailPopup::_carriageCaches);
            _carriageReuseScrollView->Refresh(reset);
            return;
        case PresetSettingType::BeastDemon:
            // Star grade outranks grade here, so a beast demon with 2 stars and grade 1 is listed
            // before one with 1 star and grade 5.
            _beastDemonCaches =
                Listed(*Player::BeastDemon::ObtainBeastDemons, &Player::BeastDemonCache::IsComplete,
                       [](const Player::BeastDemonCache& cache) {
                           return std::tuple{cache.StarGrade(), cache.Grade(), cache.Id()};
                       });
            // The pk id decides whether there is something to release, and it is also the id that
            // SendCopy sends for this kind.
            WithRelease(_beastDemonCaches, _tempTransportSettingCache->BeastDemonPkId());
            _beastDemonReuseScrollView->Init<ViewBeastDemonSlot>(
                this, &UIPresetSettingDetailPopup::OnUpdateBeastDemon,
                &UIPresetSettingDetailPopup::_beastDemonCaches);
            _beastDemonReuseScrollView->Refresh(reset);
            return;
    }
}

// The lists share one place, so a marker shows only over the list in view.
void UIPresetSettingDetailPopup::ShowEmptyMarkers() const {
    // The kind is tested as well because the vectors of other kinds may be unfilled or left from
    // an earlier view. A list that holds only the release entry is not empty, so its marker stays
    // hidden.
    const auto shown = [this](PresetSettingType kind, bool isEmpty) {
        return isEmpty && kind == _presetSettingType;
    };
    _goSoulEmpty->SetActive(shown(PresetSettingType::Soul, _soulCaches.empty()));
    _goWingEmpty->SetActive(shown(PresetSettingType::Wing, _wingCaches.empty()));
    _goEgoEmpty->SetActive(shown(PresetSettingType::Ego, _egoCaches.empty()));
    _goCarriageEmpty->SetActive(shown(PresetSettingType::Carriage, _carriageCaches.empty()));
    _goBeastDemonEmpty->SetActive(shown(PresetSettingType::BeastDemon, _beastDemonCaches.empty()));
}

// Shared by the four kinds whose slots are DemonPowerCards; beast demons have their own slot type
// and are filled separately. Every flag is set on each call, so a card that showed another entry
// before keeps none of its state.
template <class Cache>
void UIPresetSettingDetailPopup::FillCard(DemonPowerCard& card, const std::shared_ptr<Cache>& cache,
                                          ResourceType atlas, bool hasOutline) {
    const bool isRelease = cache == nullptr;
    CommonUI::SetGradeColor(&card.ImageGrade(), isRelease ? NO_GRADE : cache->Grade());
    // The release entry has no sprite to load. Its icon is switched off further down, which also
    // hides a sprite left from an earlier fill.
    if (!isRelease) {
        card.SetImageIcon(ResourceManager::GetSprite(atlas, cache->ResName()));
    }
    // The entries are choices, not news: nothing here waits on the player.
    card.SetTextLevel("")
        .SetActiveEquip(false)
        .SetActiveLock(false)
        .SetActiveRelease(isRelease)
        .SetActiveRedDot(false);
    // The carriage cards pass false, and their outline is left untouched.
    if (hasOutline) {
        card.SetActiveOutLine(false);
    }
    card.SetActiveIcon(!isRelease).SetActive(true);
    // The id is copied into the callback instead of the cache reference, because a pick rebuilds
    // the vector that the reference points into.
    const int id = isRelease ? NO_MEMBER : cache->Id();
    card.SetOnClickDetail([this, id] { PickMember(id, NO_MEMBER); });
}

void UIPresetSettingDetailPopup::OnUpdateSoul(int index, ViewSoulSlot& slot) {
    FillCard(slot, _soulCaches.at(index), ResourceType::ATLAS_SOUL, true);
}

void UIPresetSettingDetailPopup::OnUpdateWing(int index, ViewWingSlot& slot) {
    FillCard(slot, _wingCaches.at(index), ResourceType::ATLAS_WING, true);
}

void UIPresetSettingDetailPopup::OnUpdateEgo(int index, ViewEgoSlot& slot) {
    FillCard(slot, _egoCaches.at(index), ResourceType::ATLAS_EGO, true);
}

void UIPresetSettingDetailPopup::OnUpdateCarriage(int index, ViewCarriageSlot& slot) {
    FillCard(slot, _carriageCaches.at(index), ResourceType::ATLAS_CARRIAGE, false);
}

// Follows the same steps as FillCard, plus the star grade. The null test must come before every
// read of the cache, as index 0 can be the release entry.
void UIPresetSettingDetailPopup::OnUpdateBeastDemon(int index, ViewBeastDemonSlot& slot) {
    const std::shared_ptr<Player::BeastDemonCache>& cache = _beastDemonCaches.at(index);
    const bool isRelease = cache == nullptr;
    CommonUI::SetGradeColor(slot.ImageGrade, isRelease ? NO_GRADE : cache->Grade());
    if (!isRelease) {
        ResourceManager::SetSprite(slot.ImageIcon, ResourceType::ATLAS_BEASTDEMON, cache->ResName());
    }
    slot.SetActiveEquip(false)
        .SetActiveLock(false)
        .SetActiveRelease(isRelease)
        .SetActiveIcon(!isRelease)
        .SetStarGrade(isRelease ? NO_STARS : cache->StarGrade())
        .SetActive(true);
    slot.RedDot->Show(false);
    const int id = isRelease ? NO_MEMBER : cache->Id();
    // A beast demon is picked by two ids, and the release entry clears both together.
    const int pkId = isRelease ? NO_MEMBER : cache->PkId();
    slot.SetOnClickDetail([this, id, pkId] { PickMember(id, pkId); });
}

// The kind in view decides which member of the copy is written; pkId matters only for BeastDemon.
// The refresh that follows also adds or removes the release entry, for example after a first pick
// into an empty member.
void UIPresetSettingDetailPopup::PickMember(int id, int pkId) {
    switch (_presetSettingType) {
        case PresetSettingType::Soul:
            _tempDemonSettingCache->SetSoulId(id);
            break;
        case PresetSettingType::Wing:
            _tempDemonSettingCache->SetWingId(id);
            break;
        case PresetSettingType::Ego:
            _tempDemonSettingCache->SetEgoId(id);
            break;
        case PresetSettingType::Carriage:
            _tempTransportSettingCache->SetCarriageId(id);
            break;
        case PresetSettingType::BeastDemon:
            _tempTransportSettingCache->SetBeastDemonId(id, pkId);
            break;
    }
    RefreshUI();
}

void UIPresetSettingDetailPopup::OnClickSave() {
    AsyncSave();
}

Task<> UIPresetSettingDetailPopup::AsyncSave() {
    // The lock is a local of the coroutine, so it lasts through the wait for the reply and is
    // released on both the refused and the successful path.
    const InputLock lock(true);
    const vantel::ResponsePresetUpdateList reply = co_await SendCopy();
    // A refused save keeps the popup on the player's choice, to save again or leave.
    if (!reply.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // The live setting takes the members before the change is announced, so whatever reacts to
    // OnChangePreset reads the saved values.
    TakeCopy();
    Player::Preset::OnChangePreset();
    UINoticeManager::ShowDefaultNotice(SAVED_TEXT);
    OnBackBtnClick();
}

// Not a coroutine itself: it reads the ids when called and hands the request's task to AsyncSave
// to await. All members of the setting go out, including those the player did not touch.
Task<vantel::ResponsePresetUpdateList> UIPresetSettingDetailPopup::SendCopy() const {
    if (_presetType == PresetType::DemonPower) {
        const Player::DemonSettingCache& copy = *_tempDemonSettingCache;
        return Player::Preset::AsyncDemonPresetDetail(copy.PresetDemonId(), copy.SoulId(), copy.WingId(),
                                                      copy.EgoId());
    }
    const Player::TransportSettingCache& copy = *_tempTransportSettingCache;
    return Player::Preset::AsyncTransportPresetDetail(copy.PresetTransportId(), copy.CarriageId(),
                                                      copy.BeastDemonPkId());
}

// Must read the same copy that SendCopy sent, so the copy may not change between the two. The
// method can be const because it changes the object behind the pointer, not the popup's own
// fields.
void UIPresetSettingDetailPopup::TakeCopy() const {
    if (_presetType == PresetType::DemonPower) {
        _demonSettingCache->SetSoulId(_tempDemonSettingCache->SoulId());
        _demonSettingCache->SetWingId(_tempDemonSettingCache->WingId());
        _demonSettingCache->SetEgoId(_tempDemonSettingCache->EgoId());
        return;
    }
    _transportSettingCache->SetCarriageId(_tempTransportSettingCache->CarriageId());
    // Both ids are copied although only the pk id was sent, since the top row is filled from the
    // two of them.
    _transportSettingCache->SetBeastDemonId(_tempTransportSettingCache->BeastDemonId(),
                                            _tempTransportSettingCache->BeastDemonPkId());
}

}  // namespace ember
