#include <gtest/gtest.h>

#include "engine/base/Enum.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "tables/types/ContentsLockType.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {
namespace {

using enum ContentsOpenType;

/// Contents that the shipped tables open at a stage and at no level of their own, with their locks and
/// stages.
struct StageOpened {
    ContentsOpenType content;
    ContentsLockType lock;
    int64_t stageId;
};
constexpr StageOpened STAGE_OPENED[] = {
    {SOUL, ContentsLockType::SOUL, 10030050},
    {WING, ContentsLockType::WING, 10030130},
    {EGO, ContentsLockType::EGO, 10040010},
    {CARRIAGE, ContentsLockType::CARRIAGE, 10040010},
    {BEAST_DEMON, ContentsLockType::BEAST_DEMON, 10040010},
    {DEMONTOWN, ContentsLockType::DEMONTOWN, 10050010},
};

/// The training's last row: the town and the server arena wait for it.
constexpr int64_t TRAINING_DONE = 36000;
/// The stage that opens the server arena.
constexpr int64_t ARENA_STAGE = 10030050;

class ContentsOpenStageTest : public UITest {
protected:
    ContentsOpenStageTest() {
        UseShippedTables();
        records.userStatInfo.Level = 200;
        records.hasTrainingMission = true;
        records.curTrainingMission.MissionId = TRAINING_DONE;
    }

    bool IsAnnounced(ContentsOpenType type) const { return user->Flags().GetIsShowContentsOpenPopup(type); }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    PlayerRecords& records = user->DatabaseTool_GetUserData();
};

/// The clear of the stage that opens such a content is its only moment: no level rise ever announces it.
TEST_F(ContentsOpenStageTest, AContentThatItsStageOpensIsAnnouncedByThatStagesClear) {
    for (const auto& [content, lock, stageId] : STAGE_OPENED) {
        records.userStageInfo.LastAdventureStageId = stageId;
        ASSERT_TRUE(user->Contents().CheckContentsActivate(lock, false)) << EnumName(content);
        ContentsOpen::ShowContentsPopupByStage({.StageId = stageId});
        ContentsOpen::ShowContentsPopupByLevel({.PrevLevel = 199, .Level = 200});

        EXPECT_TRUE(IsAnnounced(content)) << EnumName(content);
        EXPECT_TRUE(ContentsOpen::GetContentsRedDotState(static_cast<int>(content))) << EnumName(content);
    }
    EXPECT_TRUE(IsAnnounced(PHANTOM)) << "announced beside the soul";
}

/// A player who already had the content when the game started was told of it before: no clear tells again.
TEST_F(ContentsOpenStageTest, AContentHeldAtTheStartIsNotAnnouncedAgainByALaterClear) {
    constexpr int64_t LATER_STAGE = 10030060;
    records.userStageInfo.LastAdventureStageId = LATER_STAGE;
    ContentsOpen::ContentsMigration();
    ASSERT_TRUE(IsAnnounced(SOUL));

    ContentsOpen::ShowContentsPopupByStage({.StageId = LATER_STAGE});

    EXPECT_FALSE(ContentsOpen::GetContentsRedDotState(static_cast<int>(SOUL)));
}

/// The arena's news flies to the arena button, whose dot then waits there until the arena is opened, as the
/// phantoms' news does on theirs.
TEST_F(ContentsOpenStageTest, TheArenasNewsLightsTheArenaButtonsDotAsThePhantomsNewsLightsTheirs) {
    records.userStageInfo.LastAdventureStageId = ARENA_STAGE;
    ContentsOpen::ShowContentsPopupByStage({.StageId = ARENA_STAGE});
    ASSERT_TRUE(IsAnnounced(SERVER_ARENA));

    EXPECT_TRUE(user->Reddots().ShowReddot(ReddotType::PHANTOM_CONTENTS_OPEN, true));
    EXPECT_TRUE(user->Reddots().ShowReddot(ReddotType::ARENA_CONTENTS_OPEN, true));
}

}  // namespace
}  // namespace ember
