/*
 * Pairs a scroll with an orb and sends the use to the server. An opener fills in one choice and
 * the pickers supply the rest; each change goes through SetUI, which redraws the popup and then
 * moves the rings to the slots still empty. Use is checked again on the click, and TryUseAsync
 * then waits for the response, closes the popup and, on success, takes the scroll from the held
 * items and shows the result. The scroll is kept as a type, not an id, and two static functions
 * convert between them.
 */
#include "screens/orbs/UIUseOrbScrollPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/orbs/OrbActionPopups.h"
#include "screens/orbs/OrbStrike.h"
#include "screens/orbs/UIBulkOrbUpgradeResultPopup.h"
#include "screens/orbs/UISelectOrbInventoryPopup.h"
#include "screens/orbs/UISelectOrbScrollInventoryPopup.h"
#include "tables/GameVariables.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId CHOOSE_SCROLL_TEXT{21499};
constexpr TextId CHOOSE_ORB_TEXT{21500};
constexpr TextId TITLE_TEXT{21501};
constexpr TextId RECOVERY_TITLE_TEXT{21502};
constexpr TextId TRIES_TEXT{21510};
constexpr TextId USED_TEXT{21516};
constexpr TextId NOT_USED_TEXT{943131};
constexpr TextId TRIES_FULL_TEXT{21517};
constexpr TextId AT_MAX_LEVEL_TEXT{21531};
constexpr const char* SLOT_EFFECT = "UI_Fx_Universal_Loop3";
const Color SLOT_EFFECT_COLOR{1, 1, 1, 1};
constexpr const char* FULL_MARK = "MAX";
// Shared by the slot's count text, the stock check and the deduction, so what is shown, required
// and taken stays the same.
constexpr int SCROLLS_NEEDED = 1;

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

void Push(UIUseOrbScrollPopup& popup) {
    UIPanelStackManager::Instance().PushPanel(&popup);
}

}  // namespace

REGISTER_COMPONENT(UIUseOrbScrollPopup);

void OrbActionPopups::OpenUseOrbScrollPopup(const std::shared_ptr<Player::OrbCache>& orb) {
    if (Ref<UIUseOrbScrollPopup> popup = UIManagedPanel::Get<UIUseOrbScrollPopup>()) {
        popup->Open(orb);
    }
}

void OrbActionPopups::OpenUseOrbScrollPopupWithScroll(int64_t scrollItemId) {
    if (Ref<UIUseOrbScrollPopup> popup = UIManagedPanel::Get<UIUseOrbScrollPopup>()) {
        popup->Open(scrollItemId);
    }
}

void UIUseOrbScrollPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_uIItemSlotOrb", _uIItemSlotOrb);
    b("_uIItemSlotScroll", _uIItemSlotScroll);
    b("_textEffectName", _textEffectName);
    b("_textEffectValue", _textEffectValue);
    b("_uIButtonUse", _uIButtonUse);
    b("_rectTransform", _rectTransform);
    b("_textSlectItem", _textSlectItem);
    b("_goEffectWrap", _goEffectWrap);
    b.Handler("OnClickUse", &UIUseOrbScrollPopup::OnClickUse);
}

// Any id but the recovery scroll's gives NONE, which the rest of the popup treats as no scroll
// chosen.
OrbScrollPopupType UIUseOrbScrollPopup::TypeOf(int64_t scrollItemId) {
    return scrollItemId == GameVariables::EnchantableCountRecoveryScrollId
               ? OrbScrollPopupType::ENCHANTABLECOUNT_RECOVERY
               : OrbScrollPopupType::NONE;
}

// The reverse of TypeOf. Types without an item give 0, so RefreshScrollSlot and OnClickUse test
// for NONE before they use the id.
int64_t UIUseOrbScrollPopup::GetOrbScrollItemId(OrbScrollPopupType type) {
    return type == OrbScrollPopupType::ENCHANTABLECOUNT_RECOVERY
               ? GameVariables::EnchantableCountRecoveryScrollId
               : 0;
}

// Starts from a scroll and clears the orb of an earlier opening, which would otherwise still fill
// its slot.
void UIUseOrbScrollPopup::Open(int64_t scrollItemId) {
    SetOrbScrollPopupType(scrollItemId);
    _curOrbCache = nullptr;
    ShowOpened();
}

// Starts from an orb and clears the scroll type of an earlier opening. A null orb leaves both
// slots empty.
void UIUseOrbScrollPopup::Open(std::shared_ptr<Player::OrbCache> orbCache) {
    _curOrbScrollPopupType = OrbScrollPopupType::NONE;
    _curOrbCache = std::move(orbCache);
    ShowOpened();
}

void UIUseOrbScrollPopup::ShowOpened() {
    SetUI();
    Push(*this);
}

void UIUseOrbScrollPopup::SetOrbScrollPopupType(int64_t scrollItemId) {
    _curOrbScrollPopupType = TypeOf(scrollItemId);
}

bool UIUseOrbScrollPopup::HasBoth() const {
    return _curOrbScrollPopupType != OrbScrollPopupType::NONE && _curOrbCache;
}

