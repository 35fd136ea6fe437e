/*
 * Sells battle passes for in-game currency in a reused list of rows. Opening the panel loads the
 * passes from the server, then the list asks the panel for its row count and for the drawing of
 * each row. A click passes the limit and balance checks, a confirm popup and a second balance
 * check before the purchase request goes out. Only a successful answer spends the currency
 * locally, shows the rewards and raises the pass's purchase count. That count is shared state:
 * rows derive what is left from it, and the opener compares its total before and after to decide
 * whether the battle field must refresh.
 */
#include "screens/battle_pass/UIBattlePassShopPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/ports/BattleFieldScreens.h"
#include "player/rules/items/ItemRules.h"
#include "screens/battle_pass/BattlePassScreens.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/store/RedGemShortCut.h"
#include "screens/store/UIStoreView.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/SharedRowTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

namespace BattlePass = Player::BattlePass;

constexpr TextId SOLD_OUT_TEXT{10804};
constexpr TextId PURCHASE_REFUSED_TEXT{9535};
constexpr TextId LOAD_REFUSED_TEXT{11375};
constexpr TextId RESULT_TITLE_TEXT{10356};
constexpr TextId RESULT_DESC_TEXT{9682};
constexpr TextId CONFIRM_TEXT{997013};
// Groups thousands and drops decimals, so a price of 1500 reads 1,500.
constexpr const char* PRICE_FORMAT = "{0:N0}";
constexpr float RESULT_DELAY_SECONDS = 0.1f;
// The quantity for the purchase log: the request names a product and no amount, so one
// confirmation buys one pass.
constexpr int ONE_PASS = 1;

/// The rewards of a pass's bundle: every entry of a group, the first of a single one.
std::vector<vantel::MailBundleDto> RewardsOf(int bundlePosition) {
    // The argument is a position in the bundle table, not a bundle's id; the id is read from the
    // row found there. A position outside the table gives an empty list, so a row shows no icons
    // and the result popup gets no items.
    const auto& bundles = SharedData().mailBundleData;
    if (bundlePosition < 0 || static_cast<size_t>(bundlePosition) >= bundles.size()) {
        return {};
    }
    const vantel::MailBundleData& bundle = bundles[bundlePosition];
    const std::vector<vantel::MailBundleDto>& entries = MailbundleManager::GetMailBundle(bundle.id);
    // With four entries, a group shows all four and a single bundle shows one; with no entries
    // both show none, and the min keeps the range below from running past the end.
    const size_t shown = bundle.isGroup ? entries.size() : std::min<size_t>(1, entries.size());
    return {entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(shown)};
}

// Asked both on the click and after the confirmation, because the balance can change while the
// confirm popup is open.
bool CanPay(const BattlePass::BattlePassCache& pass) {
    return UserInfoManager::Instance().Items().CheckItemEnough(pass.CostKey(), Decimal(pass.CostValue()));
}

// An item that the table does not know gives an empty name instead of a null dereference.
std::string ResName(int64_t itemId) {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    return item ? item->ResName : std::string{};
}

// The sum over all passes serves only to detect a change between opening and closing the shop.
int PassesBought() {
    int bought = 0;
    for (const std::shared_ptr<BattlePass::BattlePassCache>& pass : BattlePass::BattlePasses()) {
        bought += pass->PurchaseCount;
    }
    return bought;
}

}  // namespace

REGISTER_COMPONENT(UIBattlePassProductSlot);
REGISTER_COMPONENT(UIBattlePassShopPopup);

void BattlePassScreens::OpenBattlePassShopPopup() {
    // Read before the panel is pushed and captured by value, since this function has returned long
    // before the shop closes. With 2 bought before and 3 at the close the battle field is
    // refreshed; with 2 and 2 nothing is loaded.
    const int boughtBefore = PassesBought();
    PushPanel<UIBattlePassShopPopup>({}, {.onClose = [boughtBefore] {
                                         // A pass counts at once: the screens that show the battle
                                         // field's day load its entries and time as after the mail's.
                                         if (PassesBought() != boughtBefore) {
                                             BattlePass::RefreshBattleFieldUI();
                                         }
                                     }});
}

