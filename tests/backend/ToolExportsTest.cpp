/*
 * Tests the operator's HTTP calls that write every player's save to files for a tool and put a
 * single player's save back. The fixture creates a small generated world, signs up one more player
 * and uploads her tables through the client's save requests. The tests then send plain HTTP
 * requests with the key read from the data folder and examine the files left under datas, or the
 * database through the backend's contexts. A restore takes the same tables that an export yields,
 * so the two calls are checked against each other.
 */
#include <filesystem>
#include <future>
#include <set>

#include "backend/common/Nicknames.h"
#include "backend/framework/Context.h"
#include "core/save/Compresson.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/web/Wire.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;
using testing::HasSubstr;
using testing::Not;

// Generated characters only; the signed-up player comes on top, so an export holds 13.
constexpr int WORLD_SIZE = 12;
// Compared as text with the exported table, and the restore test replaces "Count":5 in it, so
// spacing and key order matter.
constexpr const char* ITEMS =
    R"({"ExchangeItemList":[],"ItemMap":{"102":{"DBKey":0,"ItemId":102,"Count":5,"IsNew":false}},"EquipmentMap":{},"EquippedEquipmentMap":{},"CollectionMap":{}})";

class ToolExportsTest : public BackendTest {
protected:
    ToolExportsTest() : BackendTest(WORLD_SIZE) {
        SaveRequests& save = CloudOf(ann).Save();
        Await(save.LoadUserData("sub_data", {}));
        // The login key here and the receipt below are recognisable strings that the export test
        // searches for and must not find.
        const std::string subData = R"({"UserName":"Ann","AuthKey":"ann-secret-login-key"})";
        const std::string receipts = R"([{"Receipt":"ann-store-receipt","Time":1}])";
        // One table goes up compressed and two as plain text, so the export has to cope with both
        // forms.
        Await(save.RequestPutUserDataString({"sub_data", "item", "purchase_log"},
                                            {Compresson::CompressString(subData), ITEMS, receipts}, {}));
    }

    HttpResponse Send(HttpMethod method, const std::string& path, const std::string& authorization,
                      std::string body = {}) {
        HttpRequest request{.method = method, .url = backend->BaseUrl() + path, .body = std::move(body)};
        request.headers.Add(Wire::HEADER_CONTENT_TYPE_KEY, Wire::HEADER_CONTENT_TYPE_VALUE);
        // An empty string sends no Authorization header at all, which is how the tests make a call
        // without credentials.
        if (!authorization.empty()) {
            request.headers.Add(Wire::HEADER_AUTHORIZATION_KEY, authorization);
        }
        return Await(Http::Send(request));
    }

    // Reads the file on each call, so it returns the new key after a restart has replaced the old
    // one; Trim drops any line end around it.
    static std::string OperatorKey() {
        return "Operator " + Trim(Files::Read(DataFolder::PathOf("operator.key")));
    }

    JsonObject Export() {
        EXPECT_EQ(Send(POST, "/operator/export", OperatorKey()).status, 200);
        return Json::Parse<JsonObject>(Files::Read(DataFolder::PathOf("datas/tool_input/data.json")));
    }

    // Returns the bare status, since the tests tell refusals apart by 400, 404 and 409.
    int Restore(const std::string& player, const JsonObject& tables) {
        return Send(PUT, "/operator/player/" + player + "/save", OperatorKey(),
                    JsonValue(JsonObject{{"tables", tables}}).ToJson())
            .status;
    }