// The rings are handled here and not in Redraw, so a plain redraw leaves them alone.
void UIUseOrbScrollPopup::SetUI() {
    Redraw();
    PointAtTheMissingChoice();
}

void UIUseOrbScrollPopup::PointAtTheMissingChoice() {
    Ring(*_uIItemSlotScroll, scrollSlotFxObj, _curOrbScrollPopupType == OrbScrollPopupType::NONE);
    Ring(*_uIItemSlotOrb, equipmentSlotFxObj, !_curOrbCache);
}

void UIUseOrbScrollPopup::Redraw() {
    // An orb that left the list is drawn as it was last held.
    if (std::shared_ptr<Player::OrbCache> current =
            _curOrbCache ? Player::Orb::FindOwned(_curOrbCache->OrbPkId()) : nullptr) {
        // Takes the owned list's present object for the same key, so the level and tries drawn
        // below are current.
        _curOrbCache = std::move(current);
    }
    _rectTransform->SetHeight(HasBoth() ? FULL_HEIGHT : EMPTY_HEIGHT);
    _textTitle->SetText(Localization::Dev(TITLE_TEXT));
    // Cleared first, because the slot refreshes write a prompt only for an empty slot. With both
    // empty, the orb's prompt is written second and is the one that stays.
    _textSlectItem->SetText("");
    _goEffectWrap->SetActive(HasBoth());
    RefreshScrollSlot();
    RefreshOrbSlot();
    // The prompt asks only for what is missing: with both chosen its empty line would push the button out.
    _textSlectItem->GetNode().SetActive(!HasBoth());
    // Must follow the general title set above, which it replaces for the recovery scroll.
    RefreshEffect();
    // Asks CanUse without notices, as a redraw should not raise one.
    _uIButtonUse->DoClick(HasBoth() && CanUse(_curOrbScrollPopupType, false));
}

void UIUseOrbScrollPopup::RefreshScrollSlot() {
    const auto onClick = [this](UIItemSlot&) { OpenScrollPicker(); };
    if (_curOrbScrollPopupType != OrbScrollPopupType::NONE) {
        const int64_t scrollId = GetOrbScrollItemId(_curOrbScrollPopupType);
        const Decimal held = Items().GetItemCount(scrollId);
        _uIItemSlotScroll->SetUI(scrollId, held, onClick);
        _uIItemSlotScroll->SetCountText(held, SCROLLS_NEEDED);
        return;
    }
    _uIItemSlotScroll->SetDefaultScrollUI(onClick);
    _textSlectItem->SetText(Localization::Dev(CHOOSE_SCROLL_TEXT));
}

void UIUseOrbScrollPopup::RefreshOrbSlot() {
    const auto onClick = [this](UIItemSlot&) { OpenOrbPicker(); };
    if (_curOrbCache) {
        _uIItemSlotOrb->SetUI(_curOrbCache->Id(), 0, _curOrbCache->EnchantLevel(), onClick, MailType::Orb);
        _uIItemSlotOrb->SetSetIcon(_curOrbCache->SetResName());
        return;
    }
    _uIItemSlotOrb->SetDefaultOrbUI(onClick);
    _textSlectItem->SetText(Localization::Dev(CHOOSE_ORB_TEXT));
}

/// A slot wears one ring while it is empty, and none once it is filled. A ring that was let go belongs to the
/// effect pool, which may have moved it elsewhere, so only one still on the slot is kept or taken off.
void UIUseOrbScrollPopup::Ring(UIItemSlot& slot, Ref<Node>& ring, bool isEmpty) {
    const bool isWorn = ring && ring->Parent() == &slot.GetNode() && ring->ActiveSelf();
    if (!isEmpty) {
        if (isWorn) {
            ring->SetActive(false);
        }
        // Forgotten even when it was not worn, so the slot asks for a new ring the next time it is
        // empty.
        ring = nullptr;
        return;
    }
    // A ring still worn is kept, so repeated calls do not stack effects on one slot.
    if (!isWorn) {
        ring = CommonUI::AddRectangeFx(SLOT_EFFECT, SLOT_EFFECT_COLOR, &slot.GetNode());
    }
    if (ring) {
        ring->SetActive(true);
    }
}

// With 3 of 5 tries the value shows 3 and then a highlighted 4; at 5 of 5 it shows the full mark
// instead. Without an orb the value text keeps its old content, which Redraw hides along with the
// effect box.
void UIUseOrbScrollPopup::RefreshEffect() {
    if (_curOrbScrollPopupType != OrbScrollPopupType::ENCHANTABLECOUNT_RECOVERY) {
        return;
    }
    _textTitle->SetText(Localization::Dev(RECOVERY_TITLE_TEXT));
    const std::string label = Localization::Dev(TRIES_TEXT);
    _textEffectName->SetText(label);
    if (!_curOrbCache) {
        return;
    }
    const Player::OrbCache& orb = *_curOrbCache;
    if (orb.EnchantableCount() >= orb.MaxEnchantableCount()) {
        _textEffectValue->SetText(label + " : " + CommonUI::Highlighted(FULL_MARK));
        return;
    }
    const std::string next = CommonUI::Highlighted(Format(" ▶ {0}", orb.EnchantableCount() + 1));
    _textEffectValue->SetText(Format("{0} : {1} {2}", label, orb.EnchantableCount(), next));
}