// Goes through the same opener, so a purchase made by this way in also refreshes the battle field
// on close.
void BattleFieldScreens::OpenBattlePassShop() {
    BattlePassScreens::OpenBattlePassShopPopup();
}

void UIBattlePassProductSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textTitle", _textTitle);
    b("_goTextTitle", _goTextTitle);
    b("_textPurchaseCondition", _textPurchaseCondition);
    b("_textPrice", _textPrice);
    b("_imagePrice", _imagePrice);
    b("_uiItemSlots", _uiItemSlots);
    b("_goWrap", _goWrap);
    b("_button", _button);
}

// The list reuses rows, so the handler is replaced, not added; otherwise a click could also act
// for a pass the row showed earlier. The row's button node must carry a Button component, as the
// result is used unchecked.
UIBattlePassProductSlot& UIBattlePassProductSlot::SetOnClick(std::function<void()> callback) {
    _button->GetNode().GetComponent<Button>()->ReplaceOnClick(this, std::move(callback));
    return *this;
}

UIBattlePassProductSlot& UIBattlePassProductSlot::SetTextTitle(const std::string& title) {
    _textTitle->SetText(title);
    return *this;
}

UIBattlePassProductSlot& UIBattlePassProductSlot::SetTextPurchaseCondition(const std::string& condition) {
    _textPurchaseCondition->SetText(condition);
    return *this;
}

UIBattlePassProductSlot& UIBattlePassProductSlot::SetTextPrice(const std::string& price) {
    _textPrice->SetText(price);
    return *this;
}

UIBattlePassProductSlot& UIBattlePassProductSlot::SetImagePrice(const Sprite& sprite) {
    _imagePrice->SetSprite(sprite);
    return *this;
}

UIBattlePassProductSlot& UIBattlePassProductSlot::SetActiveTitle(bool active) {
    _goTextTitle->SetActive(active);
    return *this;
}

// Switches the content under the wrap node; the slot's own node is left as it is.
UIBattlePassProductSlot& UIBattlePassProductSlot::SetActive(bool active) {
    _goWrap->SetActive(active);
    return *this;
}

void UIBattlePassShopPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_goLoading", _goLoading);
    b("_goWrap", _goWrap);
    b("_goEmptyGuide", _goEmptyGuide);
    b("_redgemProductSlotsScrollView", _redgemProductSlotsScrollView);
    b("_textTitle", _textTitle);
    b("_buttonMail", _buttonMail);
    b("_mailRedDot", _mailRedDot);
}

// The load is not awaited, so the status bar does not depend on the server's answer. OnMaximize is
// reused here to keep the choice of the currency shown in one place.
void UIBattlePassShopPopup::OnOpen() {
    Init();
    OnMaximize();
}

void UIBattlePassShopPopup::OnMaximize() {
    PopupStatusBar::Show(*this, {GameVariables::GemItemId});
}

void UIBattlePassShopPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UIBattlePassShopPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UIBattlePassShopPopup::OnClickClose() {
    PopPanel();
}

void UIBattlePassShopPopup::OnClickMail() {
    // Without a mail popup to be found, the click does nothing.
    if (UIManagedPanel* mail = UIManagedPanel::Get("UIMailInfoPopup")) {
        UIPanelStackManager::Instance().PushPanel(mail);
    }
}

