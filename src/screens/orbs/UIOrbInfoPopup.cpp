/*
 * Shows one orb and carries out what the player does with it: browsing, locking, equipping,
 * unequipping, decomposing, or handing it to a picker. Open stores the orb, its target slot and
 * the browsing list, then draws; Redraw looks an owned orb up again by its id and refreshes each
 * part from the result. The server actions are coroutines that send the request first and change
 * the local orb, its holder and the stats after a success. They keep their own pointer to the orb,
 * since the member may change while a reply is awaited.
 */
#include "screens/orbs/UIOrbInfoPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/alchemy/Alchemy.h"
#include "player/models/hidden_temple/HiddenTemple.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/OrbScreens.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/orbs/OrbActionPopups.h"
#include "screens/orbs/OrbPickers.h"
#include "screens/orbs/UICraftingOrbPopupSlot.h"
#include "screens/orbs/UIOrbInventoryPopup.h"
#include "screens/orbs/UIOrbSetInfoPopup.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId UNEQUIP_TEXT{14985};
constexpr TextId EQUIP_TEXT{14986};
constexpr TextId ENCHANTABLE_TEXT{14994};
constexpr TextId EXCHANGEABLE_TEXT{15259};
constexpr TextId FIRST_ORB_TEXT{20911};
constexpr TextId LAST_ORB_TEXT{20912};
constexpr TextId NOT_DONE_TEXT{11375};
constexpr TextId LOCKED_TEXT{15057};
constexpr TextId EQUIPPED_TEXT{15209};
constexpr TextId DECOMPOSE_CONFIRM_TEXT{14987};
constexpr TextId DECOMPOSED_TEXT{14992};
/// Real time, as the fight behind the screens may stand still.
constexpr double GEM_NOTICE_DELAY = 0.5;
/// The current slot of the hidden temple's or alchemy's upgrade selection.
constexpr int CURRENT_SLOT = -1;

using Player::Orb;
using Player::OrbDetailType;
using Player::OrbEquipType;

UIPanelStackManager& Stack() {
    return UIPanelStackManager::Instance();
}

// Runs after both the holder and the orb record the change. The companions' orb data goes first,
// then the battle power total.
void RebuildOrbStats() {
    CompanionModels::UpdateOrbData();
    UserInfoManager::Instance().TotalStats().UpdateUserBattlePower(true);
}

// A free function that takes the amount by value and reads no popup member, so its wait can
// outlast the popup that started it.
Task<> ShowGemNotice(int amount) {
    co_await DelayRealtime(GEM_NOTICE_DELAY);
    UINoticeManager::ShowItemNotice(GameVariables::DemonGemItemId, amount,
                                    Localization::Dev(DECOMPOSED_TEXT));
}

}  // namespace

REGISTER_COMPONENT(UIOrbInfoPopup);

void OrbScreens::OpenOrbInfoPopup(const std::shared_ptr<Player::OrbCache>& orbCache, bool hasOrb,
                                  Player::OrbEquipType orbEquipType, int equipId, int equipIndex,
                                  bool hasData, Player::OrbDetailType orbDetailType, int index, int equipPkId,
                                  std::vector<std::shared_ptr<Player::OrbCache>> orbCaches) {
    if (Ref<UIOrbInfoPopup> popup = PushPanel<UIOrbInfoPopup>()) {
        popup->Open(orbCache, hasOrb, orbEquipType, equipId, equipIndex, hasData, orbDetailType, index,
                    equipPkId, std::move(orbCaches));
    }
}

void UIOrbInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uiButtonLeft", _uiButtonLeft);
    b("_uiButtonRight", _uiButtonRight);
    b("_textTitle", _textTitle);
    b("_selectOrbSlot", _selectOrbSlot);
    b("_buttonEquip", _buttonEquip);
    b("_textEquip", _textEquip);
    b("_buttonLock", _buttonLock);
    b("_uIButtonLock", _uIButtonLock);
    b("_buttonSelect", _buttonSelect);
    b("_imageSetIcon", _imageSetIcon);
    b("_goSetIcon", _goSetIcon);
    b("_equipEffectSlot", _equipEffectSlot);
    b("_enchantEquipEffectSlots", _enchantEquipEffectSlots);
    b("_activeEffectSlot", _activeEffectSlot);
    b("_deActiveEffectSlot", _deActiveEffectSlot);
    b("_goBottom", _goBottom);
    b("_textEnchantableCount", _textEnchantableCount);
    b("_textExchangeableCount", _textExchangeableCount);
    b("_goExchange", _goExchange);
    b("_rectTransform", _rectTransform);
    b.Handler("OnClickLeft", &UIOrbInfoPopup::OnClickLeftButton);
    b.Handler("OnClickRight", &UIOrbInfoPopup::OnClickRightButton);
    b.Handler("OnClickLock", &UIOrbInfoPopup::OnClickLock);
    b.Handler("OnClickEquip", &UIOrbInfoPopup::OnClickEquipButton);
    b.Handler("OnClickEnchant", &UIOrbInfoPopup::OnClickEnchant);
    b.Handler("OnClickCrafting", &UIOrbInfoPopup::OnClickCrafting);
    b.Handler("OnClickDecompose", &UIOrbInfoPopup::OnClickDecompose);
    b.Handler("OnClickSetIcon", &UIOrbInfoPopup::OnClickSetIcon);
    b.Handler("OnClickSelected", &UIOrbInfoPopup::OnClickSelected);
    b.Handler("OnClickScroll", &UIOrbInfoPopup::OnClickScroll);
}

// With hasOrb or hasData set, orbCache must not be null, as the frame height may be read from it.
// The orb list may be empty; otherwise index is the shown orb's place in it.
void UIOrbInfoPopup::Open(std::shared_ptr<OrbCache> orbCache, bool hasOrb, OrbEquipType orbEquipType,
                          int equipId, int equipIndex, bool hasData, OrbDetailType orbDetailType, int index,
                          int equipPkId, OrbList orbCaches) {
    _orbCache = std::move(orbCache);
    _hasOrb = hasOrb;
    _orbEquipType = orbEquipType;
    _equipId = equipId;
    _equipIndex = equipIndex;
    _hasData = hasData;
    _orbDetailType = orbDetailType;
    _currentIndex = index;
    _equipPkId = equipPkId;
    _orbCaches = std::move(orbCaches);
    // Comes after the assignments, because FrameHeight reads the flags, the target type and the
    // orb. Redraw leaves the height alone, so browsing keeps the frame chosen here.
    _rectTransform->SetHeight(FrameHeight());
    // Without a list there is nothing to browse, so both arrows go.
    _uiButtonLeft->GetNode().SetActive(!_orbCaches.empty());
    _uiButtonRight->GetNode().SetActive(!_orbCaches.empty());
    Redraw();
}

// HiddenTemple, Alchemy and Scroll all count as pickers, which OnClickSelected then tells apart.
bool UIOrbInfoPopup::IsPickerDetail() const {
    return _orbDetailType != OrbDetailType::Equip;
}

// The detail test comes first, so a popup with neither flag gets 1150 without touching the orb. An
// owned orb opened with no target type and as Equip detail gets 1240 while it is free, and 1340
// while it is equipped, since the equip button then shows to take it off.
float UIOrbInfoPopup::FrameHeight() const {
    if (!ShowsDetail()) {
        return NO_DATA_HEIGHT;
    }
    const bool acts = _orbEquipType != OrbEquipType::None || _orbCache->IsEquipped() || IsPickerDetail();
    return acts ? ACTION_HEIGHT : BAG_HEIGHT;
}

// The base amount plus a fixed share for each enchant level: a base of 10 and a share of 5 at
// level 3 give 10 + 3 * 5 = 25. The confirmation text and the gems added after decomposing both
// use this, so they agree for the same orb state.
int UIOrbInfoPopup::DecomposeAmount(const OrbCache& orb) {
    return orb.DecomposeAmount() + orb.EnchantLevel() * orb.EnchantPerAmount();
}

