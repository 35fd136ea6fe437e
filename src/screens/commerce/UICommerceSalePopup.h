#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "player/records/ItemRecords.h"
#include "sdk/cloud/commerce/CommerceRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class TextInput;
class UIItemSlot;

namespace Player {
class OrbCache;
}

/// What a sale registers: an orb, or an amount of a currency item.
enum class CommerceItemType {
    Orb = 0,
    Etc = 1,
};

/// Registers one orb or an amount of a currency on the market: the price and amount, the market's recent
/// prices, the seller's share after the commission and the registration fee with its VIP discount, and a
/// private sale behind a password. The fee is paid here once the server has listed the sale.
class UICommerceSalePopup : public UIManagedPanel {
public:
    static constexpr int MIN_PRICE = 10;
    static constexpr int MAX_PRICE = 999'999;

    void Open(const UserItemInfo& itemData);
    void Open(std::shared_ptr<Player::OrbCache> orbCache);
    void SetUI();
    void RefreshUI(const std::string& priceText);
    void RefreshCountUI(const std::string& amountText);
    void TryMinus();
    void TryPlus();
    void TryCountMinus();
    void TryCountPlus();
    void TryRegisterOrbProduct();
    void TryRegisterCurrencyProduct();
    void OnClickCheckBox(bool state);
    void SetSecretSellCheck(bool active);
    void SetSecretSellFlag(bool state);

    /// The fee charged for a price with a VIP discount `discount` (0 to 1): always a multiple of 100.
    static int ChargedFee(int price, float discount);
    /// The seller's share of a price, after the commission.
    static int SellerShare(int price);

    void Bind(Bindings& b) override;

protected:
    /// Back from the VIP popup, the sale is drawn afresh.
    void OnMaximize() override;
    /// The goods, the fee and what is held of it, the VIP's discount and the seller's share; the typed price
    /// and amount stay, the amount within what is held.
    void Redraw() override;

private:
    /// All but the typed price and amount.
    void DrawSale();
    void Init();
    Task<> AsyncRefreshUI();
    void DrawGoods();
    void DrawVip();
    int AmountLimit() const;
    void TryRegister();
    void OnClickSecret();
    void OpenVip();
    void ConfirmRegister(std::string password);
    Task<> Register(std::string password);

    CommerceItemType _curCommerceItemType = CommerceItemType::Orb;
    std::shared_ptr<Player::OrbCache> _cache;
    UserItemInfo _itemData;
    int _price = MIN_PRICE;
    int _amount = 1;
    vantel::CommercePriceInformationDto _commercePriceInformation;
    bool _secretSellFlag = false;
    bool _isInitialized = false;
    /// The VIP level when its popup was opened from here; none while it is not.
    std::optional<int> _vipLevelBeforeOffer;

    Ref<Text> _textName;
    Ref<UIItemSlot> _itemSlot;
    Ref<TextInput> _inputPrice;
    Ref<TextInput> _inputAmount;
    /// The amount with its label and steps: a currency sells an amount, an orb one at a time.
    Ref<Node> _goAmount;
    Ref<Button> _buttonCountMinus;
    Ref<Button> _buttonCountPlus;
    Ref<Text> _textPrice;
    Ref<Text> _textCommission;
    Ref<Text> _textCalculatePrice;
    Ref<Node> _goSinglePrice;
    Ref<Text> _textSinglePrice;
    Ref<Node> _goExchangeableCount;
    Ref<Text> _textExchangeableCount;
    Ref<Text> _textMinPrice;
    Ref<Text> _textAvgPrice;
    Ref<Text> _textLastPrice;
    Ref<Text> _textCost;
    Ref<Image> _imageCost;
    Ref<Node> _goDiscount;
    Ref<Text> _textDiscountValue;
    Ref<Text> _textDiscountRata;
    Ref<Text> _textObtain;
    Ref<Image> _imageObtain;
    Ref<Node> _goVipDesc;
    Ref<Text> _textVipDesc;
    Ref<Node> _goTopVipDesc;
    Ref<Text> _textTopVipDesc;
    Ref<Node> _secretRect;
    Ref<Image> _secretCheckBox;
};

}  // namespace ember
