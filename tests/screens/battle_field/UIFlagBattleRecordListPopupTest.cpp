/*
 * Checks the popup that lists flag battles, from the request it sends to the texts, marks and
 * buttons of its rows. `Record` writes one battle as JSON, `OpenRecords` scripts the server's
 * answer and opens the popup, and the row helpers then find a shown row by its position and read
 * or press its parts. The tests cover capped hit points, the place of the winner's mark, empty and
 * refused loads, unreadable start times and sharing. The answer has to be scripted before the
 * popup opens, since opening sends the request.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "screens/battle_field/UIFlagBattleRecordListPopup.h"
#include "screens/battle_field/ViewFlagBattleRecordSlot.h"
#include "session/QXVantelManager.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr const char* RECORD_URL = "/battlefield-flag/";
constexpr const char* WORLD_RECORD_URL = "/world-battlefield-flag/";
// Goes out unchanged in the query, as `region=-1`.
constexpr int ALL_REGIONS = -1;

// One battle as the server would send it. The hit points are in percent, so 45.5 means 45.5%. The
// attacker alone has a `debuffCount`, which lets a test tell the two debuff icons apart, and the
// defender ends at 0.
std::string Record(bool attackerWins, float attackerHp,
                   const std::string& startTime = "2026-12-30T10:00:00Z") {
    return R"({"startTime": ")" + startTime + R"(", "isAttackerWin": )" +
           std::string(attackerWins ? "true" : "false") +
           R"(, "attackerProfile": {"characterId": 5, "nickName": "Raider", "debuffCount": 2, "hpRatioAtFinish": )" +
           std::to_string(attackerHp) +
           R"(}, "defenderProfile": {"characterId": 6, "nickName": "Keeper", "hpRatioAtFinish": 0}})";
}

/// The flag battle records over a scripted server.
class UIFlagBattleRecordListPopupTest : public PanelSessionTest<UIFlagBattleRecordListPopup> {
protected:
    void OpenRecords(const std::string& records, bool isWorld = false, int region = ALL_REGIONS) {
        // Several records come in already joined by commas; an empty string gives an empty array,
        // which is still valid JSON.
        network->Answer(isWorld ? WORLD_RECORD_URL : RECORD_URL, R"({"records": [)" + records + "]}");
        UIFlagBattleRecordListPopup::Open(region, isWorld);
        StepSeconds(0.5);
    }

    // Finds the shown row at a position counted from 0. Inactive rows are passed over without
    // being counted: with rows active, inactive, active, index 1 gives the third. It throws when
    // fewer rows are shown, which a test uses to prove that a row is missing.
    static ViewFlagBattleRecordSlot& Row(int index) {
        int shown = 0;
        for (ViewFlagBattleRecordSlot* row :
             Below("_reuseScrollView")->GetComponentsInChildren<ViewFlagBattleRecordSlot>()) {
            // The order of the two conditions matters: `shown` grows for active rows alone,
            // because `&&` skips its right side for the others.
            if (row->GetNode().ActiveSelf() && shown++ == index) {
                return *row;
            }
        }
        throw std::out_of_range("no such row");
    }
    static std::string RowText(int index, std::string_view part) {
        return Row(index).GetNode().FindDescendant(part)->GetComponent<Text>()->GetText();
    }
    static bool RowShows(int index, std::string_view part) {
        return Row(index).GetNode().FindDescendant(part)->ActiveSelf();
    }
    void TapIn(int index, std::string_view part) {
        // The click signal is raised directly, so no pointer position is involved.
        Row(index).GetNode().FindDescendant(part)->GetComponent<Button>()->clicked.Emit();
        Step();
    }
    void ConfirmFirst() {
        const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
        // A failed assertion leaves this helper but not the test that called it, so the test goes
        // on to its next line.
        ASSERT_TRUE(confirm);
        confirm->GetNode().FindDescendant("first")->GetComponent<Button>()->clicked.Emit();
        Step();
    }
};

TEST_F(UIFlagBattleRecordListPopupTest, EachBattleShowsBothFightersTheWinnerAndHitPointsCappedAtTheWhole) {
    // The first attacker's 130 lies above the whole and must come out as "100%" with a full
    // slider; the second's 45.5 lies below it and must keep its decimal.
    OpenRecords(Record(true, 130) + "," + Record(false, 45.5));
    ASSERT_TRUE(Popup().ActiveInHierarchy());
    EXPECT_FALSE(IsShown("_goEmptyGuide"));
    EXPECT_NE(network->Sent(RECORD_URL).at(0).url.find("count=30&page=1&region=-1"), std::string::npos);
    EXPECT_EQ(RowText(0, "_textLeftName"), "Raider");
    EXPECT_EQ(RowText(0, "_textRightName"), "Keeper");
    EXPECT_TRUE(RowShows(0, "_goLeftWin"));
    EXPECT_FALSE(RowShows(0, "_goRightWin"));
    EXPECT_EQ(RowText(0, "_textLeftHP"), "100%");
    // The slider runs on a scale of 0 to 1, so an uncapped 130 would ask for 1.3.
    EXPECT_FLOAT_EQ(Row(0).SliderLeftHP().Value(), 1);
    EXPECT_TRUE(RowShows(0, "_goLeftDebuffIcon"));
    EXPECT_FALSE(RowShows(0, "_goRightDebuffIcon"));
    EXPECT_FALSE(RowText(0, "_textCreatedTime").empty());
    EXPECT_EQ(RowText(1, "_textLeftHP"), "45.5%");
    EXPECT_TRUE(RowShows(1, "_goRightWin"));
}

// Gold letters over the fighter's face could not be read: the winner's mark stands clear of the picture,
// under that fighter and within the row.
TEST_F(UIFlagBattleRecordListPopupTest, TheWinnersMarkStandsClearOfTheWinnersPictureWithinTheRow) {
    OpenRecords(Record(true, 100) + "," + Record(false, 0));
    StepSeconds(0.5);
    struct Case {
        int row;
        const char* mark;
        const char* picture;
    };
    // The attacker stands on the left and wins row 0; the defender stands on the right and wins
    // row 1. Both sides of the layout are measured this way.
    for (const Case& c : {Case{0, "_goLeftWin", "leftIcon"}, Case{1, "_goRightWin", "rightIcon"}}) {
        Node& row = Row(c.row).GetNode();
        Node* markNode = row.FindDescendant(c.mark);
        Node* icon = row.FindDescendant(c.picture);
        ASSERT_NE(markNode, nullptr) << c.mark;
        ASSERT_NE(icon, nullptr) << c.picture;
        // The mark is measured against the face inside the icon, not against the icon's own
        // rectangle.
        Node* face = icon->FindDescendant("CharacterImage");
        ASSERT_NE(face, nullptr) << c.picture;
        ASSERT_TRUE(markNode->ActiveSelf()) << c.mark;

        const Rect mark = RectTransform::Of(*markNode).WorldRect();
        const Rect picture = RectTransform::Of(*face).WorldRect();
        const Rect whole = RectTransform::Of(row).WorldRect();
        EXPECT_FALSE(mark.Overlaps(picture)) << c.mark;
        // The part shared with the row equals the mark itself just when no edge of the mark sticks
        // out.
        EXPECT_EQ(mark.Intersection(whole), mark) << c.mark << " reaches out of its row";
        // "Under that fighter" means that the middle of the mark lies between the left and right
        // edges of the face; the mark itself may be wider than the face.
        EXPECT_GE(mark.Center().x, picture.XMin()) << c.mark << " stands under the other fighter";
        EXPECT_LE(mark.Center().x, picture.XMax()) << c.mark << " stands under the other fighter";
    }
}

TEST_F(UIFlagBattleRecordListPopupTest,
       WithoutRecordsTheEmptyGuideShowsAndARefusedLoadSaysSoAndOpensNothing) {
    OpenRecords("");
    EXPECT_TRUE(IsShown("_goEmptyGuide"));
    // The popup that opened with an empty list is closed first. Otherwise it would still be on the
    // stack, and the checks in the loop could not show that a refused load opens nothing.
    Popup().OnClickClose();
    Step();
    for (const bool isWorld : {false, true}) {
        network->Answer(isWorld ? WORLD_RECORD_URL : RECORD_URL, R"({"successCode": 1})");
        UIFlagBattleRecordListPopup::Open(0, isWorld);
        StepSeconds(0.5);
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup())) << isWorld;
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << isWorld;
    }
}

TEST_F(UIFlagBattleRecordListPopupTest, ABattleWhoseStartCannotBeReadIsLeftOutOfTheList) {
    // "soon" is no time, so the first battle drops out and the second, with 20%, moves up to index
    // 0. Nothing is left for index 1, and `Row` throws.
    OpenRecords(Record(true, 10, "soon") + "," + Record(false, 20));
    EXPECT_EQ(RowText(0, "_textLeftHP"), "20%");
    EXPECT_THROW(Row(1), std::out_of_range);
}

TEST_F(UIFlagBattleRecordListPopupTest, ABattleIsSharedOnceToEachChatAndTheGuildNeedsAGuild) {
    OpenRecords(Record(true, 50));
    TapIn(0, "_buttonSharing");
    EXPECT_TRUE(RowShows(0, "chooser"));
    // The handlers are called directly with a blank record, since what is checked here, the notice
    // and the row's state, does not depend on the battle's contents.
    Popup().OnClickGuildSharing(vantel::FlagBattleRecordDto{}, Row(0));
    EXPECT_EQ(LastNotice(), "You are not in a guild.");

    Popup().OnClickServerSharing(vantel::FlagBattleRecordDto{}, Row(0));
    // Sharing waits for the player's consent, so the row is not marked as shared until the confirm
    // popup is answered.
    ConfirmFirst();
    EXPECT_TRUE(Row(0).IsServerSharing);
    EXPECT_FALSE(RowShows(0, "chooser"));
    // The same row is passed again: its `IsServerSharing` is now set, so the second attempt ends
    // in a notice.
    Popup().OnClickServerSharing(vantel::FlagBattleRecordDto{}, Row(0));
    EXPECT_EQ(LastNotice(), "You have already shared this fight there.");
}

}  // namespace
}  // namespace ember
