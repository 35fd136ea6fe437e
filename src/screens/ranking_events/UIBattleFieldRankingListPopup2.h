#pragma once

#include "screens/ranking_events/RankingEventPopupBase.h"

namespace ember {

/// A second popup of one ranking event, always in Korean time: missions received one at a time, one reward
/// for each bundle of a row, and the shop sold through the store's own confirm popup.
class UIBattleFieldRankingListPopup2 : public RankingEventPopupBase {
public:
    /// The caller pushes the popup first, and starts this without waiting.
    Task<> Init(vantel::RankingEventDto targetEventDto);

private:
    int PodiumServerOf(const vantel::MissionRankingDto& entry) const override;
    int RowServerOf(const UserRaidRankingData& row) const override;
    std::vector<vantel::MailBundleDto> RewardsOf(const std::vector<int>& mailBundleIds) const override;
    void OnClickReceive(int position) override;
    void OnUpdateRedGemProduct(int index, UIRankingEventProductSlot& slot) override;

    Task<> AsyncReceiveMission(int missionIndex);
    void OnClickPurchase(int index);
    void AfterPurchase(int index, bool success);
};

}  // namespace ember
