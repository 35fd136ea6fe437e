/*
 * Puts an orb or an amount of a currency up for sale. Each Open records the kind and the good, and
 * AsyncRefreshUI fetches the recent prices before it draws and pushes the panel. RefreshUI and
 * RefreshCountUI turn the text of the fields into _price and _amount, from which the commission,
 * fee and unit price are worked out. TryRegister checks the sale, takes a password for a secret
 * one and asks for confirmation, after which Register sends it, books the fee and closes.
 * _curCommerceItemType tells which of _itemData and _cache holds the good, so it is tested before
 * either is read.
 */
#include "screens/commerce/UICommerceSalePopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/input/InputManager.h"
#include "core/math/Numbers.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/orbs/OrbCache.h"
#include "player/models/vip/Vip.h"
#include "player/ports/StoreScreens.h"
#include "player/rules/items/ItemRules.h"
#include "player/services/PassBuffServices.h"
#include "screens/commerce/CommerceGoods.h"
#include "screens/commerce/UICommerceInventoryPopup.h"
#include "screens/commerce/UICommerceSetPasswordPopup.h"
#include "screens/items/UIItemSlot.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/VipRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/MailType.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/FigureField.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId TRADES_LEFT_TEXT{15259};
constexpr TextId VIP_DISCOUNT_TEXT{15842};
constexpr TextId DISCOUNT_RATE_TEXT{15612};
constexpr TextId NO_TRADES_LEFT_TEXT{15559};
constexpr TextId PRICE_TOO_LOW_TEXT{15560};
constexpr TextId CONFIRM_REGISTER_TEXT{15561};
constexpr TextId REGISTERED_TEXT{15610};
constexpr TextId REGISTER_FAILED_TEXT{15611};
constexpr TextId NO_SECRET_SALE_LEFT_TEXT{22303};
constexpr const char* PRICE_FORMAT = "{0:#,0.##}";
constexpr const char* COUNT_FORMAT = "{0:N0}";
constexpr int FEE_STEP = 100;
constexpr int NO_ORB = -1;
constexpr bool SHOW_LOADING = true;
constexpr Color CHECKED{1, 1, 1, 1};
constexpr Color UNCHECKED{1, 1, 1, 0};

using Player::Commerce;

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

float VipBuff(vantel::BuffType type) {
    UserInfoManager* user = UserInfoManager::Find();
    // Without user info this is 0, which callers read as no discount and no secret sales.
    return user ? user->Services().Of<PassBuffServices>().GetVipBuffValue(type) : 0;
}

const vantel::VipData* VipLevel(int level) {
    for (const vantel::VipData& row : SharedData().vipData) {
        // Rows are matched by their level and not by position, so the table may be in any order or
        // have gaps.
        if (row.level == level) {
            return &row;
        }
    }
    return nullptr;
}

/// The first value of each of the level's buffs of that type, summed.
float BuffOfLevel(const vantel::VipData& row, vantel::BuffType type) {
    float value = 0;
    for (const int buffId : row.buffIds) {
        for (const vantel::VipBuffData& buff : SharedData().vipBuffData) {
            // The test for an empty list has to come before front(), which is undefined on an
            // empty vector.
            if (buff.id == buffId && buff.buffType == type && !buff.buffValues.empty()) {
                value += buff.buffValues.front();
            }
        }
    }
    return value;
}

/// The lowest level that lowers the fee, which the hint names to a player without a discount; 0 when none
/// does.
int FirstDiscountLevel() {
    int first = 0;
    for (const vantel::VipData& row : SharedData().vipData) {
        const bool lowersFee = BuffOfLevel(row, vantel::BuffType::EXCHANGE_COMMISSION_DISCOUNT) > 0;
        // The 0 in first means that nothing is found yet, and the rows need no order: if levels 7,
        // 4 and 9 lower the fee, first becomes 7, then 4, and stays 4.
        if (lowersFee && (first == 0 || row.level < first)) {
            first = row.level;
        }
    }
    return first;
}

