#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIItemSlot;

namespace Player {
class CommerceProductCache;
}

/// One listing of the market's search, with its price and the market's recent prices, bought for demon gems.
/// A private listing asks its password first.
class UICommercePurchasePopup : public UIManagedPanel {
public:
    void Open(std::shared_ptr<Player::CommerceProductCache> cache);
    void SetUI();
    void TryPurchase();

    void Bind(Bindings& b) override;

protected:
    /// The listing, its prices, the demon gems held and the private purchases left; a countdown in flight
    /// runs on.
    void Redraw() override;

private:
    /// Asks for confirmation, and buys with the password, which is empty for a public listing.
    void ConfirmPurchase(std::string password);
    Task<> Purchase(std::string password);
    void ShowSecretTrade();
    Routine IeUpdateTimeText(TimeSpan timeLeft);

    std::shared_ptr<Player::CommerceProductCache> _cache;
    Ref<Text> _textName;
    Ref<UIItemSlot> _itemSlot;
    Ref<Text> _texCost;
    Ref<Text> _texObtain;
    Ref<Text> _textMinPrice;
    Ref<Text> _textAvgPrice;
    Ref<Text> _textLastPrice;
    Ref<Node> _goSinglePrice;
    Ref<Text> _textSinglePrice;
    Ref<Node> _goExchangeableCount;
    Ref<Text> _textExchangeableCount;
    Ref<Text> _textWarning;
    Ref<Button> _buttonConfirm;
    Ref<Text> _textConfirm;
    Ref<Node> _secretTradeRect;
    Ref<Text> _secretTradeCnt;
    Ref<Text> _secretTradeInitTime;
    Ref<Node> _lockIcon;
    RoutineSlot _leftTimeCor;
};

}  // namespace ember