    // The form in which the export names a player and the restore path expects one: "c" and then
    // the character's number.
    std::string AnnId() const { return "c" + std::to_string(ann.characterId); }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(ToolExportsTest, OnlyTheOperatorsKeyOpensTheCalls) {
    for (const auto& [method, path] :
         {std::pair{POST, "/operator/export"}, {PUT, "/operator/player/c1/save"}}) {
        EXPECT_EQ(Send(method, path, "").status, 401) << path;
        EXPECT_EQ(Send(method, path, "Operator wrong").status, 401) << path;
        // A player's own valid token gives 403 instead of 401: the caller is known but not
        // allowed.
        EXPECT_EQ(Send(method, path, Wire::BEARER_PREFIX + ann.accessToken).status, 403) << path;
    }
    // None of the refused calls may have left an export behind.
    EXPECT_FALSE(Files::Exists(DataFolder::PathOf("datas/tool_input/data.json")));
}

TEST_F(ToolExportsTest, AnEmptiedKeyFileGetsANewKeyAndOpensNothing) {
    // A lone line end trims to an empty key. If the server accepted that as its key, "Operator "
    // with nothing after it would open the calls.
    Files::Write(DataFolder::PathOf("operator.key"), "\n");
    RestartBoth();
    EXPECT_EQ(Send(POST, "/operator/export", "Operator ").status, 401);
    EXPECT_EQ(Send(POST, "/operator/export", OperatorKey()).status, 200);
}

TEST_F(ToolExportsTest, TheExportHoldsEveryCharacterUnderItsIdAndNoLoginKey) {
    const JsonObject document = Export();
    const JsonObject& users = document.At("user").AsObject();
    EXPECT_EQ(users.size(), static_cast<size_t>(WORLD_SIZE + 1));
    const JsonObject& annTables = users.At(AnnId()).AsObject();
    EXPECT_EQ(annTables.At("item").AsString(), ITEMS);
    // Uploaded compressed, yet exported as JSON that can be parsed directly.
    const JsonValue subData = JsonValue::Parse(annTables.At("sub_data").AsString());
    // The login key is replaced by the player's export id, not removed, so the field is still
    // present.
    EXPECT_EQ(subData.At("AuthKey").AsString(), AnnId());
    EXPECT_EQ(subData.At("UserName").AsString(), "Ann");
    EXPECT_THAT(JsonValue(document).ToJson(), Not(HasSubstr("ann-secret-login-key")));
    EXPECT_THAT(JsonValue(document).ToJson(), Not(HasSubstr("ann-store-receipt")));
    EXPECT_TRUE(document.At("user_login").AsObject().Contains(AnnId()));

    const std::string split = DataFolder::PathOf("datas/split/world");
    // The export writes each player's tables a second time as a separate file, whose content must
    // equal the player's part of the large document.
    EXPECT_EQ(JsonValue::Parse(Files::Read(split + "/users/" + AnnId() + ".json")), JsonValue(annTables));
    EXPECT_TRUE(Files::Exists(split + "/loginDatas/" + AnnId() + ".json"));
}

/// The world's characters show the saves of a few steps, which the export writes once each; the sub data
/// stays each character's own.
TEST_F(ToolExportsTest, GeneratedCharactersShareTheirStepsTablesButKeepTheirOwnNameAndId) {
    const JsonObject document = Export();
    // Collects the distinct stat tables; a set keeps one of each.
    std::set<std::string> steps;
    for (const auto& [player, tables] : document.At("user").AsObject()) {
        if (player == AnnId()) {
            continue;
        }
        // Drops the leading "c" to get the character's number.
        const int characterId = std::stoi(player.substr(1));
        const JsonValue subData = JsonValue::Parse(tables.At("sub_data").AsString());
        EXPECT_EQ(subData.At("AuthKey").AsString(), player);
        backend->Operate([&](Context& context) {
            EXPECT_EQ(subData.At("UserName").AsString(), Nicknames::Of(context, characterId).name) << player;
        });
        const std::string& stat = tables.At("stat").AsString();
        EXPECT_TRUE(JsonValue::Parse(stat).IsObject()) << "plain, as the tool reads it: " << player;
        steps.insert(stat);
    }
    // Fewer than 12 different tables among 12 characters means that at least two share one.
    EXPECT_LT(steps.size(), static_cast<size_t>(WORLD_SIZE));
}

/// A save that a version bounding only each upload let grow far beyond what a save holds.
TEST_F(ToolExportsTest, TheExportOfABloatedSaveSucceedsAndOnlyItsOwnerReadsTheFiles) {
    const std::string bloated =
        Compresson::CompressString(R"({"padding":")" + std::string(3 << 20, 'x') + "\"}");
    // Writes the rows directly to the database, because the case needs a save larger than uploads
    // are meant to build up.
    backend->Operate([&](Context& context) {
        for (const char* key : {"etc", "item", "rune", "skill", "stat"}) {
            context.db.Run("REPLACE INTO save_tables (character, key, value, is_checked) VALUES (?, ?, ?, 1)",
                           {ann.characterId, key, bloated});
        }
        context.db.Run("UPDATE save_tables SET json_bytes = NULL, shown = NULL, brief = NULL");
    });
    RestartBoth();

