/*
 * Opens the battle field's ranking popup over scripted answers and checks what it asks for and
 * shows. The kind of monster decides the path: an ordinary one leads to a list of players, a boss
 * to a list of troops whose rows open a second list of members. A test scripts its answers first
 * and then opens the popup, which reads the monster from BattleField's static cache. After each
 * tap the scene is stepped so that the answer can arrive. Refused and unanswered openings must
 * give a notice and close the popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/widgets/Button.h"
#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/UIBattleFieldRankingListPopup.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tests/screens/battle_field/FieldRankingListPopupTest.h"
#include "tests/support/Notices.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::BattleField;

// The question mark keeps this path apart from the two below, which begin with the same words. An
// address is matched by a part of it, since the requests found under MEMBER_URL also carry a
// query.
constexpr const char* PLAYER_URL = "/battlefield/7/rank?";
constexpr const char* TROOP_URL = "/battlefield/7/rank/big-boss/shock-troop";
constexpr const char* MEMBER_URL = "/battlefield/7/rank/big-boss/member";
// The answers name the same number as battlefieldId, so the two have to change together.
constexpr int MONSTER_ID = 40;
constexpr int OWN_TROOP = 77;
/// Rows of the shipped monster table: an ordinary monster and a boss.
constexpr int ORDINARY_MONSTER = 0;
constexpr int BOSS_MONSTER = 3;

/// The battle field's monster ranking over a scripted server, for the monster whose detail is open.
class UIBattleFieldRankingListPopupTest : public FieldRankingListPopupTest<UIBattleFieldRankingListPopup> {
protected:
    UIBattleFieldRankingListPopupTest() {
        vantel::ResponseMyShockTroopDto troop;
        // The info has to exist before its fields are set through it. The scripted troop rankings
        // give only the player's own score and rank, so the own row's name and its id of 77 come
        // from here.
        troop.info = vantel::ShockTroopUnitDto{};
        troop.info->id = OWN_TROOP;
        troop.info->shockTroopUuid = "own";
        troop.info->name = "Red Fangs";
        session.Of<ShockTroopCalls>().UpdateShockTroopData(troop);
    }

    void Open(int monsterRow) override {
        vantel::BattleFieldMonsterDto monster;
        // Two different numbers: id is the monster on the field, 40 in the answers, while
        // monsterId is the row of the table that makes it ordinary or a boss.
        monster.id = MONSTER_ID;
        monster.monsterId = monsterRow;
        // Set before the panel is pushed, because the popup opens for whatever monster is in the
        // cache.
        BattleField::CurrentMonsterCache = BattleField::BattleFieldMonsterCache::Of(monster, std::nullopt);
        PushPanel<UIBattleFieldRankingListPopup>();
        StepSeconds(0.5);
    }

    static void Tap(std::string_view path) {
        const Node* node = Below(path);
        // ASSERT leaves only this helper, not the test that called it. It does so before a missing
        // node could be used below.
        ASSERT_TRUE(node && node->ActiveInHierarchy()) << path;
        // A UIButton keeps the real Button inside it, while other nodes carry a Button of their
        // own. The click is emitted directly on whichever it is.
        if (const UIButton* button = node->GetComponent<UIButton>()) {
            button->TargetButton()->clicked.Emit();
        } else {
            node->GetComponent<Button>()->clicked.Emit();
        }
    }

    void Settle() { StepSeconds(0.5); }
};

TEST_F(UIBattleFieldRankingListPopupTest,
       AnOrdinaryMonsterRanksPlayersWithThePodiumByRankAndTheListByPosition) {
    network->Answer(PLAYER_URL, R"({"details": [{"battlefieldId": 40, "rankings": [
        {"characterId": 11, "nickname": "Ann", "score": 12345, "rank": 4}],
        "myRanking": {"characterId": 7, "score": 0, "rank": 9}}]})");
    Open(ORDINARY_MONSTER);
    EXPECT_TRUE(IsShown("_goWrap"));
    EXPECT_FALSE(IsShown("_goLoading"));
    EXPECT_TRUE(Below("_buttonClose")->GetComponent<Button>()->Interactable());
    EXPECT_EQ(TextOf("titleText"), "Ranking");
    EXPECT_TRUE(IsShown("_goDefaultTop3Wrap"));
    EXPECT_FALSE(IsShown("_goShockTroopTop3Wrap"));
    EXPECT_FALSE(IsShown("_buttonBack"));
    // Ranks in the answer count from 0, so rank 4 reads "5" on the podium. The list goes by
    // position instead, and the same player is "#1" there.
    EXPECT_EQ(TextOf("podium/first/_textRank"), "5");
    EXPECT_EQ(TextOf("podium/first/_textScore"), "12,345");
    EXPECT_EQ(TextOf("podium/second/_textName"), "");
    const std::string list = WordsBelow("_rankingSlotsScrollView");
    EXPECT_NE(list.find("#1"), std::string::npos) << list;
    EXPECT_NE(list.find("Ann"), std::string::npos) << list;
    // The answer does give a rank of 9, but with a score of 0 it is not shown.
    EXPECT_EQ(TextOf("_myRankingSlot/_textEmpty"), "Not ranked yet") << "a score of 0 is not ranked";
    EXPECT_FALSE(IsShown("_myRankingSlot/_buttonDetail"));
}

TEST_F(UIBattleFieldRankingListPopupTest, ABossRanksTroopsWhoseRowsOpenTheirMembersAndBackReturns) {
    network->Answer(TROOP_URL, R"({"details": [{"battlefieldId": 40, "rankings": [
        {"shockTroopId": 91, "shockTroopName": "Grey Hounds", "score": 500, "rank": 0},
        {"shockTroopId": 92, "shockTroopName": "Ash Crows", "score": 300, "rank": 1}],
        "myRanking": {"characterId": 7, "score": 300, "rank": 1}}]})");
    // The members come as one bare ranking, not inside a "details" list as in the other two
    // answers.
    network->Answer(MEMBER_URL, R"({"battlefieldId": 40, "rankings": [
        {"characterId": 12, "nickname": "Bob", "score": 250, "rank": 0}], "myRanking": {"score": 0}})");
    Open(BOSS_MONSTER);
    EXPECT_TRUE(Popup().IsShockTroop());
    EXPECT_EQ(TextOf("titleText"), "Shock Troop Ranking");
    EXPECT_TRUE(IsShown("_goShockTroopTop3Wrap"));
    EXPECT_FALSE(IsShown("_goDefaultTop3Wrap"));
    EXPECT_EQ(TextOf("troopPodium/second/_textShockTropname"), "Ash Crows");
    EXPECT_EQ(TextOf("troopPodium/third/_textShockTropname"), "");
    EXPECT_NE(WordsBelow("_myRankingSlot").find("Red Fangs"), std::string::npos) << "the own troop's row";

    // The path leads to the first row's button, that of the Grey Hounds, hence the 91 below.
    Tap("_rankingSlotsScrollView/_buttonDetail");
    Settle();
    // Stops the test here if no request went out, since the next check reads the first one.
    ASSERT_EQ(network->Sent(MEMBER_URL).size(), 1u);
    EXPECT_NE(network->Sent(MEMBER_URL)[0].url.find("shockTroopId=91"), std::string::npos)
        << "the row holds the troop's id";
    EXPECT_FALSE(Popup().IsShockTroop());
    EXPECT_EQ(Popup().SelectShockTroopId(), 91);
    EXPECT_TRUE(IsShown("_buttonBack"));
    EXPECT_TRUE(IsShown("_goDefaultTop3Wrap"));
    EXPECT_NE(WordsBelow("_rankingSlotsScrollView").find("Bob"), std::string::npos);

    Tap("_buttonBack");
    Settle();
    EXPECT_TRUE(Popup().IsShockTroop());
    // Going back must also clear the chosen troop, not only swap the lists.
    EXPECT_EQ(Popup().SelectShockTroopId(), UIBattleFieldRankingListPopup::NO_SHOCK_TROOP);
    EXPECT_FALSE(IsShown("_buttonBack"));
    EXPECT_NE(WordsBelow("_rankingSlotsScrollView").find("Grey Hounds"), std::string::npos);

    Tap("_myRankingSlot/_buttonDetail");
    Settle();
    // The second opening sends a request of its own, so there are two by now. It is for troop 77,
    // taken from the session's data.
    ASSERT_EQ(network->Sent(MEMBER_URL).size(), 2u);
    EXPECT_EQ(Popup().SelectShockTroopId(), OWN_TROOP) << "the own row opens the own troop";
}

TEST_F(UIBattleFieldRankingListPopupTest, TheOwnRowInAMemberListKeepsNoActionFromTheTroopList) {
    network->Answer(TROOP_URL, R"({"details": [{"battlefieldId": 40, "rankings": [
        {"shockTroopId": 91, "shockTroopName": "Grey Hounds", "score": 500, "rank": 0}],
        "myRanking": {"characterId": 7, "score": 300, "rank": 1}}]})");
    network->Answer(MEMBER_URL, R"({"battlefieldId": 40, "rankings": [
        {"characterId": 7, "nickname": "Me", "score": 250, "rank": 0}],
        "myRanking": {"characterId": 7, "score": 250, "rank": 0}})");
    Open(BOSS_MONSTER);
    // The button has to be there first, or its absence in the member list would prove nothing.
    EXPECT_TRUE(IsShown("_myRankingSlot/_buttonDetail")) << "the own troop's row opens its members";

    Tap("_rankingSlotsScrollView/_buttonDetail");
    Settle();
    EXPECT_NE(WordsBelow("_myRankingSlot").find("#1"), std::string::npos) << "the player is ranked";
    EXPECT_FALSE(IsShown("_myRankingSlot/_buttonDetail")) << "the player's own row in a member list";
}

TEST_F(UIBattleFieldRankingListPopupTest, ARefusedOpeningSaysSoAndLeavesThePlayerWhereTheTapWasMade) {
    // The details are present, so the code alone must make the popup treat this as a refusal.
    network->Answer(PLAYER_URL, R"({"successCode": 3, "details": [{"rankings": []}]})");
    Open(ORDINARY_MONSTER);
    EXPECT_EQ(LastNotice(), "The ranking could not be loaded.");
    EXPECT_FALSE(Popup().ActiveInHierarchy());
}

// A ranking that goes unanswered is said as a refused one is, for an ordinary monster and for a boss.
TEST_F(UIBattleFieldRankingListPopupTest, AnUnansweredOpeningSaysSoAndClosesThePopup) {
    // No answer is scripted. Each pair holds an address and the monster whose opening asks for it.
    ExpectUnansweredOpeningsSaySo({{PLAYER_URL, ORDINARY_MONSTER}, {TROOP_URL, BOSS_MONSTER}});
}

}  // namespace
}  // namespace ember
