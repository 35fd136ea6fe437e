/*
 * Checks the order, the effect rows and the enrolling of the collection panel against a table of
 * four collections. Each test scripts the server's list, and Open then has the panel fetch it, so
 * the answer must be set first. Tests read the panel through its collections and stat rows, and
 * the notices by searching the texts in the scene. The last test has the model fetch a newer list
 * while the panel is open.
 */
#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "engine/json/Json.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "screens/beast_demon/UIBeastDemonCollectionPanel.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using testing::ElementsAre;

constexpr const char* LIST_URL = "/beast-demon/7/collection";
constexpr const char* ENROLL_URL = "/beast-demon/7/collection/enroll";

/// Collection 0 gives power twice over; 1 and 3 give power too, 2 the final damage.
constexpr const char* COLLECTIONS = R"([
    {"id": 0, "beastDemonId": 0, "starGrade": 0, "effectTypes": ["MOD_POWER", "MOD_POWER", "FINAL_DMG"],
     "effectValues": [1, 2, 3]},
    {"id": 1, "beastDemonId": 0, "starGrade": 1, "effectTypes": ["MOD_POWER"], "effectValues": [4]},
    {"id": 2, "beastDemonId": 0, "starGrade": 2, "effectTypes": ["FINAL_DMG"], "effectValues": [5]},
    {"id": 3, "beastDemonId": 0, "starGrade": 3, "effectTypes": ["MOD_POWER"], "effectValues": [6]}])";

/// The server's order: enrolled 0, cleared 1, uncleared 2, cleared 3.
constexpr const char* SERVER_LIST = R"({"collection":[
    {"collectionId":0,"isCleared":true,"isEnrolled":true}, {"collectionId":1,"isCleared":true},
    {"collectionId":2}, {"collectionId":3,"isCleared":true}]})";

class UIBeastDemonCollectionPanelTest : public SessionTest {
protected:
    // The beast demon model starts empty. The collections come from the answer that a test scripts
    // before it calls Open.
    UIBeastDemonCollectionPanelTest() {
        UseShippedTables({.shared = {{"beastDemonCollectionData", COLLECTIONS}}});
        MakePopupManagers();
        Player::BeastDemon::Init({}, {});
        Step();
    }

    // Returns the panel even when a refused list kept it from showing, so a test can still read
    // what it holds.
    UIBeastDemonCollectionPanel& Open() {
        Ref<UIBeastDemonCollectionPanel> panel = UIManagedPanel::Get<UIBeastDemonCollectionPanel>();
        panel->Open();
        StepSeconds(0.5);
        return *panel;
    }

    // The ids in the order in which the panel lists them, which is the panel's own order and not
    // the server's.
    static std::vector<int> Ids(const UIBeastDemonCollectionPanel& panel) {
        std::vector<int> ids;
        for (const vantel::BeastDemonawCollectionDto& collection : panel.Collections()) {
            ids.push_back(collection.collectionId);
        }
        return ids;
    }