// The level is tested before the tries, so an orb at both limits gets the level notice. A wrong
// type or a missing orb returns false without a notice, even when notices are asked for. Stock is
// not part of the answer: OnClickUse checks it separately.
bool UIUseOrbScrollPopup::CanUse(OrbScrollPopupType type, bool showNotice) const {
    if (type != OrbScrollPopupType::ENCHANTABLECOUNT_RECOVERY || !_curOrbCache) {
        return false;
    }
    const auto refuse = [showNotice](TextId notice) {
        if (showNotice) {
            UINoticeManager::ShowDefaultNotice(notice);
        }
        return false;
    };
    const Player::OrbCache& orb = *_curOrbCache;
    if (orb.EnchantLevel() >= orb.MaxEnchantLevel()) {
        return refuse(AT_MAX_LEVEL_TEXT);
    }
    // The row's own number of tries is the top; the server refuses a scroll past it.
    if (orb.EnchantableCount() >= orb.MaxEnchantableCount()) {
        return refuse(TRIES_FULL_TEXT);
    }
    return true;
}

// Tests the scroll, the orb, the stock and then the orb's limits, and stops with a notice at the
// first that fails. With neither choice made, the player is asked for the scroll first.
void UIUseOrbScrollPopup::OnClickUse() {
    if (_curOrbScrollPopupType == OrbScrollPopupType::NONE) {
        UINoticeManager::ShowDefaultNotice(CHOOSE_SCROLL_TEXT);
        return;
    }
    if (!_curOrbCache) {
        UINoticeManager::ShowDefaultNotice(CHOOSE_ORB_TEXT);
        return;
    }
    const int64_t scrollId = GetOrbScrollItemId(_curOrbScrollPopupType);
    if (!Items().CheckItemEnough(scrollId, SCROLLS_NEEDED)) {
        CommonUI::ShowLackOfResourceNotice(scrollId);
        return;
    }
    if (CanUse(_curOrbScrollPopupType, true)) {
        Task<> use = TryUseAsync();
    }
}

Task<> UIUseOrbScrollPopup::TryUseAsync() {
    // Lives in the coroutine's frame, so it is held across the wait and released on either way
    // out.
    const InputLock lock;
    // The type, id and orb are copied before the wait, so the deduction and the result use what
    // was sent even if the members change meanwhile.
    const OrbScrollPopupType type = _curOrbScrollPopupType;
    const int64_t scrollId = GetOrbScrollItemId(type);
    const std::shared_ptr<Player::OrbCache> orb = _curOrbCache;
    PlayOrbStrike(_uIItemSlotOrb->GetNode());
    const vantel::ResponseUseOrbScroll res = co_await orb->AsyncUseOrbScroll(static_cast<int>(scrollId));
    // Closes the popup on success and failure alike, and before the result popup is pushed.
    OnBackBtnClick();
    if (!res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(NOT_USED_TEXT);
        co_return;
    }
    UINoticeManager::ShowDefaultNotice(USED_TEXT);
    // Reached only after a successful response, so a refused use leaves the held count as it was.
    Items().UseItem(scrollId, SCROLLS_NEEDED, LogSourceType::orb_scroll);
    if (type == OrbScrollPopupType::ENCHANTABLECOUNT_RECOVERY) {
        if (Ref<UIBulkOrbUpgradeResultPopup> result = PushPanel<UIBulkOrbUpgradeResultPopup>()) {
            result->UpgradeOrbEnchantableCountRecovery(*orb);
        }
    }
}

void UIUseOrbScrollPopup::OpenScrollPicker() {
    // One id is offered, so the picker shows a single row, or its empty text when no such scroll
    // is held.
    UISelectOrbScrollInventoryPopup::OpenPicker({GameVariables::EnchantableCountRecoveryScrollId},
                                                Callback(this, &UIUseOrbScrollPopup::OnPickScroll));
}

// The picker lists all owned orbs, so one at its level or tries limit can be chosen; CanUse then
// turns it down.
void UIUseOrbScrollPopup::OpenOrbPicker() {
    UISelectOrbInventoryPopup::OpenPicker(Callback(this, &UIUseOrbScrollPopup::OnPickOrb));
}

// The picked id is turned into a type again, and SetUI then redraws and takes the ring off the
// filled slot.
void UIUseOrbScrollPopup::OnPickScroll(int64_t scrollItemId) {
    SetOrbScrollPopupType(scrollItemId);
    SetUI();
}

void UIUseOrbScrollPopup::OnPickOrb(std::shared_ptr<Player::OrbCache> orb) {
    _curOrbCache = std::move(orb);
    SetUI();
}

}  // namespace ember
