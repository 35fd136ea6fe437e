#include "core/save/Compresson.h"
#include "engine/base/Errors.h"
#include "tests/tools/dev/AuditFixture.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RestoresTest : public AuditFixture {
protected:
    RestoresTest() {
        AddPlayer("ann1", "Ann",
                  [](PlayerRecords& player) { player.itemMap[102] = {.ItemId = 102, .Count = 11}; });
        AddPlayer("ann2", "Ann");
        AddPlayer("bo", "Bo");
        WriteExport();
    }
};

TEST_F(RestoresTest, ARestoreByNicknameSendsTheFirstMatchRecordByRecord) {
    tool.UserNicknameField = "Ann";
    tool.LoadUserDataByNickname();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].authKey, "ann1");
    EXPECT_EQ(JsonValue(uploads[0].records), JsonValue(users.At("ann1"))) << "the restore round-trips";

    tool.UserNicknameField = "ann";
    EXPECT_THROW(tool.LoadUserDataByNickname(), KeyNotFoundError);
    EXPECT_EQ(uploads.size(), 1u);
}

TEST_F(RestoresTest, ARestoreByAuthKeyChecksTheKeyInsideTheSave) {
    users["bo"].AsObject()["sub_data"] = AuditFixture::Player("someone-else", "Bo").At("sub_data");
    WriteExport();
    tool.UserNicknameField = "bo";
    EXPECT_THROW(tool.LoadUserDataByAuthKey(), KeyNotFoundError);

    tool.UserNicknameField = "ann2";
    tool.LoadUserDataByAuthKey();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(JsonValue(uploads[0].records), JsonValue(users.At("ann2")));
}

TEST_F(RestoresTest, ARefusedOrDamagedRestoreChangesNothing) {
    DatabaseDataTool refusing(
        user, {.dataFolder = DataFolder::Path()},
        [](const std::string&, const JsonObject&) { throw Error("There is no such player"); });
    refusing.OnLoad();
    refusing.UserNicknameField = "Bo";
    EXPECT_THROW(refusing.LoadUserDataByNickname(), Error);

    users["bo"].AsObject()["item"] = "{not json";
    WriteExport();
    tool.UserNicknameField = "Bo";
    EXPECT_THROW(tool.LoadUserDataByNickname(), ParseError);
    EXPECT_THAT(uploads, IsEmpty());
}

TEST_F(RestoresTest, TheListingUnpacksWhatIsPacked) {
    Files::Write(InputFolder() + "/data.json",
                 Compresson::CompressString(R"({"plain":"text","packed":")" +
                                            Compresson::CompressString("inner") + R"(","number":5})"));
    tool.LoadUserNicknameAll();
    EXPECT_EQ(Files::Read(InputFolder() + "/out_data.json"), "plain:text\npacked:inner\nnumber:5\n");
}

TEST_F(RestoresTest, EachExportedPlayerGetsAFileOfTheirOwn) {
    users[""] = AuditFixture::Player("", "Nobody");
    WriteExport();
    for (int run = 0; run < 2; ++run) {
        tool.SaveUserDataIndivisually();
        RunRoutines();
        EXPECT_EQ(Files::Read(Output("user_data_ann1.txt")), JsonValue(users.At("ann1")).ToJson());
    }
    EXPECT_TRUE(Files::Exists(Output("user_data_bo.txt")));
    EXPECT_FALSE(Files::Exists(Output("user_data_.txt")));
}

TEST_F(RestoresTest, AKeyThatIsNoFileNameWritesNothing) {
    users["../escape"] = AuditFixture::Player("../escape", "Escape");
    WriteExport();
    tool.SaveUserDataIndivisually();
    EXPECT_THROW(RunRoutines(), ParseError);
    EXPECT_FALSE(Files::Exists(Output("user_data_ann1.txt")));
}

TEST_F(RestoresTest, OpeningTheToolLeavesADamagedExportToTheOperationsThatReadIt) {
    Files::Write(InputFolder() + "/data.json", "{damaged");
    DatabaseDataTool opened(user, {.dataFolder = DataFolder::Path()},
                            [](const std::string&, const JsonObject&) {});
    EXPECT_NO_THROW(opened.OnLoad());
    EXPECT_FALSE(Files::Exists(InputFolder() + "/out_data.json"));
    EXPECT_THROW(opened.LoadUserNicknameAll(), ParseError);
    EXPECT_FALSE(Files::Exists(InputFolder() + "/out_data.json"));
}

TEST_F(RestoresTest, AMissingExportIsReportedAndWritesNothing) {
    Files::Remove(InputFolder() + "/data.json");
    tool.LoadUserNicknameAll();
    EXPECT_FALSE(Files::Exists(InputFolder() + "/out_data.json"));
    tool.UserNicknameField = "Ann";
    EXPECT_THROW(tool.LoadUserDataByNickname(), FileError);
    EXPECT_THAT(uploads, IsEmpty());
}

}  // namespace
}  // namespace ember
