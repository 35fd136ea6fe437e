#include "core/sound/SoundManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "screens/notices/UINoticeUserPower.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr int64_t COIN_ID = 100;
constexpr int64_t UNKNOWN_ID = -5;
constexpr double MOVE_SECONDS = 0.2;
constexpr double DISPLAY_SECONDS = 2.5;

class NoticesTest : public UITest {
protected:
    NoticesTest() { PutRows(TableManager::ItemInfoTable(), {{.Id = COIN_ID, .ResName = "gallery_coin"}}); }

    /// Of the shown notices, oldest first.
    std::vector<float> Heights() {
        std::vector<float> heights;
        for (const NoticeBase* notice : Node::FindComponents<NoticeBase>()) {
            heights.push_back(notice->GetComponent<RectTransform>()->AnchoredPosition().y);
        }
        return heights;
    }

    static int SoundCount() {
        return std::ranges::count_if(SoundManager::Instance().SoundEffectChannels(), &AudioSource::IsPlaying);
    }

    static void ChangePower(double from, double to) {
        UIEventManager::Call(UIEventType::UPDATE_USER_POWER, UpdateUserPowerEventData{from, to});
    }

    void ListenToPower() { Show("<UINoticeUserPower/>")->GetComponent<UINoticeUserPower>()->Init(); }
};

TEST_F(NoticesTest, NewNoticesPushOlderOnesUpEvenWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    UINoticeManager::ShowItemNotice(COIN_ID, 1, "item");
    UINoticeManager::ShowDefaultNotice("text");
    UINoticeManager::ShowDefaultNotice("");
    UINoticeManager::ShowSkillNotice(UNKNOWN_ID, "skill");
    UINoticeManager::ShowEnterWaitNotice("wait");

    StepSeconds(MOVE_SECONDS);
    EXPECT_EQ(Heights(), (std::vector<float>{220, 140, 0, 0}));
    EXPECT_EQ(SoundCount(), 2);

    StepSeconds(DISPLAY_SECONDS);
    EXPECT_TRUE(Heights().empty());
}

TEST_F(NoticesTest, ABurstReusesTheNoticesThatArePushedOffTheTop) {
    for (int i = 0; i < 100; ++i) {
        UINoticeManager::ShowDefaultNotice("again");
    }
    StepSeconds(MOVE_SECONDS);

    EXPECT_EQ(Heights().front(), 960);
    EXPECT_EQ(Heights().size(), 13u);
    EXPECT_EQ(Node::FindComponents<NoticeBase>(Inactive::INCLUDE).size(), 14u);
}

TEST_F(NoticesTest, AReusedItemNoticeKeepsNothingOfTheLastItem) {
    UINoticeManager::ShowItemNotice(COIN_ID, 2, "coins");
    Image& icon = *Shown("IconImage").GetComponent<Image>();
    EXPECT_EQ(WordsOf("CountText"), "2");
    EXPECT_EQ(icon.Rt().AnchoredPosition().y, 15);
    EXPECT_TRUE(icon.GetSprite());
    StepSeconds(DISPLAY_SECONDS);

    UINoticeManager::ShowItemNotice(UNKNOWN_ID, 1, "mystery");
    EXPECT_EQ(WordsOf("NoticeText"), "mystery");
    EXPECT_EQ(WordsOf("CountText"), "");
    EXPECT_EQ(icon.Rt().AnchoredPosition().y, 0);
    EXPECT_FALSE(icon.GetSprite());
}

TEST_F(NoticesTest, EveryKindHasItsTemplate) {
    Make<UserInfoManager>();
    UINoticeManager::ShowDollNotice(UNKNOWN_ID, "doll");
    UINoticeManager::ShowBossDollNotice(UNKNOWN_ID, "boss doll");
    UINoticeManager::ShowUserPassiveNotice(static_cast<UserPassiveType>(UNKNOWN_ID), "passive");
    UINoticeManager::ShowRuneNotice(UNKNOWN_ID, "rune");
    UINoticeManager::ShowStatUpgradeNotice(static_cast<StatUpgradeType>(UNKNOWN_ID), "stat");
    UINoticeManager::ShowLevelUpNotice("level");
    UINoticeManager::ShowImageNotice(ResourceType::ATLAS_PUBLIC, "gallery_gem", "image");

    EXPECT_EQ(Heights().size(), 7u);
}

TEST_F(NoticesTest, ThePowerStripCountsToTheLatestPowerAndHides) {
    ListenToPower();
    ChangePower(10.2, 10.9);
    EXPECT_THROW(Shown("RootPower"), InvalidOperationError);

    ChangePower(10, 5000.7);
    StepSeconds(2);
    EXPECT_EQ(WordsOf("PowerText"), "Power 5,000");

    ChangePower(5000, 3000);
    EXPECT_EQ(WordsOf("PowerText").substr(0, 8), "Power 4,");
    StepSeconds(1.1);
    EXPECT_EQ(WordsOf("PowerText"), "Power 3,000");
    EXPECT_TRUE(WordsOf("DiffPowerText").starts_with("▼ 2"));

    StepSeconds(DISPLAY_SECONDS);
    EXPECT_THROW(Shown("RootPower"), InvalidOperationError);
}

TEST_F(NoticesTest, APowerSoundRepeatsOnlyAfterAPauseOrATurn) {
    ListenToPower();
    ChangePower(1, 2);
    ChangePower(2, 3);
    EXPECT_EQ(SoundCount(), 1);

    ChangePower(3, 2);
    EXPECT_EQ(SoundCount(), 2);
}

}  // namespace
}  // namespace ember
