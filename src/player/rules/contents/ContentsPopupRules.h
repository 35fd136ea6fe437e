#pragma once

#include "player/rules/Rules.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/types/ContentsLockType.h"

namespace ember {

/// The popups that announce a content when it opens. Each is shown once per account; the world battle
/// field's opening is announced once per group.
class ContentsPopupRules : public Rules {
public:
    using Rules::Rules;

    /// Starts the contents-open model and shows what is due, once the popups are switched on.
    void InitContentsPopup();

    /// The popups that are due at the start and at each new day, one after another.
    void ShowContentsOpenPopups();

    /// Once a minute: at the world battle field's opening minute, its group is announced.
    void ShowWorldBattleFieldContentsPopupCheckOpenTime();

    // Each popup, also for the screens that lead to it. Some follow another content's popup and a visit.
    void ShowSummonEventContentsPopup();
    void ShowRankingEventContentsPopup();
    void ShowOrbContentsPopup();
    void ShowBattleFieldContentsPopup();
    void ShowShocktroopContentsPopup();
    void ShowCommerceContentsPopup();
    void ShowHiddentempleContentsPopup();
    void ShowAlchemyContentsPopup();
    void ShowDemonTownContentsPopup();
    void ShowHotTimeContentsPopup();
    void ShowWorldBattleFieldContentsPopup();
    void ShowServerArenaContentsPopup();
    void ShowAideSubMenuContentsOpenPopup();
    void ShowDemonTownBuildingContentsPopup();
    void ShowSoulEgoContentsPopup();
    void ShowRaidContentsPopup();
    void ShowOrdealDungeonContentsPopup();
    void ShowFinalTowerContentsPopup();
    void ShowLuckyPigContentsPopup();
    void ShowFishingEventContentsPopup();
    void ShowNewUserGuideEventContentsPopup();

    /// The content's popup has been queued.
    bool GetIsShowContentsOpenPopup(ContentsOpenType type) const;

    /// The player has opened the content's screen.
    bool GetShowContents(ContentsOpenType type) const;

    bool GetIsShowWorldBattleFieldOpenPopupList(int groupId) const;
    void AddIsShowWorldBattleFieldOpenPopupList(int groupId);

    /// The player has come to the end of the training missions.
    bool IsClearTutorial() const;

private:
    bool IsOpen(ContentsLockType lock);
    bool CanShowPopups();

    /// The earlier content's popup was shown and the player has been there since.
    bool IsAfter(ContentsOpenType earlier) const;

    /// Queues one content's popup when its switch and the popups' are open.
    void QueueWhenOpen(ContentsLockType lock, ContentsOpenType type, bool isWindow);
};

}  // namespace ember
