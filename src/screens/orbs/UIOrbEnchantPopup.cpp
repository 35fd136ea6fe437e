/*
 * Shows one orb with its enchant level, steps, chance and price, and runs a single enchant try on
 * it. Redraw fetches the orb's current object and fills the card, the price and the effect slots
 * from it. A click goes through the checks and a confirmation to TryEnchant, which waits for the
 * server, charges the price, writes the new level and tries into the orb and opens the result
 * popup. That popup reads the orb itself, so the orb has to be updated first.
 */
#include "screens/orbs/UIOrbEnchantPopup.h"

#include "core/input/InputManager.h"
#include "core/math/Numbers.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/orbs/OrbActionPopups.h"
#include "screens/orbs/OrbStrike.h"
#include "screens/orbs/UIBulkOrbUpgradeResultPopup.h"
#include "screens/orbs/UICraftingOrbPopupSlot.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId RATE_TEXT{9725};
constexpr TextId RATE_WARNING_TEXT{15011};
constexpr TextId ENCHANTABLE_TEXT{14994};
constexpr TextId MAX_LEVEL_BUTTON_TEXT{11176};
constexpr TextId ENCHANT_BUTTON_TEXT{10975};
constexpr TextId LOCKED_TEXT{15057};
constexpr TextId MAX_LEVEL_TEXT{12750};
constexpr TextId NO_TRIES_TEXT{14993};
constexpr TextId CONFIRM_TEXT{15027};
constexpr TextId NOT_DONE_TEXT{11375};
constexpr double PERCENT = 100;

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

}  // namespace

REGISTER_COMPONENT(UIOrbEnchantPopup);

void OrbActionPopups::OpenEnchantPopup(const std::shared_ptr<Player::OrbCache>& orb) {
    // Filled before it is pushed, so that its opening shows the bar of its price.
    if (Ref<UIOrbEnchantPopup> popup = UIManagedPanel::Get<UIOrbEnchantPopup>()) {
        popup->Open(orb);
        UIPanelStackManager::Instance().PushPanel(popup.Get());
    }
}

void UIOrbEnchantPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_selectOrbSlot", _selectOrbSlot);
    b("_uiButtonUpgrade", _uiButtonUpgrade);
    b("_textUpgrade", _textUpgrade);
    b("_imageUpgradeCost", _imageUpgradeCost);
    b("_textUpgradeCost", _textUpgradeCost);
    b("_textUpgradeDesc", _textUpgradeDesc);
    b("_textEnchantableCount", _textEnchantableCount);
    b("_equipEffectSlot", _equipEffectSlot);
    b("_enchantEquipEffectSlots", _enchantEquipEffectSlots);
    b.Handler("OnClickUpgrade", &UIOrbEnchantPopup::OnClickUpgrade);
}

// Only stores and draws the orb; pushing the panel is left to the caller.
void UIOrbEnchantPopup::Open(std::shared_ptr<Player::OrbCache> orbCache) {
    _orbCache = std::move(orbCache);
    Redraw();
}

// The rate is a share of 1: 0.5 is written as 50, and 0.357 as 35, since decimals are cut off and
// not rounded. The warning goes on a second line.
std::string UIOrbEnchantPopup::RateText(double rate) {
    // The truncation forgives the last bits of a whole percent that the double holds as a little less.
    const double percent = Common::GetTruncateValue(rate * PERCENT, 0);
    return Localization::Dev(RATE_TEXT, percent) + "\n" + Localization::Dev(RATE_WARNING_TEXT);
}

void UIOrbEnchantPopup::Redraw() {
    if (!_orbCache) {
        return;
    }
    // An orb that left the list is drawn as it was last held.
    if (std::shared_ptr<Player::OrbCache> current = Player::Orb::FindOwned(_orbCache->OrbPkId())) {
        _orbCache = std::move(current);
    }
    // Bound only after the swap above. Taken earlier, the reference could point into an object
    // that the swap had just released.
    const Player::OrbCache& orb = *_orbCache;
    RefreshCard();
    // A saved level may lie past a maximum that the tables lowered since.
    const bool isMax = orb.EnchantLevel() >= orb.MaxEnchantLevel();
    RefreshCost(isMax);
    _textEnchantableCount->SetText(Localization::Dev(ENCHANTABLE_TEXT, orb.EnchantableCount()));
    _textUpgrade->SetText(Localization::Dev(isMax ? MAX_LEVEL_BUTTON_TEXT : ENCHANT_BUTTON_TEXT));
    _uiButtonUpgrade->DoClick(!isMax);
    _equipEffectSlot->SetUI(orb.MainEffectKey(), orb.EquipEffectValue(), orb.NextEquipEffectValue());
    // Slot i shows enchant step i. Slots beyond the orb's steps are passed on too, and SetLockObj
    // draws them as locked.
    for (size_t i = 0; i < _enchantEquipEffectSlots.size(); ++i) {
        _enchantEquipEffectSlots[i]->SetLockObj(orb, static_cast<int>(i));
    }
    // A redraw behind another panel must not replace the status bar of the panel in front.
    if (PopupStatusBar::IsInFront(*this)) {
        ShowStatusBar();
    }
}

