#include "core/input/InputManager.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "tests/screens/profiles/SheetTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UIEnemyCharacterInfoPopupTest : public SheetTest {
protected:
    bool Load(bool isOwnSide) {
        const Task<bool> loading =
            isOwnSide ? sheet->LoadUserDataFromVantel(UIEnemyCharacterInfoPopup::PRACTICE_CONTENT_ID)
                      : sheet->LoadEnemyDataFromVantel(OTHER, false,
                                                       UIEnemyCharacterInfoPopup::VIEW_CONTENT_ID, true);
        return Await(loading);
    }
};

TEST_F(UIEnemyCharacterInfoPopupTest, ALoadThatDidNotArriveWholeIsNoSideToFightOn) {
    const struct {
        const char* answer;
        bool isWhole;
    } cases[] = {
        {R"({"guildName":"x"})", false},
        {R"({"data":{"sub_data":"{\"UserName\":"}})", false},
        {nullptr, true},
    };
    for (const auto& c : cases) {
        for (const bool isOwnSide : {false, true}) {
            network->Answer(VIEW_URL, c.answer ? c.answer : ViewOf("Gore6742"));
            EXPECT_EQ(Load(isOwnSide), c.isWhole) << (c.answer ? c.answer : "whole") << isOwnSide;
            EXPECT_FALSE(InputManager::IsLocked());
        }
    }
    EXPECT_EQ(game->EnemyData().Account().GetUserName(), "Gore6742");
    EXPECT_EQ(game->UserData().Account().GetUserName(), "Gore6742");
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*sheet)) << "the other side's load opens the sheet";
}

TEST_F(UIEnemyCharacterInfoPopupTest, ABotThatTheTablesLackLoadsAsNoAnswer) {
    constexpr int64_t UNKNOWN_BOT = 987654;
    bool loaded = true;
    EXPECT_NO_THROW(loaded = Await(sheet->LoadEnemyDataFromVantel(
                        UNKNOWN_BOT, true, UIEnemyCharacterInfoPopup::VIEW_CONTENT_ID, true)));
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*sheet));
}

TEST_F(UIEnemyCharacterInfoPopupTest, OnlyAnotherPlayerOfTheOwnServerOffersAFightAndNoneAReport) {
    constexpr int OWN_SERVER = 3;
    session.SetCharacterServer(OWN_SERVER);
    const struct {
        int64_t characterId;
        int serverId;
        bool offersFight;
    } cases[] = {
        {OTHER, OWN_SERVER, true},
        {OTHER, OWN_SERVER + 1, false},
        {CHARACTER_ID, OWN_SERVER, false},
    };
    for (const auto& c : cases) {
        network->Answer(VIEW_URL, ViewOf("Gore6742"));
        sheet->OnClickUserInfo(c.characterId, c.serverId, false);
        StepSeconds(0.5);
        ASSERT_TRUE(sheet->ActiveInHierarchy()) << c.characterId << "/" << c.serverId;
        EXPECT_EQ(sheet->GetNode().FindDescendant("_buttonPVP")->ActiveInHierarchy(), c.offersFight)
            << c.characterId << "/" << c.serverId;
        EXPECT_FALSE(sheet->GetNode().FindDescendant("_buttonReport")->ActiveInHierarchy())
            << c.characterId << "/" << c.serverId;
        UIPanelStackManager::Instance().PopPanel();
        StepSeconds(0.5);
    }
}

}  // namespace
}  // namespace ember
