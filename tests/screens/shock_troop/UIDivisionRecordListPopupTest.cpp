/*
 * Opens the distribution record popup against a scripted answer and checks what reaches the
 * screen. HoursAgo and Division build the JSON, Open scripts it and pushes the popup, and the
 * tests then read the records, the visible rows, their words or the last notice. The answer has to
 * be scripted before the push, so a test that opens twice pops the first popup and passes the new
 * body to Open. The last test compares a redrawn popup with one opened afresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/states/StateChanges.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "screens/shock_troop/UIDivisionRecordListPopup.h"
#include "screens/shock_troop/ViewDivisionRecordSlot.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* RECORD_URL = "/shock-troop-storage/7/distribution-record";

/// A time `hours` ago as the server writes it, in UTC.
std::string HoursAgo(double hours) {
    // Korean time runs nine hours ahead of UTC, hence the second subtraction: at 20:00 in Korea,
    // HoursAgo(2) writes 09:00 UTC, which is 18:00 Korean time.
    return (TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(hours) - TimeSpan::FromHours(9))
        .ToString("o");
}

// Records differ only in the automatic flag and the time, so tests tell rows apart by these. The
// time goes in unescaped, and an empty one still leaves the key with an empty string.
std::string Division(bool isAutomatic, const std::string& time) {
    return R"({"distributorProfile": {"characterId": 31, "characterNickname": "Wolf5", "appearanceType": 1},
               "bundle": {"itemId": 1, "itemCount": 3, "mailType": 0}, "objectType": 0, "objectId": 1,
               "amount": 3, "isAutoDistribution": )" +
           std::string(isAutomatic ? "true" : "false") + R"(, "distributeTime": ")" + time + R"("})";
}

/// The troop storage's distribution records over a scripted server.
class UIDivisionRecordListPopupTest : public PanelSessionTest<UIDivisionRecordListPopup> {
protected:
    void Open(const std::string& answer) {
        network->Answer(RECORD_URL, answer);
        PushPanel<UIDivisionRecordListPopup>();
        StepSeconds(0.5);
    }

    // Rows that are inactive, or sit under an inactive parent, are left out, so the size counts
    // displayed rows. The pointers belong to the popup's nodes and must not be used after it is
    // popped.
    static std::vector<const Node*> ShownRows() {
        std::vector<const Node*> rows;
        for (const ViewDivisionRecordSlot* row :
             Popup().GetNode().GetComponentsInChildren<ViewDivisionRecordSlot>()) {
            if (row->GetNode().ActiveInHierarchy()) {
                rows.push_back(&row->GetNode());
            }
        }
        return rows;
    }
};

TEST_F(UIDivisionRecordListPopupTest, AMembersDivisionNamesTheMemberAndTheServersShowsTheSystemLook) {
    Open(R"({"records": [)" + Division(false, HoursAgo(2)) + "," + Division(true, HoursAgo(30)) + "]}");
    ASSERT_EQ(Popup().Records().size(), 2u);
    EXPECT_FALSE(IsShown("_goEmptyGuide"));

    const std::vector<const Node*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    const std::string member = WordsBelow("_reuseScrollView");
    EXPECT_NE(member.find("Wolf5 handed out"), std::string::npos) << member;
    EXPECT_NE(member.find("x3."), std::string::npos) << member;
    EXPECT_NE(member.find("The storage was handed out automatically."), std::string::npos) << member;
    // Built from the Korean clock without the nine-hour shift, so it matches only if the popup
    // converts the UTC time back; read as Korean time, the record would seem 11 hours old.
    const std::string twoHoursAgo =
        KvUtill::GetLastUpdateStateString(TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(2));
    EXPECT_NE(member.find(twoHoursAgo), std::string::npos) << member;

    EXPECT_TRUE(rows[0]->FindDescendant("_goProfile")->ActiveInHierarchy());
    EXPECT_FALSE(rows[0]->FindDescendant("_goSystem")->ActiveInHierarchy());
    EXPECT_FALSE(rows[1]->FindDescendant("_goProfile")->ActiveInHierarchy());
    EXPECT_TRUE(rows[1]->FindDescendant("_goSystem")->ActiveInHierarchy());
}

TEST_F(UIDivisionRecordListPopupTest, NoRecordShowsTheEmptyGuideAndAnAnswerWithoutRecordsKeepsTheList) {
    Open(R"({"records": []})");
    EXPECT_TRUE(IsShown("_goEmptyGuide"));

    UIPanelStackManager::Instance().PopPanel();
    Open(R"({"records": [)" + Division(true, HoursAgo(1)) + "]}");
    EXPECT_EQ(Popup().Records().size(), 1u);

    UIPanelStackManager::Instance().PopPanel();
    Open("{}");
    // The one record comes from the previous opening: the list outlives the popup, and an answer
    // lacking the key leaves it alone, while an empty array means no records.
    EXPECT_EQ(Popup().Records().size(), 1u);
    EXPECT_FALSE(IsShown("_goEmptyGuide"));
}

/// A record whose time the answer leaves out is still listed, with the others after it.
TEST_F(UIDivisionRecordListPopupTest, ARecordWithoutATimeIsListedWithTheRest) {
    std::string timeless = Division(true, "");
    // Replaces the key together with its empty value, so the JSON stays valid. The length is taken
    // from a literal that must match Division's spacing exactly.
    timeless.replace(timeless.find(R"("distributeTime")"), std::string(R"("distributeTime": "")").size(),
                     R"("storageId": 1)");
    Open(R"({"records": [)" + timeless + "," + Division(false, HoursAgo(2)) + "]}");
    EXPECT_EQ(ShownRows().size(), 2u);
    EXPECT_NE(WordsBelow("_reuseScrollView").find("Wolf5 handed out"), std::string::npos);
}

/// A refused load says so and does not pass for a storage that never handed anything out.
TEST_F(UIDivisionRecordListPopupTest, ARefusedFirstLoadSaysSoRatherThanNothingWasHandedOut) {
    Open(R"({"successCode": 3})");
    // Passes if the popup has closed or if the guide is hidden; only a visible guide on an open
    // popup fails.
    EXPECT_FALSE(Popup().ActiveInHierarchy() && IsShown("_goEmptyGuide"))
        << "\"Nothing has been handed out yet.\" over a refusal";
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

/// A record's age is told again whenever the popup is redrawn, as it would be opened afresh.
TEST_F(UIDivisionRecordListPopupTest, ARecordsAgeMovesOnAsThePopupIsRedrawn) {
    // Built once, so that every opening serves the same timestamp. At 0.99 hours the record is
    // 59.4 minutes old, and the two-minute step below carries it past the hour to 61.4.
    const std::string answer = R"({"records": [)" + Division(true, HoursAgo(0.99)) + "]}";
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Open(answer);
            return Popup();
        },
        [&] {
            StepSeconds(TimeSpan::FromMinutes(2).TotalSeconds());
            StateChanges::Note();
        });
}

}  // namespace
}  // namespace ember
