#pragma once

#include "player/rules/Rules.h"
#include "tables/shared/ContentsOpenType.h"

namespace ember {

/// The popups that announce a content when it opens. Each is shown once per account; the world battle
/// field's opening is announced once per group.
class ContentsPopupRules : public Rules {
public:
    using Rules::Rules;

    void InitContentsPopup();
    void ShowContentsOpenPopups();
    void ShowWorldBattleFieldContentsPopupCheckOpenTime();

    /// The content's popup has been queued.
    bool GetIsShowContentsOpenPopup(ContentsOpenType type) const;

    /// The player has opened the content's screen.
    bool GetShowContents(ContentsOpenType type) const;

    bool GetIsShowWorldBattleFieldOpenPopupList(int groupId) const;
    void AddIsShowWorldBattleFieldOpenPopupList(int groupId);

    /// The player has come to the end of the training missions.
    bool IsClearTutorial() const;
};

}  // namespace ember