/// Empty when the level has no row or lowers no fee, as such a hint would offer a raise with nothing to gain.
std::string VipHint(int level) {
    const vantel::VipData* row = VipLevel(level);
    // A missing row counts as a discount of 0, so the return below also keeps row from being
    // dereferenced when it is null.
    const float discount = row ? BuffOfLevel(*row, vantel::BuffType::EXCHANGE_COMMISSION_DISCOUNT) : 0;
    if (discount <= 0) {
        return {};
    }
    return Localization::Dev(VIP_DISCOUNT_TEXT, Localization::Dev(row->titleLmk), discount);
}

/// Empty reads as 0; what is no whole number in range reads as the nearest bound.
int WholeNumberOf(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    try {
        return std::stoi(text);
    } catch (const std::out_of_range&) {
        // Digits too many for an int land here: 99999999999 becomes MAX_PRICE and -99999999999
        // becomes 0.
        return text.starts_with('-') ? 0 : UICommerceSalePopup::MAX_PRICE;
    } catch (const std::invalid_argument&) {
        // Text that does not start with a number, such as a lone minus sign, ends here.
        return 0;
    }
}

const vantel::CommerceConstData& Settings() {
    return *SharedData().commerceConstData;
}

}  // namespace

REGISTER_COMPONENT(UICommerceSalePopup);

void UICommerceSalePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textName", _textName);
    b("_itemSlot", _itemSlot);
    b("_inputPrice", _inputPrice);
    b("_inputAmount", _inputAmount);
    b("_goAmount", _goAmount);
    b("_buttonCountMinus", _buttonCountMinus);
    b("_buttonCountPlus", _buttonCountPlus);
    b("_textPrice", _textPrice);
    b("_textCommission", _textCommission);
    b("_textCalculatePrice", _textCalculatePrice);
    b("_goSinglePrice", _goSinglePrice);
    b("_textSinglePrice", _textSinglePrice);
    b("_goExchangeableCount", _goExchangeableCount);
    b("_textExchangeableCount", _textExchangeableCount);
    b("_textMinPrice", _textMinPrice);
    b("_textAvgPrice", _textAvgPrice);
    b("_textLastPrice", _textLastPrice);
    b("_textCost", _textCost);
    b("_imageCost", _imageCost);
    b("_goDiscount", _goDiscount);
    b("_textDiscountValue", _textDiscountValue);
    b("_textDiscountRata", _textDiscountRata);
    b("_textObtain", _textObtain);
    b("_imageObtain", _imageObtain);
    b("_goVipDesc", _goVipDesc);
    b("_textVipDesc", _textVipDesc);
    b("_goTopVipDesc", _goTopVipDesc);
    b("_textTopVipDesc", _textTopVipDesc);
    b("_secretRect", _secretRect);
    b("_secretCheckBox", _secretCheckBox);
    // The template refers to these handlers by their strings, so a changed string has to be
    // changed there too.
    b.Handler("RefreshUI", &UICommerceSalePopup::RefreshUI);
    b.Handler("RefreshCountUI", &UICommerceSalePopup::RefreshCountUI);
    b.Handler("TryMinus", &UICommerceSalePopup::TryMinus);
    b.Handler("TryPlus", &UICommerceSalePopup::TryPlus);
    b.Handler("TryCountMinus", &UICommerceSalePopup::TryCountMinus);
    b.Handler("TryCountPlus", &UICommerceSalePopup::TryCountPlus);
    b.Handler("TryRegister", &UICommerceSalePopup::TryRegister);
    b.Handler("OnClickSecret", &UICommerceSalePopup::OnClickSecret);
    b.Handler("OpenVip", &UICommerceSalePopup::OpenVip);
}

void UICommerceSalePopup::Open(const UserItemInfo& itemData) {
    // Only the field of the chosen kind is written. The other one may still hold the good of an
    // earlier opening.
    _curCommerceItemType = CommerceItemType::Etc;
    _itemData = itemData;
    Init();
    (void)AsyncRefreshUI();
}

