#pragma once

#include "screens/ranking_events/RankingEventPopupBase.h"

namespace ember {

/// The ranking event as its list opens it: in Korean or local time, every cleared mission received at once,
/// each row's rewards joined from all its bundles, the shop sold by quantity, and a way to the mailbox,
/// where the shop's goods arrive.
class UIRankingEventContentPopup : public RankingEventPopupBase {
public:
    /// The caller pushes the popup first, and starts this without waiting.
    Task<> Init(vantel::RankingEventDto targetEventDto, bool isLocalTime);

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The gem store may have been opened over it, whose close hides the bar.
    void OnMaximize() override;
    void OnMinimize() override;

private:
    /// The most units of a product without a limit that one purchase takes.
    static constexpr int UNLIMITED_MOST = 99;
    static constexpr float POPUP_HEIGHT = 1350;

    void OnStartOpening(const vantel::RankingEventData& event) override;
    void ShowStatusBar() const;
    void WireOnce() override;
    int PodiumServerOf(const vantel::MissionRankingDto& entry) const override;
    int RowServerOf(const UserRaidRankingData& row) const override;
    std::vector<vantel::MailBundleDto> RewardsOf(const std::vector<int>& mailBundleIds) const override;
    void OnClickReceive(int position) override;
    void OnUpdateRedGemProduct(int index, UIRankingEventProductSlot& slot) override;

    Task<> AsyncReceiveMissions();
    void OnClickPurchase(int index);
    Task<> AsyncPurchase(int index, int quantity);
    void ShowPurchased(const vantel::RankingEventProductData& product, int quantity) const;

    Ref<Button> _buttonMail;
    /// Its shop is paid with red gems, which the bar then shows.
    bool hasRedGemProduct = false;
};

}  // namespace ember