void UIOrbInfoPopup::Redraw() {
    // A redraw may come before Open has set an orb; the code below dereferences it.
    if (!_orbCache) {
        return;
    }
    // An owned orb that left the list is drawn as it was last held.
    if (std::shared_ptr<OrbCache> current = _hasOrb ? Orb::FindOwned(_orbCache->OrbPkId()) : nullptr) {
        // Swapped before the refreshes below, so that the card, buttons and effects all read the
        // same, current orb.
        _orbCache = std::move(current);
    }
    RefreshArrows();
    _goExchange->SetActive(ShowsDetail());
    _textEnchantableCount->GetNode().SetActive(ShowsDetail());
    _goSetIcon->SetActive(ShowsDetail());
    _goBottom->SetActive(_hasOrb);
    RefreshCard();
    RefreshButtons();
    RefreshEffects();
    _textEnchantableCount->SetText(Localization::Dev(ENCHANTABLE_TEXT, _orbCache->EnchantableCount()));
    _textExchangeableCount->SetText(Localization::Dev(EXCHANGEABLE_TEXT, _orbCache->ExchangeableCount()));
}

// Each arrow is told whether an orb lies on its side. With five orbs, index 0 gives left false and
// right true, and index 4 the reverse. The click handlers check the ends for themselves, to show a
// notice there.
void UIOrbInfoPopup::RefreshArrows() {
    if (_orbCaches.empty()) {
        return;
    }
    _uiButtonLeft->DoClick(_currentIndex > 0);
    _uiButtonRight->DoClick(_currentIndex < static_cast<int>(_orbCaches.size()) - 1);
}

// The equipped, lock, set and trade marks need an owned orb, so one shown just as data carries
// none of them. A negative set id means no set mark.
void UIOrbInfoPopup::RefreshCard() {
    const OrbCache& orb = *_orbCache;
    _selectOrbSlot->SetTextLevel(ViewOrbSlot::LevelText(orb.EnchantLevel()))
        .SetActiveEquip(_hasOrb && orb.IsEquipped())
        .SetActiveLock(_hasOrb && orb.IsLocked())
        .SetActiveSetIcon(_hasOrb && orb.SetEffectId() >= 0)
        .SetActiveTradeIcon(_hasOrb && orb.ExchangeableCount() >= 1)
        .SetActiveIcon(true)
        .SetActivePlus(false)
        .SetActive(true)
        .SetImageGrade(orb.Grade())
        .SetImageIcon(orb.ResName());
    if (ShowsDetail()) {
        _selectOrbSlot->SetImageSetIcon(orb.SetResName());
        ResourceManager::SetSprite(_imageSetIcon, ResourceType::ATLAS_ORB, orb.SetResName());
    }
    const std::string name = orb.Name();
    // Level 3 puts "+3 " before the name; level 0 leaves the name alone.
    _textTitle->SetText(orb.EnchantLevel() >= 1 ? Format("+{0} {1}", orb.EnchantLevel(), name) : name);
}

void UIOrbInfoPopup::RefreshButtons() {
    const bool equipped = _orbCache->IsEquipped();
    // A free orb with no target type gets no button, as OnClickEquip would have nowhere to put it.
    // An equipped orb keeps the button whatever the target, because unequipping works from the
    // orb's own record.
    _buttonEquip->SetActive(_hasOrb && (_orbEquipType != OrbEquipType::None || equipped));
    _textEquip->SetText(Localization::Dev(equipped ? UNEQUIP_TEXT : EQUIP_TEXT));
    _buttonLock->SetActive(_hasOrb);
    _uIButtonLock->DoClick(_orbCache->IsLocked());
    _buttonSelect->SetActive(IsPickerDetail());
}