Task<> UIBattlePassShopPopup::Init() {
    // Init runs on each opening, but the click handlers need to be set only once for the panel.
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        _buttonClose->SetOnClick(this, &UIBattlePassShopPopup::OnClickClose);
        _buttonMail->SetOnClick(this, &UIBattlePassShopPopup::OnClickMail);
    }
    _goEmptyGuide->SetActive(false);
    _goLoading->SetActive(true);
    _goWrap->SetActive(false);
    // The player cannot close the panel by this button while the load is pending. Success enables
    // it again below, and failure closes the panel from code.
    _buttonClose->SetInteractable(false);
    if (!co_await BattlePass::Init()) {
        // Counts that the server did not give would offer passes as if none had been bought.
        if (ActiveInHierarchy()) {
            UINoticeManager::ShowDefaultNotice(LOAD_REFUSED_TEXT);
            CloseWithAbove();
        }
        co_return;
    }
    // Taken once the counts have arrived; Redraw compares this day with the current one to tell
    // when they are out of date.
    _countsDay = TimeManager::ServerTimeKstNow().Date();
    _goWrap->SetActive(true);
    _goLoading->SetActive(false);
    _buttonClose->SetInteractable(true);
    // The list must have its callbacks before the first refresh, and Redraw leaves it alone until
    // then. This first refresh starts at the top, while later ones keep the player's place.
    _redgemProductSlotsScrollView->Init<UIBattlePassProductSlot>(
        this, &UIBattlePassShopPopup::OnUpdateRedGemProduct, &UIBattlePassShopPopup::OnGetRedGemProductCount);
    _redgemProductSlotsScrollView->Refresh(true);
}

void UIBattlePassShopPopup::Redraw() {
    // While the passes load, the list waits for them.
    if (!_goWrap->ActiveSelf() || !_redgemProductSlotsScrollView->IsInit()) {
        return;
    }
    // Counts loaded on the 14th and redrawn on the 15th are requested again; meanwhile the rows
    // are redrawn with the counts at hand.
    if (TimeManager::ServerTimeKstNow().Date() != _countsDay) {
        ReloadCounts();
    }
    _redgemProductSlotsScrollView->Refresh(/*resetPosition=*/false);
}

Task<> UIBattlePassShopPopup::ReloadCounts() {
    // The day is stored before the wait, so a redraw that comes while the request is pending sees
    // today's date and does not send another one.
    _countsDay = TimeManager::ServerTimeKstNow().Date();
    co_await BattlePass::ReloadServerData();
}

int UIBattlePassShopPopup::OnGetRedGemProductCount() const {
    return static_cast<int>(BattlePass::BattlePasses().size());
}

void UIBattlePassShopPopup::OnUpdateRedGemProduct(int index, UIBattlePassProductSlot& component) {
    // An index outside the passes hides the row's content, so a reused row cannot keep showing an
    // old pass.
    if (index < 0 || index >= OnGetRedGemProductCount()) {
        component.SetActive(false);
        return;
    }
    // Rows follow the passes' ids, which run from 0.
    const std::shared_ptr<PassCache> pass = BattlePass::BattlePasses()[static_cast<size_t>(index)];
    // The comparison also covers a count above the limit. The click handler repeats it, so the
    // refusal does not rest on how the button was drawn.
    const bool isSoldoutItem = pass->PurchaseCount >= pass->MaxPurchaseCount();
    component.SetTextTitle(pass->Name())
        .SetActiveTitle(true)
        .SetTextPrice(Format(PRICE_FORMAT, pass->CostValue()))
        .SetOnClick([this, pass] { OnClickPurchase(pass); })
        .SetActive(true);
    component.ButtonPurchase()->DoClick(!isSoldoutItem);
    component.SetImagePrice(ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC, ResName(pass->CostKey())));
    bool showsRemainTime = false;
    UIStoreView::SetLimitCountText(pass->ProductId(), component.TextPurchaseCondition(), showsRemainTime);
    // Passes what is left, then the limit: with 1 of 3 bought, the text receives 2 and 3.
    component.SetTextPurchaseCondition(
        Localization::Dev(KvUtill::GetPurchaseConditionStringByResetType(pass->PurchaseResetType()),
                          pass->MaxPurchaseCount() - pass->PurchaseCount, pass->MaxPurchaseCount()));
    const std::vector<Ref<UIItemSlot>>& icons = component.UIItemSlots();
    // All icons are hidden first, because a reused row may have shown a pass with more rewards.
    for (const Ref<UIItemSlot>& icon : icons) {
        icon->GetNode().SetActive(false);
    }
    const std::vector<vantel::MailBundleDto> rewards = RewardsOf(pass->MailBundleId());
    // The shorter list sets the bound: five rewards on three icons show the first three, and two
    // rewards leave the third icon hidden.
    for (size_t shown = 0; shown < std::min(rewards.size(), icons.size()); ++shown) {
        const vantel::MailBundleDto reward = rewards[shown];
        // The click handler holds its own copy of the reward, as the list it came from ends with
        // this call.
        icons[shown]->SetUI(reward.itemId, Decimal(reward.itemCount),
                            [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); });
        icons[shown]->GetNode().SetActive(true);
    }
}