void UIOrbEnchantPopup::RefreshCard() {
    const Player::OrbCache& orb = *_orbCache;
    _selectOrbSlot->SetOrb(orb, nullptr).SetActiveEquip(false);
}

// At the maximum level there is no next try to pay for, so the price, its icon and the chance are
// hidden. They are filled all the same and switched on again by the next orb below its maximum.
void UIOrbEnchantPopup::RefreshCost(bool isMax) {
    const Player::OrbCache& orb = *_orbCache;
    _textUpgradeDesc->GetNode().SetActive(!isMax);
    _textUpgradeCost->GetNode().SetActive(!isMax);
    _imageUpgradeCost->GetNode().SetActive(!isMax);
    if (const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(orb.PriceCurrencyId())) {
        ResourceManager::SetSprite(_imageUpgradeCost, ResourceType::ATLAS_PUBLIC, row->ResName);
    }
    CommonUI::SetCostText(_textUpgradeCost, orb.EnchantAmount());
    _textUpgradeDesc->SetText(RateText(orb.CurrentEnchantRate()));
    CommonUI::SetCustomColor(Ref<Graphic>(_textUpgradeDesc.Get()), CustomColorType::RED);
}

// The first check that fails decides the notice: a locked orb at its maximum is reported as
// locked, and one at its maximum with no tries left as being at its maximum. The price comes last,
// so nobody is told to gather a currency for an orb that can't be enchanted anyway.
void UIOrbEnchantPopup::OnClickUpgrade() {
    const Player::OrbCache& orb = *_orbCache;
    if (orb.IsLocked()) {
        UINoticeManager::ShowDefaultNotice(LOCKED_TEXT);
        return;
    }
    if (orb.EnchantLevel() >= orb.MaxEnchantLevel()) {
        UINoticeManager::ShowDefaultNotice(MAX_LEVEL_TEXT);
        return;
    }
    if (orb.EnchantableCount() <= 0) {
        UINoticeManager::ShowDefaultNotice(NO_TRIES_TEXT);
        return;
    }
    if (!Items().CheckItemEnough(orb.PriceCurrencyId(), orb.EnchantAmount())) {
        CommonUI::ShowLackOfResourceNotice(orb.PriceCurrencyId());
        return;
    }
    // Nothing is sent or charged until the left button of this confirmation is clicked.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { Task<> enchant = TryEnchant(); })});
}

Task<> UIOrbEnchantPopup::TryEnchant() {
    // Held in the coroutine's frame, so input stays locked during the wait and is freed on each
    // return.
    const InputLock lock;
    // Keeps the orb that was sent alive and in use, even if Redraw puts another object into
    // _orbCache during the wait.
    const std::shared_ptr<Player::OrbCache> orb = _orbCache;
    PlayOrbStrike(_selectOrbSlot->GetNode());
    const vantel::ResponseOrbEnchant res = co_await Player::Orb::AsyncEnchantOrb({orb->OrbPkId()});
    // This is a request that wasn't carried out, not a failed enchant: nothing is charged and the
    // orb stays as it was. The empty check also makes front() below valid.
    if (!res.IsSuccess() || res.enchantResult.empty()) {
        UINoticeManager::ShowDefaultNotice(NOT_DONE_TEXT);
        co_return;
    }
    // Charged for a failed enchant as well as a successful one. It comes before UpdateUserData, so
    // the price is read from the orb as it was when the try was made.
    Items().UseItem(orb->PriceCurrencyId(), orb->EnchantAmount(), LogSourceType::orb_enchant);
    const bool succeeded = res.enchantResult.front().isSuccess;
    const int level = orb->EnchantLevel() + (succeeded ? 1 : 0);
    // A success raises the level and keeps the tries; a failure keeps the level and uses up one
    // try. From level 3 with 5 tries, success gives level 4 with 5 tries and failure gives level 3
    // with 4. The count can't fall below 0.
    const int tries = succeeded ? orb->EnchantableCount() : std::max(0, orb->EnchantableCount() - 1);
    orb->UpdateUserData(level, orb->ExchangeableCount(), tries);
    // The orb is already up to date here, so its new state stands even if no result popup can be
    // opened.
    if (Ref<UIBulkOrbUpgradeResultPopup> result = PushPanel<UIBulkOrbUpgradeResultPopup>()) {
        if (succeeded) {
            result->UpgradeOrbSuccessUI(*orb);
        } else {
            result->UpgrdaeOrbFailUI(*orb);
        }
    }
}

// Without an orb, 0 is passed as the currency.
void UIOrbEnchantPopup::ShowStatusBar() const {
    PopupStatusBar::ShowCurrency(*this, _orbCache ? _orbCache->PriceCurrencyId() : 0);
}

void UIOrbEnchantPopup::OnOpen() {
    ShowStatusBar();
}

// A panel that was above may have changed or hidden the bar, so this popup's currency is set again
// when it returns.
void UIOrbEnchantPopup::OnMaximize() {
    ShowStatusBar();
}

void UIOrbEnchantPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