void UICommerceSalePopup::Open(std::shared_ptr<Player::OrbCache> orbCache) {
    _curCommerceItemType = CommerceItemType::Orb;
    _cache = std::move(orbCache);
    Init();
    (void)AsyncRefreshUI();
}

/// The handlers are bound by the template; every opening sells one.
void UICommerceSalePopup::Init() {
    _amount = 1;
    _isInitialized = true;
}

Task<> UICommerceSalePopup::AsyncRefreshUI() {
    // The lock lives until the coroutine ends, so it spans the wait for the prices as well as the
    // push of the panel.
    const InputLock lock(SHOW_LOADING);
    const bool isOrb = _curCommerceItemType == CommerceItemType::Orb;
    // The arguments that do not apply are filled with NO_ORB: an orb sends its id and set effect
    // with -1 as the item, a currency sends -1 twice and then its item id.
    _commercePriceInformation = co_await Commerce::AsyncGetCommercePriceInformation(
        static_cast<int>(isOrb ? vantel::ObjectType::Orb : vantel::ObjectType::Currency),
        isOrb ? _cache->Id() : NO_ORB, isOrb ? _cache->SetEffectId() : NO_ORB,
        isOrb ? NO_ORB : static_cast<int>(_itemData.ItemId));
    // The prices have to be stored before this call, because RefreshUI reads them for the three
    // market price labels.
    SetUI();
    PushPanel(*this);
}

void UICommerceSalePopup::SetUI() {
    // DrawSale decides whether the secret box is shown, so it has to run before the test below. A
    // box that is shown starts unchecked.
    DrawSale();
    if (_secretRect->ActiveSelf()) {
        SetSecretSellFlag(false);
    }
    RefreshUI(std::to_string(MIN_PRICE));
}

void UICommerceSalePopup::Redraw() {
    // An orb sale without its orb has nothing to draw, and DrawGoods would dereference the null
    // pointer.
    if (_curCommerceItemType == CommerceItemType::Orb && !_cache) {
        return;
    }
    DrawSale();
    // The current price is fed back in, so a redraw keeps what the player typed, where SetUI goes
    // back to MIN_PRICE.
    RefreshUI(std::to_string(_price));
}

void UICommerceSalePopup::DrawSale() {
    const bool isOrb = _curCommerceItemType == CommerceItemType::Orb;
    _goExchangeableCount->SetActive(isOrb);
    _goSinglePrice->SetActive(!isOrb);
    _goAmount->SetActive(!isOrb);
    _buttonCountMinus->GetNode().SetActive(!isOrb);
    _buttonCountPlus->GetNode().SetActive(!isOrb);
    _inputAmount->GetNode().SetActive(!isOrb);
    DrawGoods();
    DrawVip();
    const int feeItem = Settings().registerFeeCostKey;
    if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(feeItem)) {
        ResourceManager::SetSprite(_imageCost, ResourceType::ATLAS_PUBLIC, item->ResName);
        ResourceManager::SetSprite(_imageObtain, ResourceType::ATLAS_PUBLIC, item->ResName);
    }
    _textObtain->SetText(Format(COUNT_FORMAT, Items().GetItemCount(feeItem)));
    const bool canSellSecretly =
        std::trunc(VipBuff(vantel::BuffType::EXCHANGE_SECRET_SELL_COUNT_DAILY_UP)) > 0;
    _secretRect->SetActive(canSellSecretly);
}

void UICommerceSalePopup::DrawGoods() {
    if (_curCommerceItemType == CommerceItemType::Etc) {
        _textName->SetText(CommonUI::GetItemName(_itemData.ItemId));
        CommerceGoods::ShowCurrencyIn(*_itemSlot, _itemData.ItemId, Decimal(_amount));
        return;
    }
    _textName->SetText(CommerceGoods::OrbName(*_cache));
    CommerceGoods::ShowOrbIn(*_itemSlot, _cache);
    _textExchangeableCount->SetText(Localization::Dev(TRADES_LEFT_TEXT, _cache->ExchangeableCount()));
}

