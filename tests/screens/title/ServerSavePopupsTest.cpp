#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "screens/title/UILoadFromServerPopup.h"
#include "screens/title/UIShowInfoFromServerPopup.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/AmountTexts.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t STAGE_ID = 1001;
constexpr int64_t MISSING_STAGE_ID = 999999;

class ServerSavePopupsTest : public UITest {
protected:
    ServerSavePopupsTest() { Make<UserInfoManager>(); }

    static bool IsOpen(const UIManagedPanel& panel) {
        return UIPanelStackManager::Instance().Contains(panel);
    }

    int loads = 0;
};

TEST_F(ServerSavePopupsTest, LoadingAsksFirstThenClosesAndLoadsOnce) {
    const Ref<UILoadFromServerPopup> popup = PushPanel<UILoadFromServerPopup>();
    popup->SetUI("Load your game from the server?", "Ash", [this] { ++loads; });
    EXPECT_EQ(WordsOf("SaveTimeText"), "Ash");

    Tap("ConfirmBtn");
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(WordsOf("first"), "Load");
    Tap("first");

    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(IsOpen(*popup));
    EXPECT_FALSE(popup->IsLoading());
}

TEST_F(ServerSavePopupsTest, DecliningTheQuestionOrPressingBackLeavesBothPopupsOpen) {
    const Ref<UILoadFromServerPopup> load = PushPanel<UILoadFromServerPopup>();
    load->SetUI("Title", "Ash", [this] { ++loads; });
    Tap("ConfirmBtn");
    Tap("second");
    EXPECT_TRUE(IsOpen(*load));
    PressBack();
    EXPECT_TRUE(IsOpen(*load));

    const Ref<UIShowInfoFromServerPopup> info = PushPanel<UIShowInfoFromServerPopup>();
    PressBack();
    EXPECT_TRUE(IsOpen(*info));
    EXPECT_EQ(loads, 0);
}

TEST_F(ServerSavePopupsTest, TheSummaryShowsTheSaveAndKeepsWhatTheTablesDoNotKnow) {
    PutRows(TableManager::StageInfoTable(), {{.Id = STAGE_ID, .Name = TextId{9886}}});
    const Ref<UIShowInfoFromServerPopup> popup = PushPanel<UIShowInfoFromServerPopup>();
    popup->SetUI("Ash", PromotionType{}, 42, 1234.9, STAGE_ID, [this] { ++loads; });

    EXPECT_EQ(WordsOf("nickText"), "Ash");
    EXPECT_EQ(WordsOf("levelText"), "Lv.42");
    EXPECT_EQ(WordsOf("powerText"), CommonUI::GetDamageText(1234));
    EXPECT_EQ(WordsOf("stageText"), "Load");

    popup->SetStage(MISSING_STAGE_ID);
    EXPECT_EQ(WordsOf("stageText"), "Load");

    Tap("loadBtn");
    Tap("first");
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(IsOpen(*popup));
}

}  // namespace
}  // namespace ember
