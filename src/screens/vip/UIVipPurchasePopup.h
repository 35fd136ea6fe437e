#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "screens/vip/VipRewardRows.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace vantel {
struct VipBuffData;
}

class Button;
class Image;
class Text;
class UIBuffSlot;
class UIReuseScrollView;
class UIVipDailyRewardSlot;

/// The next VIP level on sale: its title and emblem, its daily rewards and buffs beside the current level's,
/// its first-purchase rewards and its price, bought with its currency through the server or in the store.
/// The server sells the level and mails the first-purchase rewards; the currency is spent once it has sold.
class UIVipPurchasePopup : public UIManagedPanel {
public:
    /// `callback` runs after each purchase until the next `Open`.
    void Open(std::function<void()> callback);
    void Init();
    void Close();

    void OnClickPurchaseByRedGem();
    void OnClickPurchaseByIap();
    void PurchaseVip(int level);

    int CachedPurchaseVipLevel() const { return _cachedPurchaseVipLevel; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The level on offer, what it gives against the level held, and whether the red gems pay for it; the
    /// lists keep their places.
    void Redraw() override;

private:
    void OnUpdateDailyReward(int index, UIVipDailyRewardSlot& row);
    void OnUpdateFixedBuff(int index, UIBuffSlot& row);
    void OnUpdateFirstReward(int index, UIVipDailyRewardSlot& row);
    int OnGetDailyRewardCount() const;
    int OnGetFixedBuffCount() const;
    int OnGetFirstRewardCount() const;

    void Draw(bool reset);
    void RefreshLists(bool reset);
    void RefreshPrice(int priceCurrencyId, int priceCurrencyAmount, const std::string& productId);
    Task<> PurchaseByRedGem(int level, int priceCurrencyId, int price);
    void OnIapFinished(bool isSuccess, std::string productId, int level);
    void ShowPurchaseResult(int level);

    Ref<Image> _imageCurrentVipIcon;
    Ref<Text> _textTitle;
    Ref<Text> _textGuideDailyRewardReceiveBeforePurchase;
    Ref<Node> _goGuideDailyRewardReceiveBeforePurchase;
    Ref<UIReuseScrollView> _scrollViewFixedBuff;
    Ref<UIReuseScrollView> _scrollViewDailyReward;
    Ref<UIReuseScrollView> _scrollViewFirstReward;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonPurchaseByRedgem;
    Ref<Button> _buttonPurchaseByIap;
    Ref<Image> _imagePriceCurrency;
    Ref<Text> _textPriceCurrency;
    Ref<Text> _textPriceIap;

    bool _hasInitOnce = false;
    VipRewardRows::Rewards CachedDailyRewardDtos;
    VipRewardRows::Rewards CachedFirstRewardDtos;
    std::vector<const vantel::VipBuffData*> CachedVipBuffData;
    int _cachedPurchaseVipLevel = 0;
    std::function<void()> _callback;
};

}  // namespace ember