void UICommerceSalePopup::DrawVip() {
    const float discount = VipBuff(vantel::BuffType::EXCHANGE_COMMISSION_DISCOUNT);
    const int firstDiscountLevel = FirstDiscountLevel();
    // This hint is for a player without a discount and names the first level that gives one. It
    // stays empty when there is no such level, since VipHint finds no discount for it.
    const std::string hint = discount <= 0 ? VipHint(firstDiscountLevel) : std::string();
    _goVipDesc->SetActive(!hint.empty());
    _goDiscount->SetActive(discount > 0);
    _textVipDesc->SetText(hint);
    const int level = Player::Vip::Level();
    // From the first level that lowers the fee on, the hint names the next level.
    const bool hasHigher = firstDiscountLevel > 0 && level >= firstDiscountLevel &&
                           level < static_cast<int>(SharedData().vipData.size());
    // With 10 rows and a first discount at level 4, a player at level 4 gets the hint for level 5,
    // while levels 3 and 10 get none. If the next level lowers no fee, the hint comes back empty
    // and the line is hidden as well.
    const std::string topHint = hasHigher ? VipHint(level + 1) : std::string();
    _goTopVipDesc->SetActive(!topHint.empty());
    _textTopVipDesc->SetText(topHint);
    _textDiscountRata->SetText("\n(" + Localization::Dev(DISCOUNT_RATE_TEXT, discount) + ")");
}

int UICommerceSalePopup::SellerShare(int price) {
    // Commission() acts here as the fraction that the seller keeps. At 0.75 a price of 10 gives
    // 7.5 and so 8, while a price of 6 gives 4.5 and so 4, because nearbyint takes halves to the
    // even number in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<float>(price) * Commerce::Commission()));
}

int UICommerceSalePopup::ChargedFee(int price, float discount) {
    // The fee is cut to a whole number first, then discounted, then rounded to the nearest
    // FEE_STEP. At a rate of 0.5 and a discount of 0.25, a price of 2500 gives 1250, then 937.5,
    // or 9.375 steps, and so 900. A discounted fee of 50 or less comes out as 0.
    const auto registerFee = static_cast<int>(Commerce::RegisterFeeRate() * static_cast<float>(price));
    const float steps = (1 - discount) * static_cast<float>(registerFee) / FEE_STEP;
    return static_cast<int>(std::nearbyint(steps)) * FEE_STEP;
}

void UICommerceSalePopup::RefreshUI(const std::string& priceText) {
    _price = WholeNumberOf(priceText);
    ShowFigureIn(*_inputPrice, _price);
    const int share = SellerShare(_price);
    _textPrice->SetText(Format(PRICE_FORMAT, _price));
    // The commission is what remains after the rounded share, not a rounding of its own, so the
    // two labels add up to the price: 10 with a share of 8 shows 2.
    _textCommission->SetText(Format(PRICE_FORMAT, _price - share));
    _textCalculatePrice->SetText(Format(PRICE_FORMAT, share));

    const float discount = VipBuff(vantel::BuffType::EXCHANGE_COMMISSION_DISCOUNT);
    const auto registerFee = static_cast<int>(Commerce::RegisterFeeRate() * static_cast<float>(_price));
    const int charged = ChargedFee(_price, discount);
    _textCost->SetText(Format(COUNT_FORMAT, charged));
    // Shows the fee before and after the discount, such as "1,250 > 900". The second figure is
    // also rounded to FEE_STEP, so the two can differ even without a discount.
    _textDiscountValue->SetText(Format(COUNT_FORMAT, registerFee) + " > " + Format(COUNT_FORMAT, charged));
    _textMinPrice->SetText(Format(PRICE_FORMAT, _commercePriceInformation.minPrice));
    _textAvgPrice->SetText(Format(PRICE_FORMAT, _commercePriceInformation.avgPrice));
    _textLastPrice->SetText(Format(PRICE_FORMAT, _commercePriceInformation.lastPrice));
    // The unit price depends on the price as well as the amount, so it has to be worked out again
    // here.
    RefreshCountUI(std::to_string(_amount));
}

