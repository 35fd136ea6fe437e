#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/graphics/Sprite.h"
#include "player/models/battle_pass/BattlePass.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;
class UIReddot;
class UIItemSlot;
class UIReuseScrollView;

/// One battle pass for sale: its name, how many more may be bought in the period, its price and what it
/// sends by mail.
class UIBattlePassProductSlot : public Component {
public:
    UIBattlePassProductSlot& SetOnClick(std::function<void()> callback);
    UIBattlePassProductSlot& SetTextTitle(const std::string& title);
    UIBattlePassProductSlot& SetTextPurchaseCondition(const std::string& condition);
    UIBattlePassProductSlot& SetTextPrice(const std::string& price);
    UIBattlePassProductSlot& SetImagePrice(const Sprite& sprite);
    UIBattlePassProductSlot& SetActiveTitle(bool active);
    UIBattlePassProductSlot& SetActive(bool active);

    const Ref<Text>& TextPurchaseCondition() const { return _textPurchaseCondition; }
    const Ref<Text>& TextPrice() const { return _textPrice; }
    const Ref<Image>& ImagePrice() const { return _imagePrice; }
    const Ref<UIButton>& ButtonPurchase() const { return _button; }
    const std::vector<Ref<UIItemSlot>>& UIItemSlots() const { return _uiItemSlots; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textTitle;
    Ref<Node> _goTextTitle;
    Ref<Text> _textPurchaseCondition;
    Ref<Text> _textPrice;
    Ref<Image> _imagePrice;
    std::vector<Ref<UIItemSlot>> _uiItemSlots;
    Ref<Node> _goWrap;
    Ref<UIButton> _button;
};

/// The battle field's battle passes, bought with the game's own currency: one row a pass, with its limit,
/// price and rewards, and the way to the mail box where bought passes arrive.
class UIBattlePassShopPopup : public UIManagedPanel {
public:
    Task<> Init();
    int OnGetRedGemProductCount() const;
    void OnUpdateRedGemProduct(int index, UIBattlePassProductSlot& component);
    void OnClickClose();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The gem store may have been opened over it, whose close hides the bar.
    void OnMaximize() override;
    void OnMinimize() override;
    /// Each pass's purchases left and price, once the passes are read; the list keeps its place.
    void Redraw() override;

private:
    using PassCache = Player::BattlePass::BattlePassCache;

    void OnClickPurchase(std::shared_ptr<PassCache> pass);
    void ConfirmPurchase(std::shared_ptr<PassCache> pass);
    Task<> Purchase(std::shared_ptr<PassCache> pass);
    void OnClickMail();
    /// The day's turn may begin a pass's period, whose purchases only the server counts: their answer
    /// redraws.
    Task<> ReloadCounts();

    Ref<Button> _buttonClose;
    Ref<Node> _goLoading;
    Ref<Node> _goWrap;
    Ref<Node> _goEmptyGuide;
    Ref<UIReuseScrollView> _redgemProductSlotsScrollView;
    Ref<Text> _textTitle;
    Ref<Button> _buttonMail;
    Ref<UIReddot> _mailRedDot;
    bool _hasInitOnce = false;
    /// The Korean day whose purchases the rows count.
    DateTime _countsDay;
};

}  // namespace ember
