#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "tables/mail/MailBundleDto.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class MissionPassCache;
class SeasonPassCache;
}  // namespace Player

namespace vantel {
enum class SeasonPassType;
}

class Button;
class Image;
class RectTransform;
class Text;
class UIButton;
class UIReuseScrollView;
class UIVipDailyRewardSlot;
class ViewSeasonPassListSlot;

/// One pass with its rewards, sold for its price currency (red gems) or in the store: a season pass, or the
/// premium track of a mission pass. The server sells the timed passes and the mission passes; the ad pass and
/// the torch pass are the game's own and are granted here. The red gems are spent once the server has sold.
class UISeasonPassDetailPopup : public UIManagedPanel {
public:
    enum class PassType {
        SEASON_PASS = 0,
        MISSION_PASS = 1
    };

    /// `callback` runs after a purchase. The price and product are taken now, as the pass offers them.
    void Open(std::shared_ptr<Player::SeasonPassCache> cache, std::function<void()> callback);
    void Open(std::shared_ptr<Player::MissionPassCache> cache, std::function<void()> callback);
    void Close();

    void SeasonPassRefreshUI();
    void MissionPassRefreshUI();
    void OnClickPurchaseByRedGem();
    void OnClickPurchaseByIap();
    void PurchaseSeasonPass();
    void PurchaseMissionPass();
    void PurchaseOldSeasonPass();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The gem store may have been opened over it, whose close hides the bar.
    void OnMaximize() override;
    void OnMinimize() override;
    /// Which purchase is offered and whether the pass is held, from the gems held and what the server last
    /// told; the rewards' place stays.
    void Redraw() override;

private:
    void Init();
    void OnUpdateDailyReward(int index, UIVipDailyRewardSlot& slot);
    void OnUpdateFirstReward(int index, UIVipDailyRewardSlot& slot);
    int OnGetDailyRewardCount() const;
    int OnGetFirstRewardCount() const;

    /// What both kinds of pass show alike: price, buttons and header.
    template <class Cache>
    void ShowPurchase(const Cache& pass, int priceCurrencyAmount);
    template <class Cache>
    void RefreshPriceAndHeader(const Cache& pass, int priceCurrencyAmount, const std::string& productId);
    /// The price, the buttons with their actions and the header's texts, as the pass stands now.
    template <class Cache>
    void ShowOffer(const Cache& pass, int priceCurrencyAmount, const std::string& productId);
    /// Whether the pass is held, over the offer.
    void ShowHeldSeasonPass(const Player::SeasonPassCache& pass);
    void ShowHeldMissionPass(const Player::MissionPassCache& pass);
    void SetFrameHeight(bool hasFirstReward, bool hasDailyReward);
    void ShowHeldOldPass(vantel::SeasonPassType type);
    /// A pass that the server sells once is offered no more while it is held.
    void ShowBoughtPass();

    /// Each logs the red gem purchase once it has gone through, the mission pass's only when `logs`.
    Task<> PurchaseMissionPassWithRedGem(int missionPassId, int priceCurrencyId, int price, bool logs);
    Task<> PurchaseSeasonPassWithRedGem(int seasonPassId, int priceCurrencyId, int price);
    void PayOldSeasonPass(int priceCurrencyId, int price);
    void LogRedGemPurchase(int passId, int price, TextId titleLmk) const;
    void OnIapFinished(bool isSuccess, std::string productId);
    void PurchaseOldSeasonPassInStore(const std::string& productId);
    /// The attribution service hears of each ad removal bought.
    void ReportAdRemoval() const;
    Task<> RefetchSeasonPassAfterIap();
    Task<> RefetchMissionPassAfterIap();
    void RunCallback() const;

    Ref<ViewSeasonPassListSlot> _viewSeasonPassListSlot;
    Ref<Text> _textTitle;
    Ref<Text> _textBuffDesc;
    Ref<UIReuseScrollView> _scrollViewDailyReward;
    Ref<UIReuseScrollView> _scrollViewFirstReward;
    Ref<Node> _goDailyReward;
    Ref<Node> _goFirstReward;
    Ref<RectTransform> _rectTransform;
    Ref<UIButton> _buttonPurchaseByRedgem;
    Ref<UIButton> _buttonPurchaseByIap;
    Ref<Image> _imagePriceCurrency;
    Ref<Text> _textPriceCurrency;
    Ref<Text> _textPriceIap;
    Ref<Node> _goPurchaseText;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonMail;

    PassType _curPassType = PassType::SEASON_PASS;
    std::shared_ptr<Player::SeasonPassCache> _seasonPassCache;
    std::shared_ptr<Player::MissionPassCache> _missionPassCache;
    std::function<void()> _callback;
    std::string _productId;
    int _priceCurrencyAmount = 0;
    std::optional<std::vector<vantel::MailBundleDto>> CachedDailyRewardDtos;
    std::optional<std::vector<vantel::MailBundleDto>> CachedFirstRewardDtos;
    bool _hasInitOnce = false;
};

}  // namespace ember