/// The most of a currency that one sale takes: the table's bound, and what the player holds.
int UICommerceSalePopup::AmountLimit() const {
    const int64_t held = GameExtensions::ToLong(Items().GetItemCount(_itemData.ItemId));
    // The smaller value is picked in 64 bits and narrowed afterwards, so a holding beyond the
    // range of int does not wrap around.
    return static_cast<int>(std::min<int64_t>(Settings().maxSalesAmount, held));
}

void UICommerceSalePopup::RefreshCountUI(const std::string& amountText) {
    if (_curCommerceItemType == CommerceItemType::Etc) {
        // The inner max keeps the upper bound at 1 or more when the player holds none, as
        // std::clamp is undefined when its bounds cross. With a limit of 30, a typed 45 becomes 30
        // and an empty field becomes 1. An amount of at least 1 also keeps the division below from
        // dividing by zero.
        _amount = std::clamp(WholeNumberOf(amountText), 1, std::max(1, AmountLimit()));
        // The cast keeps the fraction: a price of 10 for 4 pieces shows 2.5 instead of 2.
        _textSinglePrice->SetText(Format(PRICE_FORMAT, static_cast<double>(_price) / _amount));
        CommerceGoods::ShowCurrencyIn(*_itemSlot, _itemData.ItemId, Decimal(_amount));
    }
    // An orb skips the block above, so its amount stays at the 1 that Init set.
    ShowFigureIn(*_inputAmount, _amount);
}

void UICommerceSalePopup::TryMinus() {
    if (_price > 1) {
        // Only the field is written here. _price and the labels change once RefreshUI is given the
        // new text, and the other step buttons work the same way.
        _inputPrice->SetText(std::to_string(_price - 1));
    }
}

void UICommerceSalePopup::TryPlus() {
    if (_price < MAX_PRICE) {
        _inputPrice->SetText(std::to_string(_price + 1));
    }
}

void UICommerceSalePopup::TryCountMinus() {
    if (_amount > 1) {
        _inputAmount->SetText(std::to_string(_amount - 1));
    }
}

void UICommerceSalePopup::TryCountPlus() {
    // The limit is worked out on each tap, so it follows the count that the player holds at that
    // moment.
    if (_amount < AmountLimit()) {
        _inputAmount->SetText(std::to_string(_amount + 1));
    }
}

/// The private sales left are as the sale tab last loaded them.
void UICommerceSalePopup::OnClickCheckBox(bool state) {
    _secretSellFlag = state;
    // With a limit of 3 and 3 sales made nothing is left, so the flag set above is taken back and
    // the box is cleared.
    if (*Commerce::secretSellCountLimit - *Commerce::secretSellCount > 0) {
        SetSecretSellCheck(state);
        return;
    }
    UINoticeManager::ShowDefaultNotice(Localization::Dev(NO_SECRET_SALE_LEFT_TEXT));
    _secretSellFlag = false;
    SetSecretSellCheck(false);
}

void UICommerceSalePopup::OnClickSecret() {
    OnClickCheckBox(!_secretSellFlag);
}

/// A VIP bought there brings this popup back to the top, which draws it afresh; one closed unbought keeps
/// what the player typed.
void UICommerceSalePopup::OpenVip() {
    // Noted before the offer opens, so that OnMaximize can tell whether the level has changed
    // since.
    _vipLevelBeforeOffer = Player::Vip::Level();
    OpenVipPurchasePopup();
}

void UICommerceSalePopup::OnMaximize() {
    // Reading the level also clears it, so a later return to the top that does not come from the
    // offer leaves the fields alone.
    const std::optional<int> before = std::exchange(_vipLevelBeforeOffer, std::nullopt);
    if (before && Player::Vip::Level() != *before) {
        SetUI();
    }
}

void UICommerceSalePopup::SetSecretSellCheck(bool active) {
    // The mark is hidden by its alpha and its node stays active, since both colors are white and
    // differ only in the last component.
    _secretCheckBox->SetColor(active ? CHECKED : UNCHECKED);
}

void UICommerceSalePopup::SetSecretSellFlag(bool state) {
    _secretSellFlag = state;
    SetSecretSellCheck(state);
}