void UIOrbInfoPopup::RefreshEffects() {
    const OrbCache& orb = *_orbCache;
    _equipEffectSlot->SetUI(orb.MainEffectKey(), orb.EquipEffectValue(), orb.EquipEffectValue());
    _activeEffectSlot->CraftingSetUI(orb.CraftedEquippedEffectId());
    _deActiveEffectSlot->CraftingSetUI(orb.CraftedUnequippedEffectId());
    // The number of rows follows the slots bound in the scene. Each gets the orb and its own
    // position, from 0.
    for (size_t i = 0; i < _enchantEquipEffectSlots.size(); ++i) {
        _enchantEquipEffectSlots[i]->SetLockObj(orb, static_cast<int>(i));
    }
}

// Moves from the index it is given, which the button's wrapper takes from the shown position. At 0
// it shows a notice and stays.
void UIOrbInfoPopup::OnClickLeft(int index) {
    if (index < 1) {
        UINoticeManager::ShowDefaultNotice(FIRST_ORB_TEXT);
        return;
    }
    Browse(index - 1);
}

void UIOrbInfoPopup::OnClickRight(int index) {
    // The cast comes before the subtraction: an empty list gives -1 and stops here, where an
    // unsigned size would wrap to a huge number. With five orbs, index 4 is the last.
    if (index >= static_cast<int>(_orbCaches.size()) - 1) {
        UINoticeManager::ShowDefaultNotice(LAST_ORB_TEXT);
        return;
    }
    Browse(index + 1);
}

// The index must lie within the list; both callers check their end first. Just the orb and its
// position change, so the target slot stays the one given at opening.
void UIOrbInfoPopup::Browse(int index) {
    _currentIndex = index;
    _orbCache = _orbCaches[static_cast<size_t>(index)];
    Redraw();
}

void UIOrbInfoPopup::OnClickLock() {
    Task<> lock = TryLock();
}

Task<> UIOrbInfoPopup::TryLock() {
    // Lives in the coroutine's frame, so input stays locked across the wait and is released on
    // every way out.
    const InputLock lock;
    // A redraw during the wait may replace the member; the reply belongs to the orb that was sent.
    const std::shared_ptr<OrbCache> orb = _orbCache;
    const vantel::ResponseOrbLock res = co_await Orb::AsyncChangeLockOrb(orb->OrbPkId());
    if (res.IsSuccess()) {
        // Takes the state the server answered with, not the opposite of the old one.
        orb->UpdateIsLock(res.lockState);
    } else {
        UINoticeManager::ShowDefaultNotice(NOT_DONE_TEXT);
    }
    // Runs after a failure too, so the lock button is set again from the orb's real state.
    Redraw();
}

// One button serves both actions. The choice rests on the same test as its label in
// RefreshButtons.
void UIOrbInfoPopup::OnClickEquipButton() {
    if (_orbCache->IsEquipped()) {
        OnClickUnEquip();
    } else {
        OnClickEquip();
    }
}

void UIOrbInfoPopup::OnClickEquip() {
    if (_orbEquipType == OrbEquipType::None) {
        return;
    }
    Task<> equip = TryEquip();
}

// The holder's list need not be in slot order, so the search goes by each orb's recorded position
// and not by its place in the list.
std::shared_ptr<Player::OrbCache> UIOrbInfoPopup::OrbAtSlot(Player::OrbSlots& holder) const {
    const OrbList& held = holder.EquipOrbs();
    const auto found = std::ranges::find_if(
        held, [this](const auto& orb) { return orb->EquippedPositionIndex() == _equipIndex; });
    return found == held.end() ? nullptr : *found;
}

// An orb already at the slot makes this a swap, which needs no spare room. With room for three
// orbs and three held, an occupied slot is accepted and one with nothing in it is refused; with
// two held, both are accepted.
bool UIOrbInfoPopup::SlotTakesOrb(Player::OrbSlots& holder) const {
    return OrbAtSlot(holder) || static_cast<int>(holder.EquipOrbs().size()) < holder.OrbCount();
}

