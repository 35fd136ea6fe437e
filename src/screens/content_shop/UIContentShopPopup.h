#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "player/models/shop/Shop.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIReuseScrollView;

/// One product of a content shop: its name, price, contents, what it still allows, and its locks.
class UIContentShopProductSlot : public Component {
public:
    UIContentShopProductSlot& SetActive(bool isActive);
    UIContentShopProductSlot& SetTextTitle(const std::string& text);
    UIContentShopProductSlot& SetActiveTitle(bool isActive);
    UIContentShopProductSlot& SetTextStepUp(const std::string& text);
    UIContentShopProductSlot& SetActiveStepUpLock(bool isActive);
    UIContentShopProductSlot& SetActiveSoldOut(bool isActive);
    UIContentShopProductSlot& SetActiveMinLevelLock(bool isActive);
    UIContentShopProductSlot& SetTextMinLevelLock(const std::string& text);
    UIContentShopProductSlot& SetTextPrice(const std::string& text);
    UIContentShopProductSlot& SetImagePrice(int64_t costKey);
    UIContentShopProductSlot& SetActivePercentSticker(bool isActive);
    UIContentShopProductSlot& SetTextPercent(const std::string& text);
    UIContentShopProductSlot& SetTextTime(const std::string& text);
    UIContentShopProductSlot& SetTextPurchaseCondition(const std::string& text);
    UIContentShopProductSlot& SetActiveTimeWrap(bool isActive);
    UIContentShopProductSlot& SetOnClick(std::function<void()> onClick);
    /// Counts down to the end of sale in Korean time, then says that the sale has ended.
    UIContentShopProductSlot& SetTimeRoutineToEndTime(DateTime endTime, TextId timeFormLmk);
    /// Everything of the row but its tap: the locks, the price, what the limit leaves and the rewards.
    UIContentShopProductSlot& SetProduct(const Player::ContentShopProductCache& product,
                                         const std::string& name);

    Ref<Text> TextPurchaseCondition() const { return _textPurchaseCondition; }
    Ref<Text> TextPrice() const { return _textPrice; }
    Ref<Image> ImagePrice() const { return _imagePrice; }
    Ref<UIButton> ButtonPurchase() const { return _button; }
    const std::vector<Ref<UIItemSlot>>& UIItemSlots() const { return _uiItemSlots; }

    void OnClickPurchase();

    void Bind(Bindings& b) override;

private:
    Routine TimeRoutine(DateTime endTime, TextId timeFormLmk);
    void SetRewards(const std::vector<vantel::MailBundleDto>& rewards);

    std::function<void()> onClick;
    /// When the sale of the product shown starts, for a button that lights then; absent for one that does
    /// not.
    std::optional<DateTime> lightsAt;

    Ref<Text> _textTitle;
    Ref<Text> _textPurchaseCondition;
    Ref<Text> _textPrice;
    Ref<Image> _imagePrice;
    Ref<Node> _goTextTitle;
    std::vector<Ref<UIItemSlot>> _uiItemSlots;
    Ref<Node> _goWrap;
    Ref<UIButton> _button;
    Ref<Node> _goTimeWrap;
    Ref<Text> _textTime;
    Ref<Node> _goMinLevelLock;
    Ref<Text> _textMinLevelLock;
    Ref<Node> _goSoldOut;
    Ref<Node> _goStepUpLock;
    Ref<Text> _textStepUp;
    Ref<Node> _goPercentSticker;
    Ref<Text> _textPercent;
    RoutineSlot _corUpdateTime;
};

/// The shop of one content, sold for its own currencies. The server lists the products and sells them; the
/// popup checks what it can before asking, and spends and shows only once the server has sold.
class UIContentShopPopup : public UIManagedPanel {
public:
    void Open(TextId titleLmk, vantel::ShopType shopType, int logSourceType, std::function<void()> callback);
    void OnClickClose();
    void OnClickMail();
    int OnGetRedGemProductCount() const;
    void OnUpdateRedGemProduct(int index, UIContentShopProductSlot& slot);

    /// See `ContentShopProducts::MaxUnits`.
    static int MaxUnits(const Player::ContentShopProductCache& product, int64_t owned);

    const std::vector<std::shared_ptr<Player::ContentShopProductCache>>& Caches() const { return _caches; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    /// The gem store may have been opened over it, whose close hides the bar.
    void OnMaximize() override;
    void OnMinimize() override;
    /// Once the products came, their locks, what the limits leave and the sales' ends, from the model and the
    /// player's level; the list stays where it was scrolled to.
    void Redraw() override;

private:
    /// Fetches the products and shows them, from the top unless `keepPlace`.
    Task<> Init(bool keepPlace = false);
    void OnNewDay();
    void RebuildCaches();
    void OnClickProduct(std::shared_ptr<Player::ContentShopProductCache> product);
    Task<> Purchase(std::shared_ptr<Player::ContentShopProductCache> product, int count);

    Ref<UIButton> _buttonClose;
    Ref<Node> _goLoading;
    Ref<Node> _goWrap;
    Ref<Node> _goEmptyGuide;
    Ref<UIReuseScrollView> _redgemProductSlotsScrollView;
    Ref<Text> _textTitle;

    std::vector<std::shared_ptr<Player::ContentShopProductCache>> _caches;
    vantel::ShopType _shopType = vantel::ShopType::Undefined;
    int _logSourceType = 0;
    std::vector<int64_t> topBarCostIdList;
    std::function<void()> _callback;
    TextId _titleLmk;
    /// Cancelled when the popup closes, so that a list that comes later shows nothing over the next screen.
    CancellationSource loading;
    bool followsDays = false;
};

}  // namespace ember