void UIBattlePassShopPopup::OnClickPurchase(std::shared_ptr<PassCache> pass) {
    // The limit comes before the price, so a player short of currency is not sent to the store for
    // a pass that is sold out.
    if (pass->PurchaseCount >= pass->MaxPurchaseCount()) {
        UINoticeManager::ShowDefaultNotice(SOLD_OUT_TEXT);
        return;
    }
    if (!CanPay(*pass)) {
        CommonGame::ShowShortCutToRedGemProductOnNotEnoughCurrency(pass->CostKey());
        return;
    }
    UIConfirmPopupManager::CreateCostConfirmPopup(Localization::Dev(CONFIRM_TEXT, pass->Name()),
                                                  ResName(pass->CostKey()), Decimal(pass->CostValue()),
                                                  Callback(this, [this, pass] { ConfirmPurchase(pass); }));
}

void UIBattlePassShopPopup::ConfirmPurchase(std::shared_ptr<PassCache> pass) {
    // The last balance check before the request; failing it leads to the same store shortcut as on
    // the first click.
    if (!CanPay(*pass)) {
        CommonGame::ShowShortCutToRedGemProductOnNotEnoughCurrency(pass->CostKey());
        return;
    }
    Purchase(std::move(pass));
}

Task<> UIBattlePassShopPopup::Purchase(std::shared_ptr<PassCache> pass) {
    vantel::ResponseBase answer;
    {
        // The lock lasts only for this block: input is blocked during the request, which prevents
        // a second purchase by tapping, and is free again before a notice or the result popup
        // appears.
        const InputLock lock(true);
        answer = co_await BattlePass::AsyncPurchaseBattlePass(pass->ProductId());
    }
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_REFUSED_TEXT);
        co_return;
    }
    // The server spent the price; the game's own copy follows only once it has, so a refusal costs nothing.
    UserInfoManager::Instance().Items().UseItem(pass->CostKey(), Decimal(pass->CostValue()),
                                                LogSourceType::battle_pass);
    FirebaseLogger::Instance().LogInAppPurchaseByRedGem(pass->ProductId(), pass->CostValue(), ONE_PASS,
                                                        pass->Name());
    // This list is for display only; nothing here adds the rewards to the player's items, since
    // they come by mail.
    std::vector<DropItemData> rewards;
    for (const vantel::MailBundleDto& reward : RewardsOf(pass->MailBundleId())) {
        rewards.emplace_back(reward.itemId, Decimal(reward.itemCount));
    }
    // If the popup cannot be pushed, the purchase still stands and the count below still rises.
    if (Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        result->SetItemUI(rewards, Localization::Dev(RESULT_TITLE_TEXT), Localization::Dev(RESULT_DESC_TEXT),
                          RESULT_DELAY_SECONDS, true, true);
    }
    // Raised locally without asking the server again. With a limit of 3 and 2 bought, it becomes
    // 3, the redraw shows the row as sold out, and the shop's close sees a changed total.
    ++pass->PurchaseCount;
    Redraw();
}

}  // namespace ember