    const JsonObject exported = Export().At("user").AsObject().At(AnnId()).AsObject();
    // 3,145,728 letters plus the 14 characters of {"padding":""} around them.
    EXPECT_EQ(exported.At("stat").AsString().size(), (3u << 20) + 14) << "the owner's tables, all of them";
    const std::string split = DataFolder::PathOf("datas/split/world");
    for (const std::string& file :
         {DataFolder::PathOf("datas/tool_input/data.json"), split + "/users/" + AnnId() + ".json",
          split + "/loginDatas/" + AnnId() + ".json"}) {
        using std::filesystem::perms;
        const perms mode = std::filesystem::status(file).permissions();
        // Masks out the owner's bits, so the check is that group and others have no permission of
        // any kind.
        EXPECT_EQ(mode & (perms::group_all | perms::others_all), perms::none) << file;
    }
}

TEST_F(ToolExportsTest, AnExportReadsTheWorldAsItBeganAndHoldsNoOtherCall) {
    // The rename runs on a second thread while this read is still open, and get() waits until it
    // is done. The name is then read again through the first context and must be the old one.
    backend->ReadApart([&](Context& context) {
        const std::string name = Nicknames::Of(context, ann.characterId).name;
        // This would wait for ever if the export held the database's turn.
        std::async(std::launch::async, [&] {
            backend->Operate([&](Context& other) {
                other.db.Run("UPDATE nicknames SET name = 'Renamed' WHERE character = ?", {ann.characterId});
            });
        }).get();
        EXPECT_EQ(Nicknames::Of(context, ann.characterId).name, name);
        // A context from ReadApart can read but rejects writes.
        EXPECT_THROW(context.db.Run("DELETE FROM nicknames"), DatabaseError);
    });
    EXPECT_EQ(Send(POST, "/operator/export", OperatorKey()).status, 200);
    EXPECT_EQ(Send(POST, "/operator/export", "Operator wrong").status, 401);
}

TEST_F(ToolExportsTest, ARestoreRoundTripsThePlayerAndRefusesWhatItCannotPutBack) {
    const JsonObject exported = Export().At("user").AsObject().At(AnnId()).AsObject();
    JsonObject changed = exported;
    // The first restore has to make a real difference, or the second, which puts the exported
    // tables back, would prove nothing.
    changed["item"] = Replace(ITEMS, "\"Count\":5", "\"Count\":9");
    ASSERT_EQ(Restore(AnnId(), changed), 200);
    ASSERT_EQ(Restore(AnnId(), exported), 200);
    EXPECT_EQ(Export().At("user").AsObject().At(AnnId()), JsonValue(exported));

    // Holds a valid change to item beside the broken stat, so a restore that wrote tables one by
    // one before failing would leave Count 9 behind.
    JsonObject damaged = changed;
    damaged["stat"] = "{not json";
    EXPECT_EQ(Restore(AnnId(), damaged), 400);
    EXPECT_EQ(Restore("c999", exported), 404);
    // A name is not an export id, so it is answered like an unknown player.
    EXPECT_EQ(Restore("ann", exported), 404);
    EXPECT_EQ(Restore("c" + std::to_string(100'000'001), exported), 409);
    EXPECT_EQ(Export().At("user").AsObject().At(AnnId()), JsonValue(exported)) << "a refusal changes nothing";
}

}  // namespace
}  // namespace ember::backend
