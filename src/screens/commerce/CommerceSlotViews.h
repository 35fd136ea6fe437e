#pragma once

#include <functional>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class Button;
class Text;
class UIItemSlot;

/// A product on sale in the trading market's search and in private trades. Setters chain and read no state.
class ViewCommerceProductSlot : public Component {
public:
    using OnClick = std::function<void()>;

    ViewCommerceProductSlot& SetTextCode(std::string_view text);
    ViewCommerceProductSlot& SetTextName(std::string_view text);
    ViewCommerceProductSlot& SetTextExchangeableCount(std::string_view text);
    ViewCommerceProductSlot& SetTextPrice(std::string_view text);
    ViewCommerceProductSlot& SetTextMinPrice(std::string_view text);
    ViewCommerceProductSlot& SetTextSinglePrice(std::string_view text);
    ViewCommerceProductSlot& SetTextCount(std::string_view text);
    ViewCommerceProductSlot& SetActivePrice(bool active);
    ViewCommerceProductSlot& SetActiveExchangeableCount(bool active);
    ViewCommerceProductSlot& SetActiveCount(bool active);
    ViewCommerceProductSlot& SetActiveSinglePrice(bool active);
    ViewCommerceProductSlot& SetActiveMinPrice(bool active);
    ViewCommerceProductSlot& SetActiveBlock(bool active);
    ViewCommerceProductSlot& SetActiveLockIcon(bool active);
    ViewCommerceProductSlot& SetActiveLockBG(bool active);
    ViewCommerceProductSlot& SetActive(bool active);
    /// The only handler of the detail button; none for null.
    ViewCommerceProductSlot& SetOnClickDetail(OnClick callback);

    UIItemSlot& ItemSlot() const { return *UIItemSlot_; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textCode;
    Ref<Text> _textName;
    Ref<Text> _textExchangeableCount;
    Ref<Text> _textPrice;
    Ref<Text> _textSinglePrice;
    Ref<Text> _textCount;
    Ref<Text> _textMinPrice;
    Ref<Button> _buttonDetail;
    Ref<Node> _goBlock;
    Ref<Node> _lockIcon;
    Ref<Node> _lockBG;
    Ref<UIItemSlot> UIItemSlot_;
    OnClick onClickDetail;
};

/// One of the player's own products in the market, with the countdown of its standby before it is listed.
class ViewCommerceSaleProductSlot : public Component {
public:
    using OnClick = std::function<void()>;

    ViewCommerceSaleProductSlot& SetTextCode(std::string_view text);
    ViewCommerceSaleProductSlot& SetTextName(std::string_view text);
    ViewCommerceSaleProductSlot& SetTextPrice(std::string_view text);
    ViewCommerceSaleProductSlot& SetTextRemainTime(std::string_view text);
    ViewCommerceSaleProductSlot& SetTextStandby(std::string_view text);
    ViewCommerceSaleProductSlot& SetTextSettlePrice(std::string_view text);
    ViewCommerceSaleProductSlot& SetActiveTextRemainTime(bool active);
    ViewCommerceSaleProductSlot& SetActiveTextStandby(bool active);
    ViewCommerceSaleProductSlot& SetActiveTextBack(bool active);
    ViewCommerceSaleProductSlot& SetActiveLockIcon(bool active);
    /// Counts the standby down from `remaining`; inactive, the row reads as waiting and counts nothing.
    ViewCommerceSaleProductSlot& SetRoutineStandbyTime(bool active, TimeSpan remaining);
    ViewCommerceSaleProductSlot& SetRoutineStandbyTime(bool active);
    ViewCommerceSaleProductSlot& SetActive(bool active);
    ViewCommerceSaleProductSlot& SetOnClickDetail(OnClick callback);

    UIItemSlot& ItemSlot() const { return *UIItemSlot_; }
    Button& ButtonCancel() const { return *ButtonCancel_; }
    Button& ButtonSettle() const { return *ButtonSettle_; }
    Button& ButtonRetrieve() const { return *ButtonRetrieve_; }

    void Bind(Bindings& b) override;

private:
    Routine StandbyTime(TimeSpan remaining);

    Ref<Text> _textCode;
    Ref<Text> _textName;
    Ref<Text> _textPrice;
    Ref<Text> _textRemainTime;
    Ref<Text> _textStandby;
    Ref<Text> _textSettlePrice;
    Ref<Button> _buttonDetail;
    Ref<Node> _goTextBack;
    Ref<Node> _lockIcon;
    Ref<UIItemSlot> UIItemSlot_;
    Ref<Button> ButtonCancel_;
    Ref<Button> ButtonSettle_;
    Ref<Button> ButtonRetrieve_;
    RoutineSlot _standbyTimeCor;
    OnClick onClickDetail;
};

/// One trade of the market's history: a purchase or a sale.
class ViewCommerceHistoryProductSlot : public Component {
public:
    ViewCommerceHistoryProductSlot& SetTextName(std::string_view text);
    ViewCommerceHistoryProductSlot& SetTextTime(std::string_view text);
    ViewCommerceHistoryProductSlot& SetTextPrice(std::string_view text);
    ViewCommerceHistoryProductSlot& SetActivePurchaseText(bool active);
    ViewCommerceHistoryProductSlot& SetActiveSaleText(bool active);
    ViewCommerceHistoryProductSlot& SetActive(bool active);

    UIItemSlot& ItemSlot() const { return *UIItemSlot_; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Text> _textPrice;
    Ref<Text> _textTime;
    Ref<Node> _goPurchaseText;
    Ref<Node> _goSaleText;
    Ref<UIItemSlot> UIItemSlot_;
};

}  // namespace ember
