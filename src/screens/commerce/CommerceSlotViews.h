#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/base/DateTime.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"

namespace ember {

/// What every market row shows of its product: the item, its name and its price. Setters chain and return the
/// row itself.
template <class Self>
class CommerceItemRow : public Component {
public:
    Self& SetTextName(std::string_view text) {
        _textName->SetText(text);
        return Me();
    }
    Self& SetTextPrice(std::string_view text) {
        _textPrice->SetText(text);
        return Me();
    }
    Self& SetActive(bool active) {
        GetNode().SetActive(active);
        return Me();
    }

    UIItemSlot& ItemSlot() const { return *UIItemSlot_; }

    void Bind(Bindings& b) override {
        Component::Bind(b);
        b("_textName", _textName);
        b("_textPrice", _textPrice);
        b("UIItemSlot", UIItemSlot_);
    }

protected:
    Self& Me() { return static_cast<Self&>(*this); }
    Text& TextPrice() const { return *_textPrice; }

private:
    Ref<Text> _textName;
    Ref<Text> _textPrice;
    Ref<UIItemSlot> UIItemSlot_;
};

/// A row of a product listed on the market: its code, its lock and the button to its detail.
template <class Self>
class CommerceListingRow : public CommerceItemRow<Self> {
public:
    using OnClick = std::function<void()>;

    Self& SetTextCode(std::string_view text) {
        _textCode->SetText(text);
        return this->Me();
    }
    Self& SetActiveLockIcon(bool active) {
        _lockIcon->SetActive(active);
        return this->Me();
    }
    /// The only handler of the detail button; none for null.
    Self& SetOnClickDetail(OnClick callback) {
        onClickDetail = std::move(callback);
        _buttonDetail->ReplaceOnClick(this, onClickDetail);
        return this->Me();
    }
    /// A detail button with nothing to open is no button at all.
    Self& SetActiveDetail(bool active) {
        _buttonDetail->GetNode().SetActive(active);
        return this->Me();
    }

    void Bind(Bindings& b) override {
        CommerceItemRow<Self>::Bind(b);
        b("_textCode", _textCode);
        b("_buttonDetail", _buttonDetail);
        b("_lockIcon", _lockIcon);
    }

private:
    Ref<Text> _textCode;
    Ref<Button> _buttonDetail;
    Ref<Node> _lockIcon;
    OnClick onClickDetail;
};

/// A product on sale in the trading market's search and in private trades. Setters chain and read no state.
class ViewCommerceProductSlot : public CommerceListingRow<ViewCommerceProductSlot> {
public:
    ViewCommerceProductSlot& SetTextExchangeableCount(std::string_view text);
    ViewCommerceProductSlot& SetTextMinPrice(std::string_view text);
    ViewCommerceProductSlot& SetTextSinglePrice(std::string_view text);
    ViewCommerceProductSlot& SetTextCount(std::string_view text);
    ViewCommerceProductSlot& SetActivePrice(bool active);
    ViewCommerceProductSlot& SetActiveExchangeableCount(bool active);
    ViewCommerceProductSlot& SetActiveCount(bool active);
    ViewCommerceProductSlot& SetActiveSinglePrice(bool active);
    ViewCommerceProductSlot& SetActiveMinPrice(bool active);
    ViewCommerceProductSlot& SetActiveBlock(bool active);
    ViewCommerceProductSlot& SetActiveLockBG(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textExchangeableCount;
    Ref<Text> _textSinglePrice;
    Ref<Text> _textCount;
    Ref<Text> _textMinPrice;
    Ref<Node> _goBlock;
    Ref<Node> _lockBG;
};

/// One of the player's own products in the market, with the countdown of its standby before it is listed.
class ViewCommerceSaleProductSlot : public CommerceListingRow<ViewCommerceSaleProductSlot> {
public:
    ViewCommerceSaleProductSlot& SetTextRemainTime(std::string_view text);
    ViewCommerceSaleProductSlot& SetTextStandby(std::string_view text);
    ViewCommerceSaleProductSlot& SetTextSettlePrice(std::string_view text);
    ViewCommerceSaleProductSlot& SetActiveTextRemainTime(bool active);
    ViewCommerceSaleProductSlot& SetActiveTextStandby(bool active);
    ViewCommerceSaleProductSlot& SetActiveTextBack(bool active);
    /// Counts the standby down from `remaining`; inactive, the row reads as waiting and counts nothing.
    ViewCommerceSaleProductSlot& SetRoutineStandbyTime(bool active, TimeSpan remaining);
    ViewCommerceSaleProductSlot& SetRoutineStandbyTime(bool active);

    Button& ButtonCancel() const { return *ButtonCancel_; }
    Button& ButtonSettle() const { return *ButtonSettle_; }
    Button& ButtonRetrieve() const { return *ButtonRetrieve_; }

    void Bind(Bindings& b) override;

private:
    Routine StandbyTime(TimeSpan remaining);

    Ref<Text> _textRemainTime;
    Ref<Text> _textStandby;
    Ref<Text> _textSettlePrice;
    Ref<Node> _goTextBack;
    Ref<Button> ButtonCancel_;
    Ref<Button> ButtonSettle_;
    Ref<Button> ButtonRetrieve_;
    RoutineSlot _standbyTimeCor;
};

/// One trade of the market's history: a purchase or a sale.
class ViewCommerceHistoryProductSlot : public CommerceItemRow<ViewCommerceHistoryProductSlot> {
public:
    ViewCommerceHistoryProductSlot& SetTextTime(std::string_view text);
    ViewCommerceHistoryProductSlot& SetActivePurchaseText(bool active);
    ViewCommerceHistoryProductSlot& SetActiveSaleText(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textTime;
    Ref<Node> _goPurchaseText;
    Ref<Node> _goSaleText;
};

}  // namespace ember