void UICommerceSalePopup::TryRegister() {
    if (_curCommerceItemType == CommerceItemType::Orb) {
        TryRegisterOrbProduct();
    } else {
        TryRegisterCurrencyProduct();
    }
}

void UICommerceSalePopup::TryRegisterOrbProduct() {
    if (_cache->ExchangeableCount() < 1) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(NO_TRADES_LEFT_TEXT));
        return;
    }
    TryRegisterCurrencyProduct();
}

/// What both kinds check before a registration; an orb has checked its trades first. A field still being
/// typed in gives up the keyboard first, so that it shows the figure that the sale lists.
void UICommerceSalePopup::TryRegisterCurrencyProduct() {
    _inputPrice->Blur();
    _inputAmount->Blur();
    if (_price < MIN_PRICE) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(PRICE_TOO_LOW_TEXT, MIN_PRICE));
        return;
    }
    const int feeItem = Settings().registerFeeCostKey;
    // The fee comes from the same formula as the one on the label, so the check is against the
    // rounded, discounted sum and not the full fee.
    const int fee = ChargedFee(_price, VipBuff(vantel::BuffType::EXCHANGE_COMMISSION_DISCOUNT));
    if (!Items().CheckItemEnough(feeItem, Decimal(fee))) {
        CommonUI::ShowLackOfResourceNotice(feeItem);
        return;
    }
    if (_secretSellFlag) {
        // The password arrives later through the callback. A public sale calls the same method at
        // once with an empty string, so both kinds are confirmed in one place.
        PushPanel<UICommerceSetPasswordPopup>()->SetUI(Callback(this, &UICommerceSalePopup::ConfirmRegister));
        return;
    }
    ConfirmRegister({});
}

void UICommerceSalePopup::ConfirmRegister(std::string password) {
    // Only the password is captured. Register reads the price, the amount and the secret flag from
    // the members when the player taps, so they have to stay unchanged until then.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONFIRM_REGISTER_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, password] { (void)Register(password); })});
}

// Held until the answer, so that another tap cannot list the good twice.
Task<> UICommerceSalePopup::Register(std::string password) {
    const InputLock lock(SHOW_LOADING);
    const bool isOrb = _curCommerceItemType == CommerceItemType::Orb;
    const int feeItem = Settings().registerFeeCostKey;
    // Worked out before the wait, so the fee deducted after a success belongs to the price that
    // was sent, even if the price or the buff has changed meanwhile.
    const int fee = ChargedFee(_price, VipBuff(vantel::BuffType::EXCHANGE_COMMISSION_DISCOUNT));
    // An orb is named by its OrbPkId here, whereas the price query in AsyncRefreshUI goes by Id,
    // so the two are not interchangeable.
    const vantel::ResponseCommercePurchase res = co_await Commerce::AsyncCommerceRegisterProduct(
        static_cast<int>(isOrb ? vantel::ObjectType::Orb : vantel::ObjectType::Currency),
        isOrb ? _cache->OrbPkId() : static_cast<int>(_itemData.ItemId), _price, _amount,
        _secretSellFlag ? 1 : 0, std::move(password));
    if (res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(REGISTERED_TEXT));
        Items().UseItem(feeItem, Decimal(fee), LogSourceType::commerce_registerProduct);
        if (!isOrb) {
            // The currency is set to the balance in the response, not reduced by _amount. This
            // comes after the fee is deducted, so if both were the same item, the response's
            // figure would stand.
            Items().SetItem(res.currencyKey, Decimal(res.currentAmount));
        }
    } else {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(REGISTER_FAILED_TEXT));
    }
    // A failed registration comes through here too, so the popup closes and the typed figures are
    // not kept for another try.
    Commerce::OnSale();
    // The sale popup and the inventory under it.
    CloseWithAbove();
    // The sale may have been opened without the inventory, so the panel is closed only if it is
    // found.
    if (const Ref<UICommerceInventoryPopup> inventory = UIManagedPanel::Get<UICommerceInventoryPopup>()) {
        inventory->CloseWithAbove();
    }
}

}  // namespace ember