    // Matches a whole text, not a part of it, anywhere in the scene.
    static bool IsTextShown(std::string_view words) {
        const std::vector<Text*> texts = Node::FindComponents<Text>();
        return std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == words; });
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIBeastDemonCollectionPanelTest, CollectionsToEnrollComeFirstAndEachEnrolledEffectIsARowOfItsOwn) {
    network->Answer(LIST_URL, SERVER_LIST);
    const UIBeastDemonCollectionPanel& panel = Open();
    // 1 and 3 are cleared and wait to be enrolled, so they lead. The uncleared 2 follows and the
    // enrolled 0 goes last. 1 and 3 keep the server's order between them.
    EXPECT_THAT(Ids(panel), ElementsAre(1, 3, 2, 0));
    // Only collection 0 is enrolled, and its three effects give three rows. The two of MOD_POWER,
    // 1 and 2, stay apart instead of adding up to 3.
    ASSERT_EQ(panel.StatRows().size(), 3u);
    EXPECT_EQ(panel.StatRows()[0].Type, panel.StatRows()[1].Type);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonCollectionPanelTest, AnUnclearedCollectionIsRefusedAndACleardOneEnrollsAtTheEnd) {
    network->Answer(LIST_URL, R"({"collection":[{"collectionId":2},{"collectionId":1,"isCleared":true}]})");
    UIBeastDemonCollectionPanel& panel = Open();
    // Nothing is enrolled yet, so there are no rows and the panel says "None".
    EXPECT_TRUE(panel.StatRows().empty());
    EXPECT_TRUE(IsTextShown("None"));

    network->Answer(ENROLL_URL, R"({"collection":[{"collectionId":2},
                                                  {"collectionId":1,"isCleared":true,"isEnrolled":true}]})");
    // The argument is the collection's id and not its place: the open list runs 1, 2, so place 1
    // would be the uncleared one.
    panel.OnClickEnroll(1);
    StepSeconds(0.5);
    // Once enrolled, 1 drops behind the uncleared 2, and its effect value of 4 from the table
    // becomes the one row.
    EXPECT_THAT(Ids(panel), ElementsAre(2, 1));
    ASSERT_EQ(panel.StatRows().size(), 1u);
    EXPECT_EQ(panel.StatRows()[0].Value, 4);
    EXPECT_TRUE(IsTextShown("The collection is enrolled."));
    EXPECT_EQ(network->Sent(ENROLL_URL).size(), 1u);
}

TEST_F(UIBeastDemonCollectionPanelTest, ARefusedListSaysSoAndOpensNothing) {
    network->Answer(LIST_URL, SERVER_LIST);
    Open().OnBackBtnClick();
    StepSeconds(0.3);
    // Checked before the refusal, so that finding the same words later can only come from it.
    EXPECT_FALSE(IsTextShown("That did not go through. Please try again."));
    network->Answer(LIST_URL, R"({"successCode":1000})");
    const UIBeastDemonCollectionPanel& panel = Open();
    EXPECT_FALSE(panel.GetNode().ActiveInHierarchy());
    // The refused answer does not wipe the four collections that the first opening read in.
    EXPECT_EQ(panel.Collections().size(), 4u);
    EXPECT_TRUE(IsTextShown("That did not go through. Please try again."));
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonCollectionPanelTest, ACollectionThatTheTablesLackIsLeftOut) {
    // Ids 9 and -1 have no row in COLLECTIONS. They are dropped from the list, and 9 adds no
    // effect although it is enrolled.
    network->Answer(LIST_URL, R"({"collection":[{"collectionId":9,"isCleared":true,"isEnrolled":true},
                                                {"collectionId":-1,"isCleared":true},
                                                {"collectionId":1,"isCleared":true,"isEnrolled":true}]})");
    const UIBeastDemonCollectionPanel& panel = Open();
    EXPECT_THAT(Ids(panel), ElementsAre(1));
    ASSERT_EQ(panel.StatRows().size(), 1u);
    EXPECT_EQ(panel.StatRows()[0].Value, 4);
}

TEST_F(UIBeastDemonCollectionPanelTest, TheOpenPanelFollowsTheCollectionsThatTheServerSendsLater) {
    network->Answer(LIST_URL, SERVER_LIST);
    ExpectFollowsTheState(
        *this, [&]() -> UIManagedPanel& { return Open(); },
        [&] {
            // A beast demon given as a reward has the model fetch the collections again.
            network->Answer(LIST_URL, R"({"collection":[
                {"collectionId":0,"isCleared":true,"isEnrolled":true}, {"collectionId":1,"isCleared":true},
                {"collectionId":2,"isCleared":true,"isEnrolled":true}, {"collectionId":3,"isCleared":true}]})");
            // Fetched by the model and not by the panel. Collection 2 goes from uncleared to
            // enrolled, so its place in the order changes and its effect of 5 joins the rows.
            Await(Player::BeastDemon::AsyncGetBeastDemonCollectionList());
        });
}

}  // namespace
}  // namespace ember