// Checks the target, asks the server, then places the orb in the holder, marks the orb itself,
// rebuilds the stats and closes. A failure after the request goes to FailEquip, as local and
// server state may then differ.
Task<> UIOrbInfoPopup::TryEquip() {
    Player::OrbSlots* holder = Orb::FindHolder(_orbEquipType, _equipId, _equipPkId);
    // A full target with nothing at this slot would refuse the orb after the server had placed it.
    if (!holder || !SlotTakesOrb(*holder)) {
        UINoticeManager::ShowDefaultNotice(NOT_DONE_TEXT);
        co_return;
    }
    const InputLock lock;
    const std::shared_ptr<OrbCache> orb = _orbCache;
    const bool isBeastDemon = _orbEquipType == OrbEquipType::BeastDemon;
    // A BeastDemon target is sent by its _equipPkId, the other types by _equipId. Local lookups
    // pass both.
    const int sentId = isBeastDemon ? _equipPkId : _equipId;
    const vantel::ResponseBase res =
        co_await Orb::AsyncEquipOrb(orb->OrbPkId(), static_cast<int>(_orbEquipType), sentId, _equipIndex);
    // Looked up again because the holders may have changed during the wait, which would leave the
    // earlier pointer stale.
    holder = Orb::FindHolder(_orbEquipType, _equipId, _equipPkId);
    // The tests run left to right: the holder is touched only after a successful reply and a
    // lookup that found it. The orb now at the slot goes along as the one to replace.
    if (!res.IsSuccess() || !holder || !holder->EquipOrb(orb, OrbAtSlot(*holder))) {
        co_await FailEquip();
        co_return;
    }
    // The pk id is recorded for BeastDemon alone. The picker's IsOnThisSlot reads these same
    // fields to recognise the slot's own orb.
    orb->UpdateIsEquipped(true, static_cast<int>(_orbEquipType), _equipId, _equipIndex,
                          isBeastDemon ? _equipPkId : OrbCache::NONE);
    RebuildOrbStats();
    OnBackBtnClick();
    // With this popup closed, the panel now last is the one below it. It is closed too if it is
    // the orb picker, whose slot has just been filled; another kind of panel fails the cast and
    // stays.
    if (auto* picker = dynamic_cast<UIOrbInventoryPopup*>(Stack().GetLastPanel())) {
        picker->OnBackBtnClick();
    }
}

// The server may have placed the orb although the local holder did not take it, so the whole list
// is fetched again. The panels are closed afterwards, since they were opened on the orbs from
// before the fetch.
Task<> UIOrbInfoPopup::FailEquip() {
    co_await Orb::AsyncGetOrbList();
    UINoticeManager::ShowDefaultNotice(NOT_DONE_TEXT);
    Stack().PopPanelAll();
}

void UIOrbInfoPopup::OnClickUnEquip() {
    Task<> unequip = TryUnEquip();
}

Task<> UIOrbInfoPopup::TryUnEquip() {
    const InputLock lock;
    const std::shared_ptr<OrbCache> orb = _orbCache;
    const vantel::ResponseBase res = co_await Orb::AsyncUnEquipOrb(orb->OrbPkId());
    if (!res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(NOT_DONE_TEXT);
        Stack().PopPanelAll();
        co_return;
    }
    // The holder comes from the orb's own record, not from the popup's target, which is None when
    // the orb was opened from the orb panel. This has to precede the reset below, which wipes the
    // type and ids that the lookup needs.
    if (Player::OrbSlots* holder = Orb::FindHolder(static_cast<OrbEquipType>(orb->EquippedObjectType()),
                                                   orb->EquippedObjectId(), orb->EquippedObjectPkId())) {
        holder->UnEquipOrb(orb);
    }
    orb->UpdateIsEquipped(false, OrbCache::NONE, OrbCache::NONE, OrbCache::NONE, OrbCache::NONE);
    RebuildOrbStats();
    OnBackBtnClick();
}

