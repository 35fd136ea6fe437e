#pragma once

#include "player/rules/Rules.h"
#include "tables/shared/ContentsOpenType.h"

namespace ember {

/// What the screens remember of the player: their last pages and switches, and what has been shown or
/// visited.
class FlagRules : public Rules {
public:
    using Rules::Rules;

    // Pages and choices

    bool IsAutoUseSkillMode() const;
    void SetAutoUseSkillMode(bool autoUse);

    int64_t GetLastTraitID() const;
    void SetLastTraitID(int64_t id);

    int GetHiddenTemplePage() const;
    void SetHiddenTemplePage(int page);

    int GetMystericPowerePage() const;
    void SetMystericPowerPage(int page);

    bool GetChallengeAutoBattleState() const;
    void SetChallengeAutoBattleState(bool isOn);

    /// The popup stays hidden for that item until the time, which is in server ticks.
    bool GetNeedGuildDonationConfirmPopUp(int64_t itemId) const;
    void SaveNeedGuildDonationConfirmPopUpTime(int64_t itemId, int64_t time);

    // Switches, which are uploaded at once

    bool IsGuildDonationBluegemBatch() const;
    void SetIsGuildDonationBluegemBatch(bool isOn);

    bool IsGuildDonationRedgemBatch() const;
    void SetIsGuildDonationRedgemBatch(bool isOn);

    bool IsSoulTowerFreeBatch() const;
    void SetIsSoulTowerFreeBatch(bool isOn);

    bool IsSoulTowerAdBatch() const;
    void SetIsSoulTowerAdBatch(bool isOn);

    bool IsGateBattleUseItem() const;
    void SetIsGateBattleUseItem(bool isOn);

    /// By the row of the raid list. A row is checked until the player says otherwise.
    bool GetBossRaidAutoClearAllCheck(int index);
    void SetBossRaidAutoClearAllCheck(int index, bool check);

    // Visits

    /// True once the battle field has been opened today, which turns its red dot off.
    void SetIsDailyBattleFieldReddot(bool isVisited);
    void ResetRedDot();

    bool GetCheckVisitDemonPass() const;
    void SetCheckVisitDemonPass(bool check);

    bool GetCheckVisitSpecialMission() const;
    void SetCheckVisitSpecialMission(bool check);

    bool GetCheckSpecialMissionDefeatEvent() const;
    void SetCheckSpecialMissionDefeatEvent(bool check);

    bool GetCheckSpecialMissionStart() const;
    void SetCheckSpecialMissionStart(bool check);

    DateTime GetWorldArenaVisitTime() const;
    void SetWorldArenaVisitTime(DateTime date);

    /// The setter marks nothing.
    bool GetContentsOpenRedDotState(ContentsOpenType type) const;
    void SetContentsOpenRedDotState(ContentsOpenType type, bool isOn);

    // What is shown or given only once

    bool GetShowContents(ContentsOpenType type) const;
    void AddShowContents(ContentsOpenType type);

    bool GetIsShowContentsOpenPopup(ContentsOpenType type) const;
    void AddIsShowContentsOpenPopup(ContentsOpenType type);

    bool GetIsShowSummonEventOpenPopupList(int id) const;
    void AddIsShowSummonEventOpenPopupList(int id);

    bool GetIsShowRankingEventOpenPopupList(int id) const;
    void AddIsShowRankingEventOpenPopupList(int id);

    bool GetMystericPowerOpenReward() const;
    void SetMystericPowerOpenReward(bool isGiven);

    /// Now, when it has never been shown.
    DateTime GetLastShowTimeSpiritBlessing() const;
    void SetLastShowTimeSpiritBlessing(DateTime date);

private:
    void Upload();
};

}  // namespace ember