// Refuses locked and equipped orbs before asking for confirmation. The lock is tested first, so an
// orb that is both gets the locked notice.
void UIOrbInfoPopup::OnClickDecompose() {
    if (_orbCache->IsLocked()) {
        UINoticeManager::ShowDefaultNotice(LOCKED_TEXT);
        return;
    }
    if (_orbCache->IsEquipped()) {
        UINoticeManager::ShowDefaultNotice(EQUIPPED_TEXT);
        return;
    }
    // Without the gem's item row the confirmation has no item to name, so nothing opens.
    if (!TableManager::ItemInfoTable().TryGetValue(GameVariables::DemonGemItemId)) {
        return;
    }
    const std::string message =
        Localization::Dev(DECOMPOSE_CONFIRM_TEXT, CommonUI::GetItemName(GameVariables::DemonGemItemId),
                          DecomposeAmount(*_orbCache));
    // Nothing is sent until the left button is pressed; the message already states the gems to
    // expect.
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { Task<> decompose = TryDecompose(); })});
}

Task<> UIOrbInfoPopup::TryDecompose() {
    const InputLock lock;
    const std::shared_ptr<OrbCache> orb = _orbCache;
    // Worked out before the request, while the orb is still owned and its level is at hand.
    const int amount = DecomposeAmount(*orb);
    const vantel::ResponseBase res = co_await Orb::AsyncDecomposeOrb(orb->OrbPkId());
    if (res.IsSuccess()) {
        // The orb leaves the local list and the gems are added here, from the amount worked out
        // above, as the reply is used only for its success.
        orb->LocalRemove();
        UserInfoManager::Instance().Items().AddItemCount(GameVariables::DemonGemItemId, amount,
                                                         LogSourceType::orb_decompose);
        // Not awaited, so the popup closes at once and the gem notice follows half a second later.
        Task<> notice = ShowGemNotice(amount);
    } else {
        UINoticeManager::ShowDefaultNotice(NOT_DONE_TEXT);
    }
    OnBackBtnClick();
}

void UIOrbInfoPopup::OnClickEnchant() {
    OrbActionPopups::OpenEnchantPopup(_orbCache);
}

void UIOrbInfoPopup::OnClickCrafting() {
    OrbActionPopups::OpenCraftingPopup(_orbCache);
}

void UIOrbInfoPopup::OnClickSetIcon() {
    if (Ref<UIOrbSetInfoPopup> popup = PushPanel<UIOrbSetInfoPopup>()) {
        popup->Open(_orbCache, 0);
    }
}

void UIOrbInfoPopup::OnClickScroll() {
    // Copied before closing, so the scroll popup gets this orb whatever closing does to the
    // member. Closing first keeps the scroll popup from lying on top of this one.
    const std::shared_ptr<OrbCache> orb = _orbCache;
    OnBackBtnClick();
    OrbActionPopups::OpenUseOrbScrollPopup(orb);
}

// For the hidden temple and alchemy the orb goes into the current upgrade slot, then this popup
// and the panel below it close. A scroll closes just this popup before handing the orb over, and
// returns early so that the closing code below does not run. Equip has nothing to hand back.
void UIOrbInfoPopup::OnClickSelected() {
    const std::shared_ptr<OrbCache> orb = _orbCache;
    switch (_orbDetailType) {
        case OrbDetailType::HiddenTemple:
            Player::HiddenTemple::SetUpgradeSlot(orb, CURRENT_SLOT);
            break;
        case OrbDetailType::Alchemy:
            Player::Alchemy::SetUpgradeSlot(orb, CURRENT_SLOT);
            break;
        case OrbDetailType::Scroll:
            OnBackBtnClick();
            OrbPickers::SelectOrbForScroll(orb);
            return;
        case OrbDetailType::Equip:
            return;
    }
    OnBackBtnClick();
    if (UIManagedPanel* picker = Stack().GetLastPanel()) {
        picker->OnBackBtnClick();
    }
}

}  // namespace ember
