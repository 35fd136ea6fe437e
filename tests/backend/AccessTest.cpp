/*
 * Drives a running backend over HTTP with requests that a well-behaved game would not send, and
 * checks both the status of the answer and whether the call committed anything to the database.
 * The fixture signs up two players; tables of attempts then run with one player's token, the
 * other's or none, with a matching signature unless the signature itself is being tested. Calls
 * that are to be refused in more than one way are listed without a status, so that one list serves
 * the 401 and the 403 runs. Tests of paces, bounds and expiries move the wall clock forward or
 * write rows straight into the tables. The limits they reach are repeated here as local constants
 * and have to agree with the backend's.
 */
#include "backend/framework/Database.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/Accounts.h"
#include "backend/routes/GuildShared.h"
#include "backend/routes/ShockTroopShared.h"
#include "backend/world/World.h"
#include "core/save/Compresson.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/cloud/account/AccountRequests.h"
#include "sdk/web/VantelSettings.h"
#include "sdk/web/Wire.h"
#include "tests/support/BackendCorpus.h"
#include "tests/support/BackendTest.h"
#include "tests/support/InvitedGame.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// Belongs to character 1, the owner's. Uploads to this path have a larger body limit than ordinary
// calls: 100,000 brackets sent here are answered 400 for their content, while about 65 KiB sent to
// the language call is answered 413 for its size.
constexpr const char* SAVE_PATH = "/character/1/data/common/string";
// A save that the backend accepts: as many values as keys, no empty key, and a count that fits.
// Tests send it where the body must not be the reason for a refusal, and again at the end of a
// test to show that the same call passes once the obstacle is gone. It is 72 characters long, so
// the malformed table's cut at 60 ends inside the name of the last key.
constexpr const char* SOUND_SAVE =
    R"({"saveToken":"t","integratedSaveCount":1,"keys":["etc"],"values":["{}"]})";

// One request and the answer it must get. The tables fill it by position, so the order of the
// members is part of how they read: {403, GET, path} leaves the body and the extra headers empty.
// A new member belongs at the end, or the tables would have to change with it.
struct Attempt {
    // Besides being compared with the answer, 200 tells Expect that the call must have committed a
    // change, and any other value that it must not have.
    int status;
    HttpMethod method;
    std::string path;
    std::string body;
    std::vector<HttpHeaders::Entry> headers;
};

// A request without an expected status, for calls that are refused with 401 without a login and
// with 403 under another player's. Expecting turns a list of these into attempts.
struct Probe {
    HttpMethod method;
    std::string path;
    std::string body;
};

/// Every call of the battle field's flags and of the world battle field, each for character 1.
const std::vector<Probe> FLAG_AND_WORLD_BATTLE_FIELD_CALLS{
    {GET, "/battlefield-flag/1/detail/all"},
    {GET, "/battlefield-flag/1/detail?region=0"},
    {POST, "/battlefield-flag/1/battle/start", R"({"region":0})"},
    {POST, "/battlefield-flag/1/battle/finish",
     R"({"recordUuid":"00ff","currentHpRatio":"0.0000","attackerHpRatio":"100.0000"})"},
    {POST, "/battlefield-flag/1/defense/cancel", "{}"},
    {GET, "/battlefield-flag/1/record?count=30&page=1&region=-1"},
    {POST, "/battlefield-flag/1/defense-order/increase", "{}"},
    {GET, "/world-battlefield/1/season"},
    {GET, "/world-battlefield/1/detail?groupId=1&region=0"},
    {GET, "/world-battlefield/1/detail/all?groupId=-1"},
    {POST, "/world-battlefield/1/battle/start", R"({"worldBattlefieldId":1})"},
    {POST, "/world-battlefield/1/battle/check", R"({"worldBattlefieldId":1})"},
    {POST, "/world-battlefield/1/battle/finish",
     R"({"worldBattlefieldId":1,"score":"10","consumedSeconds":5})"},
    {GET, "/world-battlefield/1/rank?worldBattlefieldIds=%5b1%5d"},
    {GET, "/world-battlefield/1/rank/big-boss/shock-troop?worldBattlefieldIds=%5b1%5d"},
    {GET, "/world-battlefield/1/rank/big-boss/member?worldBattlefieldId=1&shockTroopId=1"},
    {GET, "/world-battlefield/1/record"},
    {POST, "/world-battlefield/1/reward/receive", "{}"},
    {GET, "/world-battlefield/1/season-rank/group/character?start=0&stop=-1&groupId=1"},
    {GET, "/world-battlefield/1/season-rank/group/shock-troop?start=0&stop=-1&groupId=1"},
    {GET, "/world-battlefield/1/season-rank/shock-troop/member?start=0&stop=-1&shockTroopId=1&groupId=1"},
    {GET, "/world-battlefield/1/season-rank/group/server?start=0&stop=-1&groupId=1"},
    {GET,
     "/world-battlefield/1/season-rank/server/"
     "character?start=0&stop=-1&languageDivisionServerId=1&groupId=1"},
    {GET, "/world-battlefield/1/season-rank/group/attacker?start=0&stop=-1&groupId=1"},
    {GET, "/world-battlefield/1/season-rank/group/defender?start=0&stop=-1&groupId=1"},
    {GET, "/world-battlefield-flag/1/detail/all?groupId=1"},
    {GET, "/world-battlefield-flag/1/detail?region=0&groupId=1"},
    {POST, "/world-battlefield-flag/1/battle/start", R"({"groupId":1,"region":0})"},
    {POST, "/world-battlefield-flag/1/battle/finish",
     R"({"recordUuid":"a","currentHpRatio":"0.0000","attackerHpRatio":"1.0000"})"},
    {POST, "/world-battlefield-flag/1/defense/cancel", "{}"},
    {GET, "/world-battlefield-flag/1/record?count=30&page=1&region=-1"},
    {POST, "/world-battlefield-flag/1/defense-order/increase", R"({"groupId":1})"},
};

/// The loadout presets, the labyrinth's gate battles and the calls of a character's own account, for
/// character 1.
const std::vector<Probe> PRESET_LABYRINTH_AND_CHARACTER_CALLS{
    {GET, "/preset/1/"},
    {GET, "/preset/1/content"},
    {GET, "/preset/1/demon"},
    {GET, "/preset/1/transport"},
    {POST, "/preset/1/content", R"({"presetContents":[{"contentId":1,"presetId":1}]})"},
    {POST, "/preset/1/demon/detail", R"({"presetDemonId":1,"soulId":1,"wingId":1,"egoId":1})"},
    {POST, "/preset/1/demon/equip", R"({"presetId":1,"presetDemonId":1})"},
    {POST, "/preset/1/equip", R"({"presetId":1})"},
    {POST, "/preset/1/name", R"({"presetType":0,"presetId":1,"name":"A"})"},
    {POST, "/preset/1/passive/equip", R"({"presetId":1,"equippedPassiveTabIndex":0})"},
    {POST, "/preset/1/skill/equip", R"({"presetId":1,"equippedSkillTabIndex":0})"},
    {POST, "/preset/1/transport/detail", R"({"presetTransportId":1,"carriageId":1,"beastDemonPkId":1})"},
    {POST, "/preset/1/transport/equip", R"({"presetId":1,"presetTransportId":1})"},
    {GET, "/demon-town/1/labyrinth/gate/detail?gateId=1"},
    {GET, "/demon-town/1/labyrinth/gate/battle/defense/list?gateId=1"},
    {GET, "/demon-town/1/labyrinth/gate/battle/record?gateId=1&page=1&count=30"},
    {GET, "/demon-town/1/labyrinth/gate/battle/record/me?page=1&count=30"},
    {GET, "/demon-town/1/labyrinth/rank/defender?start=0&stop=-1"},
    {POST, "/demon-town/1/labyrinth/gate/battle/defense/join", R"({"gateId":1})"},
    {POST, "/demon-town/1/labyrinth/gate/battle/defense/cancel", R"({"gateId":1})"},
    {POST, "/demon-town/1/labyrinth/gate/battle/defense-order/increase", R"({"gateId":1})"},
    {POST, "/demon-town/1/labyrinth/gate/expedition/sub/start", R"({"mainExpeditionUuid":"a","soulId":1})"},
    {POST, "/demon-town/1/labyrinth/gate/expedition/reward/receive", "{}"},
    {POST, "/demon-town/1/labyrinth/subslot/open", "{}"},
    {GET, "/battlefield/1/detail/monster?battlefieldId=1"},
    {GET, "/battlefield/1/rank/big-boss/shock-troop?battlefieldIds=%5b1%5d"},
    {GET, "/battlefield/1/rank/big-boss/member?battlefieldId=1&shockTroopId=1"},
    {POST, "/battlefield/1/battle/check", R"({"battlefieldId":1})"},
    {PUT, "/character/1/data/common", SOUND_SAVE},
    {PUT, "/character/1/data/initialSync", "{}"},
    {GET, "/character/1/data/integrated"},
    {GET, "/character/1/data/common/target/2"},
    {GET, "/character/1/mail/receivable/list"},
    {GET, "/character/1/nickname"},
    {PUT, "/character/1/nickname", R"({"nickname":"Ember"})"},
    {POST, "/character/1/nickname/check", R"({"nickname":"Ember"})"},
    {GET, "/character/1/server/createdTime"},
    {GET, "/character/1/1/ranking/board/Stage"},
    {GET, "/demon-deal/1/"},
    {POST, "/demon-deal/1/partial-apply/", R"({"costAmount":1})"},
    {GET, "/demon-ego/1/"},
    {POST, "/demon-ego/1/apply/", "{}"},
    {POST, "/soul/1/upgrade/", R"({"soulId":1,"level":0})"},
    {POST, "/soul/1/unequip/", R"({"soulId":1})"},
    {POST, "/wing/1/unequip/", R"({"wingId":1})"},
    {POST, "/ego/1/equip/", R"({"egoId":1})"},
    {POST, "/special-appearance/1/upgrade/", R"({"specialAppearanceId":1,"level":0})"},
    {POST, "/fcm/1/register/token", R"({"fcmToken":"t","utcOffsetHour":9,"language":"english"})"},
    {GET, "/zovuri/1/variation"},
    {POST, "/zovuri/1/variation/set", R"({"experimentKey":1,"variation":"A","reason":"x"})"},
};

// Gives all probes the same status and keeps their order. The extra headers of the attempts stay
// empty, since a probe has none to hand over.
std::vector<Attempt> Expecting(int status, const std::vector<Probe>& probes) {
    std::vector<Attempt> attempts;
    for (const Probe& probe : probes) {
        attempts.push_back({status, probe.method, probe.path, probe.body});
    }
    return attempts;
}

/// Sends requests that no sound client would. The owner's character is 1, and the stranger's 2.
class BackendAccessTest : public BackendTest {
protected:
    // The sign-up policy is fixed when the backend starts, before the two players below sign up.
    // It is a parameter so that a derived fixture can run the same helpers against a backend with
    // open sign-ups.
    explicit BackendAccessTest(SignUps signUps = SignUps::Invited) : BackendTest(0, signUps) {}

    // Computes the signature over the exact bytes of the body with the salt of the current
    // settings. A body must therefore be signed in the form in which it is sent: a single added
    // space or key needs a new signature.
    static std::string Sign(const std::string& body) {
        return Wire::Signature(body, VantelSettings::Get().Salt());
    }

    /// Expects the status, and that only a success changes the database.
    void Expect(const Attempt& attempt, const std::string& token, const std::string& signature) {
        // Names the attempt in a failure's message, since a whole table runs through this one
        // place. The body is cut to 100 characters because some attempts carry bodies of 17 or 33
        // MiB, which would bury the log.
        SCOPED_TRACE(attempt.path + " " + attempt.body.substr(0, 100));
        // The request is put together by hand, not through the game's own client code, so that a
        // token, a signature or a body can be missing or wrong independently of the others.
        HttpRequest request{
            .method = attempt.method, .url = backend->BaseUrl() + attempt.path, .body = attempt.body};
        request.headers.Add(Wire::HEADER_CONTENT_TYPE_KEY, Wire::HEADER_CONTENT_TYPE_VALUE);
        // An empty token leaves the header out altogether, which is a different case from a header
        // with a wrong token. Sign-up and login attempts also rely on this, as they come before
        // there is a token.
        if (!token.empty()) {
            request.headers.Add(Wire::HEADER_AUTHORIZATION_KEY, Wire::BEARER_PREFIX + token);
        }
        // An empty signature likewise means no header, so that a test can tell a missing signature
        // from a wrong one.
        if (!signature.empty()) {
            request.headers.Add(Wire::HEADER_HMAC_KEY, signature);
        }
        // Headers that a single attempt needs, such as an installation id, a transfer encoding or
        // a content encoding. They are not covered by the signature, which is taken over the body
        // alone.
        for (const HttpHeaders::Entry& header : attempt.headers) {
            request.headers.Add(header.name, header.value);
        }

        // Has to be read before the request is sent, as the check below compares the two readings.
        // Whatever is committed between them counts, not just what the call itself was meant to
        // write.
        const int versionBefore = DataVersion();
        EXPECT_EQ(Await(Http::Send(request)).status, attempt.status);
        // Both directions matter. A refused call that commits something fails here even though its
        // status is right, and so does a 200 that commits nothing. A call that succeeds without
        // writing therefore cannot go through Expect with 200; Read is for those.
        EXPECT_EQ(DataVersion() != versionBefore, attempt.status == 200);
    }

    /// For a call that changes nothing when it succeeds.
    HttpResponse Read(const std::string& path, const std::string& token) {
        // Sends no signature, and leaves the data version alone, because a successful read would
        // fail the check in Expect that a 200 has changed something.
        HttpRequest request{.method = GET, .url = backend->BaseUrl() + path};
        request.headers.Add(Wire::HEADER_AUTHORIZATION_KEY, Wire::BEARER_PREFIX + token);
        return Await(Http::Send(request));
    }

    int StatusOfRead(const std::string& path, const std::string& token) { return Read(path, token).status; }

    // Signs each body correctly, so a refusal in a table comes from the token, the path, the
    // headers or the content and not from the signature. The attempts run one after another
    // against the same backend, so a table is also a sequence: anything an accepted attempt
    // changed would be there for the next.
    void ExpectAll(const std::string& token, const std::vector<Attempt>& attempts) {
        for (const Attempt& attempt : attempts) {
            Expect(attempt, token, Sign(attempt.body));
        }
    }

    // Members are initialised in the order of their declaration, after the base fixture. The owner
    // therefore signs up first and gets character 1, and the stranger gets 2. The paths in the
    // tables have these numbers written into them, so swapping the two lines or signing up
    // somebody earlier would turn the meaning of the tables round. It also leaves the stranger as
    // the player who signed up last, which the test of linked providers builds on.
    const TestPlayer owner = SignUp("owner");
    const TestPlayer stranger = SignUp("stranger");

private:
    /// Moves whenever another connection commits a change.
    int DataVersion() { return onlooker.One("PRAGMA data_version").Int("data_version"); }

    // A second connection to the backend's own file, held open for the whole test. SQLite's
    // data_version can be compared only between readings on the same connection, and it does not
    // move for changes made through that connection. So this one must not be reopened between two
    // readings, and must not be used for writing.
    Database onlooker{DataFolder::PathOf("backend.db")};
};

// Tries three wrong signatures: none at all, the valid signature of a different body, and the
// signature of the right body made with another salt. The second shows that a signature cannot be
// carried over from one call to another.
TEST_F(BackendAccessTest, ASignedCallNeedsTheSignatureOfItsOwnBody) {
    for (const std::string& wrong :
         {std::string(), Sign("{}"), Wire::Signature(SOUND_SAVE, "0123456789abcdef")}) {
        // One call has a valid login and the other needs none, so the signature is asked for
        // whether or not there is a token.
        Expect({401, PUT, SAVE_PATH, SOUND_SAVE}, owner.accessToken, wrong);
        Expect({401, POST, "/user", R"({"version":"1"})"}, "", wrong);
    }
    // The same call with the right signature passes, which shows that the refusals above were due
    // to the signature and to nothing else in the request.
    Expect({200, PUT, SAVE_PATH, SOUND_SAVE}, owner.accessToken, Sign(SOUND_SAVE));
}

// Runs the calls with no token, with an invented one, and with the owner's real token plus one
// character. The last would pass if just the beginning of a token were compared. The login also
// has to be checked before the body is: an empty list of bulk promotions is a 400 for the owner in
// the table of malformed requests, but a 401 here.
TEST_F(BackendAccessTest, ACallNeedsTheTokenOfALogin) {
    for (const std::string& token : {std::string(), std::string("forged"), owner.accessToken + "0"}) {
        const std::vector<Attempt> attempts{
            {401, PUT, SAVE_PATH, SOUND_SAVE},
            {401, GET, "/character/1/data/common"},
            {401, GET, "/character/list"},
            {401, GET, "/wing/1/"},
            {401, GET, "/soul/1/"},
            {401, POST, "/ego/1/upgrade/", R"({"egoId":1,"level":0})"},
            {401, POST, "/carriage/1/unequip/", R"({"carriageId":1})"},
            {401, POST, "/demon-wing/1/partial-apply/", R"({"costAmount":1})"},
            {401, GET, "/orb/1/"},
            {401, PUT, "/orb/1/lock-state/", R"({"orbPkId":1})"},
            {401, POST, "/currency/1/use/orb-scroll/", R"({"key":20208,"orbPkId":1})"},
            {401, POST, "/currency/1/open/box/", R"({"key":20233,"amount":1,"pickUpIndex":0})"},
            {401, POST, "/currency/1/grant", R"({"source":1,"id":35000})"},
            {401, POST, "/currency/1/purchase/open", R"({"source":2,"id":2010})"},
            {401, POST, "/currency/1/consume/redgem", R"({"key":102,"amount":1,"spendId":"a"})"},
            {401, POST, "/currency/1/consume/return", R"({"spendId":"a"})"},
            {401, GET, "/bag/1/"},
            {401, POST, "/hidden-temple/1/register/",
             R"({"altarId":0,"altarLevelDataIndex":0,"orbPkIds":[]})"},
            {401, GET, "/alchemy/1/"},
            {401, POST, "/user-report/1", R"({"reportedCharacterId":2,"reportContent":1,"memo":"x"})"},
            {401, GET, "/beast-demon/1/"},
            {401, POST, "/beast-demon/1/summon", R"({"summonType":1,"count":1})"},
            {401, POST, "/beast-demon/1/promote/grade/bulk", R"({"bulkPromoteMaterials":[]})"},
            {401, GET, "/chat/1/stream"},
            {401, POST, "/operator/export", "{}"},
            {401, PUT, "/operator/player/c1/save", R"({"tables":{}})"},
            {401, POST, "/chat/1/get/previousList/", R"({"length":10})"},
            {401, POST, "/soul/1/dungeon/clear/v2/", R"({"playCount":[1,0,0],"dungeonId":0})"},
            {401, GET, "/ego/1/dungeon/"},
            {401, POST, "/ego/1/dungeon/receive/reward/v2/", R"({"rewardCount":[1,0]})"},
            {401, GET, "/mission-pass/1"},
            {401, GET, "/season-pass/1/"},
            {401, GET, "/shock-troop/1/"},
            {401, GET, "/shock-troop/1/search?shockTroopName=&start=0&length=10"},
            {401, POST, "/shock-troop/1/create/",
             R"({"shockTroopName":"Ashguard","markIds":[0,0,0],"colorIds":[0,0,0]})"},
            {401, POST, "/shock-troop/1/join/try", R"({"shockTroopId":1})"},
            {401, POST, "/shock-troop/1/leave/", R"({"shockTroopId":1})"},
            {401, GET, "/shock-troop-storage/1/"},
            {401, POST, "/shock-troop-storage/1/distribute/", R"({"storageId":1,"toDistribute":[]})"},
            {401, POST, "/shock-troop-storage/1/combine/", "{}"},
            {401, GET, "/summon-event/1"},
            {401, POST, "/summon-event/1/summon", R"({"eventId":1,"count":1})"},
            {401, GET, "/summon-event/1/purchase?eventId=1"},
            {401, POST, "/summon-event/1/purchase", R"({"productId":1,"count":1})"},
            {401, GET, "/summon-event/1/attendance?eventId=1"},
            {401, POST, "/summon-event/1/attendance", R"({"eventId":1})"},
            {401, GET, "/summon-event/1/mission?eventId=1"},
            {401, POST, "/summon-event/1/mission/reward", R"({"missionIds":[0]})"},
            {401, GET, "/summon-event/1/rank?eventId=1&start=0&stop=99"},
            {401, GET, "/summon-event/1/dungeon?eventId=1"},
            {401, GET, "/summon-event/1/dungeon-rank?eventId=1&start=0&stop=0"},
            {401, POST, "/summon-event/1/dungeon-clear", R"({"eventId":1,"score":"10","type":0})"},
            {401, GET, "/fishing-event/1/event-status/"},
            {401, POST, "/fishing-event/1/fishing/", R"({"fishingType":0})"},
            {401, GET, "/fishing-event/1/fishing-pass/"},
            {401, POST, "/fishing-event/1/fishing-pass/purchase/", R"({"fishingPassType":0})"},
            {401, POST, "/fishing-event/1/receive/reward/quest/", R"({"questId":-1})"},
            {401, GET, "/fishing-event/1/rank/character/?start=0&stop=-1"},
            {401, GET, "/fishing-event/1/rank/shock-troop/member/?start=0&stop=-1&shockTroopId=1"},
            {401, POST, "/fishing-event/1/product/purchase/", R"({"productId":1,"count":1})"},
            {401, GET, "/commerce/1/object/me/"},
            {401, POST, "/commerce/1/object/purchase/", R"({"exchangeUuid":"a"})"},
            {401, POST, "/special-mission/1/start", "{}"},
            {401, GET, "/special-mission/1"},
            {401, GET, "/blessing-event/1/"},
            {401, POST, "/blessing-event/1/start", "{}"},
            {401, GET, "/vip/1"},
            {401, POST, "/vip/1/purchase", "{}"},
            {401, POST, "/vip/1/receive/daily-reward", "{}"},
            {401, GET, "/timedeal/1/purchasable"},
            {401, POST, "/timedeal/1/purchase/shop", R"({"productId":1,"count":1})"},
            {401, POST, "/starter-package/1/purchase", R"({"productId":1,"count":1})"},
            {401, GET, "/ranking-event/1/playable/list?start=0&length=4"},
            {401, POST, "/ranking-event/1/clear/mission",
             R"({"missionType":1,"processAmount":1,"totalProcessAmount":1})"},
            {401, GET, "/ranking-event/1/rank/mission?eventId=0&start=0&stop=100"},
            {401, GET, "/ranking-event/1/status/mission?eventId=0"},
            {401, POST, "/ranking-event/1/reward/mission", R"({"eventId":1,"missionIndex":-1})"},
            {401, GET, "/ranking-event/1/purchase/redgem"},
            {401, POST, "/ranking-event/1/purchase/shop/redgem", R"({"productId":1,"count":1})"},
            {401, GET, "/covenant/1/"},
            {401, GET, "/covenant/1/search?keyword=&page=0&count=5&isFreeCovenant=0"},
            {401, POST, "/covenant/1/contract/", R"({"targetCharacterId":2,"targetPosition":0})"},
            {401, POST, "/covenant/1/battle/start/",
             R"({"targetCharacterId":2,"opponentCharacterId":2,"battleType":0,"chatType":-1})"},
            {401, POST, "/covenant/1/battle/finish/", R"({"battleId":1,"isWin":true})"},
            {401, POST, "/covenant/1/fire/", R"({"targetCharacterId":2})"},
            {401, POST, "/covenant/1/receive/reward/", "{}"},
            {401, GET,
             "/covenant/1/detail/battle-opponent?targetCharacterId=2&helpCharacterId=-1&chatType=-1"},
            {401, GET, "/covenant/1/battle/records/"},
            {401, POST, "/covenant/1/purchase/shop", R"({"guildId":0,"productId":1,"count":1})"},
            {401, POST, "/covenant/1/battle/request-help", R"({"opponentCharacterId":2,"chatType":11})"},
            {401, GET, "/covenant/1/battle/request-help/check?opponentCharacterId=2"},
            {401, GET, "/lucky-pig/1"},
            {401, POST, "/lucky-pig/1/coin/obtain", "{}"},
            {401, POST, "/lucky-pig/1/coin/use", "{}"},
            {401, POST, "/beast-demon-event/1/start", "{}"},
            {401, GET, "/beast-demon-event/1/event-status"},
            {401, GET, "/beast-demon-event/1/daily-quest"},
            {401, GET, "/beast-demon-event/1/summon-pass"},
            {401, GET, "/beast-demon-event/1/product"},
            {401, POST, "/beast-demon-event/1/clear/quest", R"({"questType":8,"processAmount":1})"},
            {401, POST, "/beast-demon-event/1/receive/reward/quest", R"({"questId":-1})"},
            {401, POST, "/beast-demon-event/1/receive/reward/summon-pass", R"({"summonPassDataId":-1})"},
            {401, POST, "/beast-demon-event/1/product/purchase", R"({"productId":0,"count":1})"},
            {401, GET, "/accumulate-consume-event/1/"},
            {401, POST, "/accumulate-consume-event/1/receive/reward/", R"({"eventId":0,"missionId":1})"},
            {401, GET, "/accumulate-amount-event/1/"},
            {401, POST, "/accumulate-amount-event/1/receive/reward/", R"({"eventId":0,"missionId":1})"},
            {401, POST, "/app-tracking-approval/1", "{}"},
            {401, POST, "/app-tracking-approval/1/update", R"({"approval":true})"},
            {401, POST, "/auth/provider/unlink", R"({"providerKey":"Gmail"})"},
            {401, POST, "/user/sync-device", R"({"instanceId":"a","gaid":"","asid":"","idfa":"","idfv":""})"},
        };
        ExpectAll(token, attempts);
        // The shared lists are run again with 403 under the stranger's token. A call added to them
        // must therefore belong to character 1 and need a login; one that is open to everybody, or
        // that carries no character in its path, would fail in one of the two runs.
        ExpectAll(token, Expecting(401, FLAG_AND_WORLD_BATTLE_FIELD_CALLS));
        ExpectAll(token, Expecting(401, PRESET_LABYRINTH_AND_CHARACTER_CALLS));
    }
}

// Steps the clock to either side of a month and shows that the time is counted from the last use
// of the login, not from when it was made.
TEST_F(BackendAccessTest, ALoginRunsOutOnlyAfterAMonthUnused) {
    WallClock().Advance(TimeSpan::FromDays(29));
    Expect({200, PUT, SAVE_PATH, SOUND_SAVE}, owner.accessToken, Sign(SOUND_SAVE));
    // By now 58 days have passed since the sign-up. The read below can succeed only because the
    // upload on day 29 renewed the login; counted from the sign-up, it would have run out.
    WallClock().Advance(TimeSpan::FromDays(29));
    EXPECT_EQ(StatusOfRead("/character/1/data/common", owner.accessToken), 200);

    // This time 31 days go by without a call, and the token is refused. What ends is the login and
    // not the account: the stranger, who has been idle since the start, logs in again and finds
    // character 2 as before.
    WallClock().Advance(TimeSpan::FromDays(31));
    EXPECT_EQ(StatusOfRead("/character/1/data/common", owner.accessToken), 401);
    EXPECT_EQ(StatusOfRead("/character/2/data/common", LogIn("stranger").accessToken), 200);
}

// The stranger is properly logged in, so the answer is 403 and not 401: the backend knows who is
// asking and refuses because of what is asked for. Character 99, which nobody has made, is
// answered just like character 1, so the status does not tell which characters exist. The
// operator's routes refuse a player's token too, and the admin path is a 404 because there is no
// such route.
TEST_F(BackendAccessTest, AnotherPlayersTokenOpensNothing) {
    // Ownership has to be checked before anything the body names is looked up. Many bodies refer
    // to records that do not exist here, such as a battle with the uuid "a", and would get a
    // different answer if the content were examined first. When a route that takes a character id
    // is added to the backend, its calls belong in this table and in that of the missing logins.
    const std::vector<Attempt> attempts{
        {403, PUT, SAVE_PATH, SOUND_SAVE},
        {403, POST, "/operator/export", "{}"},
        {403, PUT, "/operator/player/c1/save", R"({"tables":{}})"},
        {403, GET, "/character/1/data/common"},
        {403, GET, "/character/99/data/common"},
        {403, GET, "/integrated/1"},
        {403, GET, "/user/ban/check?userId=1"},
        {404, GET, "/admin/character/data/common/1"},
        {403, GET, "/wing/1/"},
        {403, POST, "/wing/1/equip/", R"({"wingId":1})"},
        {403, GET, "/carriage/1/"},
        {403, POST, "/carriage/1/equip/", R"({"carriageId":1})"},
        {403, GET, "/special-appearance/1/"},
        {403, GET, "/soul/1/"},
        {403, POST, "/demon-deal/1/apply/", "{}"},
        {403, GET, "/ego/1/"},
        {403, POST, "/ego/1/unequip/", R"({"egoId":1})"},
        {403, GET, "/demon-wing/1/"},
        {403, POST, "/demon-wing/1/apply/", "{}"},
        {403, POST, "/character-look/1/demon/", R"({"soulId":-2,"wingId":-2,"egoId":-2})"},
        {403, GET, "/orb/1/"},
        {403, POST, "/orb/1/enchant/", R"({"orbPkIds":[1]})"},
        {403, PUT, "/orb/1/equip/",
         R"({"orbPkId":1,"equippedObjectType":1,"equippedObjectId":1,"equippedPositionIndex":0})"},
        {403, PUT, "/orb/1/unequip/", R"({"orbPkId":1})"},
        {403, PUT, "/orb/1/lock-state/", R"({"orbPkId":1})"},
        {403, POST, "/orb/1/decompose/", R"({"orbPkId":1})"},
        {403, PUT, "/orb/1/crafting/", R"({"orbPkIds":[1]})"},
        {403, POST, "/currency/1/use/orb-scroll/", R"({"key":20208,"orbPkId":1})"},
        {403, POST, "/currency/1/open/box/", R"({"key":20233,"amount":1,"pickUpIndex":0})"},
        {403, POST, "/currency/1/grant", R"({"source":1,"id":35000})"},
        {403, POST, "/currency/1/purchase/open", R"({"source":2,"id":2010})"},
        {403, POST, "/currency/1/consume/redgem", R"({"key":102,"amount":1,"spendId":"a"})"},
        {403, POST, "/currency/1/consume/return", R"({"spendId":"a"})"},
        {403, GET, "/bag/1/"},
        {403, GET, "/invitation/1"},
        {403, POST, "/invitation/1/link/invite-code", R"({"inviteCode":"EMBER000002"})"},
        {403, POST, "/invitation/1/receive/reward", "{}"},
        {403, POST, "/bag/1/expand/", R"({"upgradeCount":1})"},
        {403, GET, "/hidden-temple/1/"},
        {403, POST, "/hidden-temple/1/register/", R"({"altarId":0,"altarLevelDataIndex":0,"orbPkIds":[]})"},
        {403, GET, "/alchemy/1/"},
        {403, POST, "/alchemy/1/craft/", R"({"alchemyId":0,"quantity":1,"orbPkIds":[],"carriageIds":[]})"},
        {403, GET, "/beast-demon/1/"},
        {403, POST, "/beast-demon/1/upgrade/", R"({"beastDemonId":0,"level":0})"},
        {403, POST, "/beast-demon/1/equip/", R"({"beastDemonPkId":1})"},
        {403, POST, "/beast-demon/1/unequip/", R"({"beastDemonPkId":1})"},
        {403, GET, "/beast-demon/1/collection"},
        {403, POST, "/beast-demon/1/collection/enroll", R"({"collectionId":0})"},
        {403, POST, "/beast-demon/1/summon", R"({"summonType":1,"count":1})"},
        {403, POST, "/beast-demon/1/promote/grade", R"({"promoteDataId":0,"materialPkIdList":[[1],[2]]})"},
        {403, POST, "/beast-demon/1/promote/grade/bulk",
         R"({"bulkPromoteMaterials":[{"promoteDataId":0,"materialPkIdList":[[1],[2]]}]})"},
        {403, POST, "/beast-demon/1/promote/star-grade",
         R"({"promoteDataId":0,"materialPkIdList":[[1],[2]]})"},
        {403, POST, "/beast-demon/1/replace/", R"({"beastDemonPkId":1})"},
        {403, POST, "/beast-demon/1/ability/awakening",
         R"({"beastDemonPkId":1,"isExtraSlot":false,"slotNumber":0})"},
        {403, POST, "/beast-demon/1/ability/replace",
         R"({"beastDemonPkId":1,"isExtraSlot":false,"slotNumber":0})"},
        {403, POST, "/beast-demon/1/craft/piece", R"({"beastDemonId":0,"craftAmount":1})"},
        {403, POST, "/beast-demon/1/bag/expand/", R"({"upgradeCount":1})"},
        {403, GET, "/arena/1/season/"},
        {403, POST, "/arena/1/battle-start", R"({"targetCharacterId":2,"currencyKey":-1})"},
        {403, POST, "/arena/1/battle-end", R"({"targetCharacterId":2,"winnerCharacterId":1})"},
        {403, GET, "/arena/1/match-record?count=30&page=1"},
        {403, GET, "/arena/1/ranking?start=0&stop=-1"},
        {403, POST, "/arena/1/join-request", "{}"},
        {403, POST, "/arena/1/reward/receive", "{}"},
        {403, GET, "/server-arena/1/ranking/?start=0&stop=9"},
        {403, GET, "/server-arena/1/recommend"},
        {403, POST, "/server-arena/1/recommend/refresh", R"({"refreshType":0})"},
        {403, POST, "/server-arena/1/battle/start", R"({"targetCharacterId":2,"battleType":0})"},
        {403, POST, "/server-arena/1/battle/finish", R"({"recordUuid":"a","winnerCharacterId":1})"},
        {403, POST, "/server-arena/1/receive/reward", "{}"},
        {403, POST, "/server-arena/1/obtain/ticket", R"({"obtainType":0,"count":1})"},
        {403, GET, "/server-arena/1/battle/record?count=30&page=1"},
        {403, GET, "/demon-town/1/labyrinth/gate/all"},
        {403, GET, "/demon-town/1/labyrinth/soul?soulId=-1"},
        {403, POST, "/demon-town/1/labyrinth/gate/expedition/start",
         R"({"gateId":1,"soulId":1,"slotNumber":0})"},
        {403, POST, "/demon-town/1/labyrinth/gate/expedition/finish", R"({"expeditionUuid":"a"})"},
        {403, POST, "/demon-town/1/labyrinth/season/reward/receive", "{}"},
        {403, POST, "/demon-town/1/labyrinth/gate/battle/start", R"({"gateId":1})"},
        {403, POST, "/demon-town/1/labyrinth/gate/battle/finish",
         R"({"recordUuid":"a","currentHpRatio":"0.0000","attackerHpRatio":"1.0000"})"},
        {403, POST, "/demon-town/1/labyrinth/gate/resurrection-elixir/use",
         R"({"useAmount":1,"targetType":0})"},
        {403, GET, "/demon-town/1/labyrinth/rank/coin?start=0&stop=-1"},
        {403, GET, "/battlefield/1"},
        {403, GET, "/battlefield/1/detail/all"},
        {403, POST, "/battlefield/1/battle/start", R"({"battlefieldId":1})"},
        {403, POST, "/battlefield/1/battle/finish",
         R"({"battlefieldId":1,"score":"10","consumedSeconds":5})"},
        {403, GET, "/battlefield/1/rank?battlefieldIds=%5b1%5d"},
        {403, GET, "/battlefield/1/record"},
        {403, GET, "/battle-pass/1"},
        {403, POST, "/battle-pass/1/purchase", R"({"battlePassId":0})"},
        {403, GET, "/demon-town/1/invade/target?searchType=0&page=1&count=5&invalidateCache=0"},
        {403, GET, "/demon-town/1/invade/success?invadeUuids=%5b%22a%22%5d"},
        {403, GET, "/demon-town/1/invade/target/detail?targetCharacterId=2"},
        {403, GET, "/demon-town/1/invade/being-invaded?targetCharacterId=1"},
        {403, GET, "/demon-town/1/invade/history?page=1&count=30"},
        {403, GET, "/demon-town/1/invade/battle-record?page=1&count=30"},
        {403, POST, "/demon-town/1/invade/start",
         R"({"searchType":0,"targetCharacterId":2,"currencyKey":20200})"},
        {403, POST, "/demon-town/1/invade/defense/start", R"({"invadeUuid":"a"})"},
        {403, POST, "/demon-town/1/invade/defense/finish",
         R"({"invadeUuid":"a","invaderHpRatio":"0.0000","defenderHpRatio":"1.0000"})"},
        {403, POST, "/demon-town/1/invade/defense/help", R"({"invadeUuid":"a","chatType":12})"},
        {403, POST, "/demon-town/1/invade/auto-defense/start", R"({"invadeUuid":"a"})"},
        {403, POST, "/demon-town/1/invade/auto-defense/finish",
         R"({"invadeUuid":"a","invaderHpRatio":"0.0000","defenderHpRatio":"1.0000"})"},
        {403, GET, "/content-shop/1/product?shopType=0"},
        {403, POST, "/content-shop/1/product/purchase", R"({"shopType":0,"productId":1,"count":1})"},
        {403, POST, "/user-report/1", R"({"reportedCharacterId":2,"reportContent":1,"memo":"x"})"},
        {403, GET, "/final-tower/1/global-ranking?start=0&stop=49"},
        {403, PUT, "/final-tower/1/global-ranking", R"({"floor":1})"},
        {403, GET, "/shock-troop/1/"},
        {403, POST, "/shock-troop/1/create/",
         R"({"shockTroopName":"Ashguard","markIds":[0,0,0],"colorIds":[0,0,0]})"},
        {403, POST, "/shock-troop/1/join/try", R"({"shockTroopId":1})"},
        {403, PATCH, "/shock-troop/1/modify/position",
         R"({"shockTroopId":1,"targetCharacterId":2,"targetPosition":4})"},
        {403, GET, "/shock-troop/1/search?shockTroopName=&start=0&length=10"},
        {403, PATCH, "/shock-troop/1/modify/Info/", R"({"shockTroopId":1,"joinType":0,"notice":""})"},
        {403, PATCH, "/shock-troop/1/modify/mark/",
         R"({"shockTroopId":1,"markIds":[0,0,0],"colorIds":[0,0,0]})"},
        {403, PATCH, "/shock-troop/1/modify/name/", R"({"shockTroopId":1,"shockTroopName":"Ashguard"})"},
        {403, POST, "/shock-troop/1/join/cancel", R"({"shockTroopId":1})"},
        {403, POST, "/shock-troop/1/kick/", R"({"shockTroopId":1,"targetCharacterId":2})"},
        {403, GET, "/shock-troop/1/join/request?shockTroopId=1&start=0&length=50"},
        {403, POST, "/shock-troop/1/join/confirm", R"({"shockTroopId":1,"targetCharacterIds":[2]})"},
        {403, POST, "/shock-troop/1/join/reject", R"({"shockTroopId":1,"targetCharacterIds":[2]})"},
        {403, POST, "/shock-troop/1/leave/", R"({"shockTroopId":1})"},
        {403, POST, "/shock-troop/1/delete/", R"({"shockTroopId":1})"},
        {403, POST, "/shock-troop/1/modify/defense-order", R"({"characterIds":[1]})"},
        {403, GET,
         "/commerce/1/object/list?objectTypes=%5b%5d&orbTypes=%5b%5d&rarities=%5b%5d&enchantLevels=%5b%5d"
         "&priceOrder=ASC&page=1&count=10&enchantableCounts=%5b%5d&orbSetIds=%5b%5d&currencyKeys=%5b%5d"},
        {403, GET, "/commerce/1/currency/information?currencyKeys=%5b20203%5d"},
        {403, POST, "/commerce/1/object/purchase/", R"({"exchangeUuid":"a"})"},
        {403, POST, "/commerce/1/object/registration/",
         R"({"objectType":1,"objectKey":20203,"price":10,"amount":1,"secretFlag":0,"password":""})"},
        {403, GET, "/commerce/1/object/me/"},
        {403, POST, "/commerce/1/object/registration-cancel/", R"({"exchangeUuid":"a"})"},
        {403, POST, "/commerce/1/object/settlement/", R"({"exchangeUuids":["a"]})"},
        {403, GET, "/commerce/1/object/record/me"},
        {403, GET,
         "/commerce/1/object/price-information?objectType=1&orbId=-1&setEffectId=-1&currencyKey=20203"},
        {403, POST, "/commerce/1/validate/password/", R"({"exchangeUuid":"a","password":"123456"})"},
        {403, GET, "/commerce/1/search/string-id?stringId=AB"},
        {403, GET, "/shock-troop-storage/1/"},
        {403, POST, "/shock-troop-storage/1/distribute/", R"({"storageId":1,"toDistribute":[]})"},
        {403, GET, "/shock-troop-storage/1/distribution-record"},
        {403, POST, "/shock-troop-storage/1/combine/", "{}"},
        {403, GET, "/demon-town/1/"},
        {403, POST, "/demon-town/1/building/upgrade", R"({"buildingId":1})"},
        {403, POST, "/demon-town/1/building/upgrade/acceleration", R"({"buildingId":1,"useAmount":1})"},
        {403, GET, "/demon-town/1/currency/production?currencyKeys=%5b20200%5d"},
        {403, GET, "/demon-town/1/building/mine"},
        {403, POST, "/demon-town/1/building/mining", R"({"row":0,"col":0})"},
        {403, POST, "/demon-town/1/building/charging/start", R"({"type":1})"},
        {403, POST, "/demon-town/1/building/charging/finish", R"({"type":0})"},
        {403, POST, "/demon-town/1/building/auto-mining", R"({"type":0})"},
        {403, GET, "/demon-town/1/building/laboratory"},
        {403, POST, "/demon-town/1/building/laboratory/research", R"({"nodeId":1})"},
        {403, POST, "/demon-town/1/building/laboratory/research/acceleration",
         R"({"nodeId":1,"useAmount":0,"type":0})"},
        {403, GET, "/demon-town/1/magic-lab/golem"},
        {403, POST, "/demon-town/1/magic-lab/golem/input/material", R"({"inputAmount":1})"},
        {403, POST, "/demon-town/1/magic-lab/golem/upgrade"},
        {403, POST, "/demon-town/1/magic-lab/golem/promote"},
        {403, GET, "/chat/1/stream"},
        {403, POST, "/chat/1/get/previousList/", R"({"length":10})"},
        {403, POST, "/chat/1/send/", R"({"chatType":0,"message":"{}"})"},
        {403, POST, "/soul/1/dungeon/clear/", R"({"playType":0,"dungeonId":0})"},
        {403, POST, "/soul/1/dungeon/clear/v2/", R"({"playCount":[1,0,0],"dungeonId":0})"},
        {403, GET, "/ego/1/dungeon/"},
        {403, POST, "/guild/1/playRaid/",
         R"({"guildId":1,"bossLevel":0,"damagePercent":"1.0","bossType":0,"score":"1.0"})"},
        {403, GET, "/guild/1/raidReward?guildId=1"},
        {403, POST, "/guild/1/raidReward/receive/", R"({"guildId":1,"rewardId":101})"},
        {403, GET, "/guild/1/rank/raid?guildId=1&bossType=0&start=0&stop=9"},
        {403, GET, "/guild/1/rank/exp?start=0&stop=9"},
        {403, POST, "/guild/1/donate/", R"({"guildId":1,"targetDonationId":1})"},
        {403, POST, "/guild/1/donate/v2", R"({"costType":1,"costId":0,"isBatch":0})"},
        {403, POST, "/guild/1/purchase/shop", R"({"guildId":1,"productId":17010,"count":1})"},
        {403, POST, "/ego/1/dungeon/clear/", R"({"level":1})"},
        {403, POST, "/ego/1/dungeon/receive/reward/", R"({"rewardType":0})"},
        {403, POST, "/ego/1/dungeon/receive/reward/v2/", R"({"rewardCount":[1,0]})"},
        {403, GET, "/ego/1/dungeon/ranking/"},
        {403, GET, "/guild/1/"},
        {403, POST, "/guild/1/search/", R"({"guildName":"","start":0,"length":10})"},
        {403, POST, "/guild/1/create/", R"({"guildName":"Ashfall","markIds":[0,0,0],"colorIds":[0,0,0]})"},
        {403, PATCH, "/guild/1/modifyInfo/", R"({"guildId":1,"joinType":0,"notice":""})"},
        {403, PATCH, "/guild/1/change/mark/", R"({"guildId":1,"markIds":[0,0,0],"colorIds":[0,0,0]})"},
        {403, PATCH, "/guild/1/change/guildName/", R"({"guildId":1,"guildName":"Ashfall"})"},
        {403, POST, "/guild/1/join/try", R"({"guildId":1})"},
        {403, POST, "/guild/1/join/cancel", R"({"guildId":1})"},
        {403, PATCH, "/guild/1/change/position", R"({"guildId":1,"targetCharacterId":2,"targetPosition":4})"},
        {403, POST, "/guild/1/kickOut/", R"({"guildId":1,"targetCharacterId":2})"},
        {403, GET, "/guild/1/join/request?guildId=1&start=0&length=50"},
        {403, PATCH, "/guild/1/join/confirm", R"({"guildId":1,"targetCharacterIds":[2]})"},
        {403, PATCH, "/guild/1/join/reject", R"({"guildId":1,"targetCharacterIds":[2]})"},
        {403, POST, "/guild/1/leave/", R"({"guildId":1})"},
        {403, POST, "/guild/1/delete/", R"({"guildId":1})"},
        {403, GET, "/mission-pass/1"},
        {403, POST, "/mission-pass/1/clear/mission",
         R"({"missionType":2,"processAmount":1,"totalProcessAmount":1})"},
        {403, POST, "/mission-pass/1/receive/mission/reward", R"({"missionPassId":1,"missionId":1})"},
        {403, POST, "/mission-pass/1/receive/level/reward", R"({"missionPassId":1})"},
        {403, POST, "/mission-pass/1/receive/bonus/reward", R"({"missionPassId":1})"},
        {403, POST, "/mission-pass/1/purchase", R"({"missionPassId":1})"},
        {403, GET, "/season-pass/1/"},
        {403, POST, "/season-pass/1/purchase", R"({"seasonPassId":1})"},
        {403, POST, "/season-pass/1/receive/daily-reward", "{}"},
        {403, GET, "/ranking-event/1/playable/list?start=0&length=4"},
        {403, POST, "/ranking-event/1/clear/mission",
         R"({"missionType":1,"processAmount":1,"totalProcessAmount":1})"},
        {403, GET, "/ranking-event/1/rank/mission?eventId=1&start=0&stop=9"},
        {403, GET, "/ranking-event/1/status/mission?eventId=1"},
        {403, POST, "/ranking-event/1/reward/mission", R"({"eventId":1,"missionIndex":-1})"},
        {403, GET, "/ranking-event/1/purchase"},
        {403, GET, "/ranking-event/1/purchase/redgem"},
        {403, POST, "/ranking-event/1/purchase/shop", R"({"productId":1,"count":1})"},
        {403, POST, "/ranking-event/1/purchase/shop/redgem", R"({"productId":1,"count":1})"},
        {403, GET, "/summon-event/1"},
        {403, GET, "/summon-event/1/attendance?eventId=1"},
        {403, POST, "/summon-event/1/attendance", R"({"eventId":1})"},
        {403, GET, "/summon-event/1/mission?eventId=1"},
        {403, POST, "/summon-event/1/mission/reward", R"({"missionIds":[0]})"},
        {403, POST, "/summon-event/1/summon", R"({"eventId":1,"count":1})"},
        {403, GET, "/summon-event/1/purchase?eventId=1"},
        {403, POST, "/summon-event/1/purchase", R"({"productId":1,"count":1})"},
        {403, GET, "/summon-event/1/rank?eventId=1&start=0&stop=99"},
        {403, GET, "/summon-event/1/dungeon?eventId=1"},
        {403, GET, "/summon-event/1/dungeon-rank?eventId=1&start=0&stop=0"},
        {403, POST, "/summon-event/1/dungeon-clear", R"({"eventId":1,"score":"10","type":0})"},
        {403, GET, "/fishing-event/1/event-status/"},
        {403, POST, "/fishing-event/1/fishing/", R"({"fishingType":0})"},
        {403, GET, "/fishing-event/1/quest/"},
        {403, POST, "/fishing-event/1/receive/reward/quest/", R"({"questId":1})"},
        {403, GET, "/fishing-event/1/fishing-pass/"},
        {403, POST, "/fishing-event/1/receive/reward/fishing-pass/", R"({"fishingPassDataId":1})"},
        {403, POST, "/fishing-event/1/receive/reward/fishing-pass/bonus/", "{}"},
        {403, POST, "/fishing-event/1/fishing-pass/purchase/", R"({"fishingPassType":0})"},
        {403, GET, "/fishing-event/1/product/"},
        {403, POST, "/fishing-event/1/product/purchase/", R"({"productId":1,"count":1})"},
        {403, GET, "/fishing-event/1/rank/character/?start=0&stop=-1"},
        {403, GET, "/fishing-event/1/rank/shock-troop/?start=0&stop=-1"},
        {403, GET, "/fishing-event/1/rank/shock-troop/member/?start=0&stop=-1&shockTroopId=1"},
        {403, GET, "/fishing-event/1/jackpot/"},
        {403, POST, "/special-mission/1/start", "{}"},
        {403, GET, "/special-mission/1"},
        {403, POST, "/special-mission/1/extend", "{}"},
        {403, POST, "/special-mission/1/receive/reward", "{}"},
        {403, GET, "/blessing-event/1/"},
        {403, POST, "/blessing-event/1/start", "{}"},
        {403, GET, "/vip/1"},
        {403, POST, "/vip/1/purchase", "{}"},
        {403, POST, "/vip/1/receive/daily-reward", "{}"},
        {403, GET, "/timedeal/1/purchasable"},
        {403, POST, "/timedeal/1/purchase/shop", R"({"productId":1,"count":1})"},
        {403, POST, "/starter-package/1/purchase", R"({"productId":1,"count":1})"},
        {403, GET, "/lucky-pig/1"},
        {403, POST, "/lucky-pig/1/coin/obtain", "{}"},
        {403, POST, "/lucky-pig/1/coin/use", "{}"},
        {403, POST, "/beast-demon-event/1/start", "{}"},
        {403, GET, "/beast-demon-event/1/event-status"},
        {403, GET, "/beast-demon-event/1/daily-quest"},
        {403, GET, "/beast-demon-event/1/summon-pass"},
        {403, GET, "/beast-demon-event/1/product"},
        {403, POST, "/beast-demon-event/1/clear/quest", R"({"questType":8,"processAmount":1})"},
        {403, POST, "/beast-demon-event/1/receive/reward/quest", R"({"questId":-1})"},
        {403, POST, "/beast-demon-event/1/receive/reward/summon-pass", R"({"summonPassDataId":-1})"},
        {403, POST, "/beast-demon-event/1/product/purchase", R"({"productId":0,"count":1})"},
        {403, GET, "/accumulate-consume-event/1/"},
        {403, POST, "/accumulate-consume-event/1/receive/reward/", R"({"eventId":0,"missionId":1})"},
        {403, GET, "/accumulate-amount-event/1/"},
        {403, POST, "/accumulate-amount-event/1/receive/reward/", R"({"eventId":0,"missionId":1})"},
        {403, POST, "/app-tracking-approval/1", "{}"},
        {403, POST, "/app-tracking-approval/1/update", R"({"approval":true})"},
        {403, GET, "/covenant/1/"},
        {403, GET, "/covenant/1/search?keyword=&page=0&count=5&isFreeCovenant=0"},
        {403, POST, "/covenant/1/contract/", R"({"targetCharacterId":2,"targetPosition":0})"},
        {403, POST, "/covenant/1/battle/start/",
         R"({"targetCharacterId":2,"opponentCharacterId":2,"battleType":0,"chatType":-1})"},
        {403, POST, "/covenant/1/battle/finish/", R"({"battleId":1,"isWin":true})"},
        {403, POST, "/covenant/1/fire/", R"({"targetCharacterId":2})"},
        {403, POST, "/covenant/1/receive/reward/", "{}"},
        {403, GET, "/covenant/1/detail/battle-opponent?targetCharacterId=2&helpCharacterId=-1&chatType=-1"},
        {403, GET, "/covenant/1/battle/records/"},
        {403, POST, "/covenant/1/purchase/shop", R"({"guildId":0,"productId":1,"count":1})"},
        {403, POST, "/covenant/1/battle/request-help", R"({"opponentCharacterId":2,"chatType":11})"},
        {403, GET, "/covenant/1/battle/request-help/check?opponentCharacterId=2"},
    };
    ExpectAll(stranger.accessToken, attempts);
    ExpectAll(stranger.accessToken, Expecting(403, FLAG_AND_WORLD_BATTLE_FIELD_CALLS));
    ExpectAll(stranger.accessToken, Expecting(403, PRESET_LABYRINTH_AND_CHARACTER_CALLS));
}

// An account's uuid is not enough to log in to it or to link another provider to it; the password
// has to match as well. The attempts are sent without a token, as a player would at that point.
TEST_F(BackendAccessTest, LoginAndLinkNeedThePassword) {
    const auto account = Await(VantelLogin::Get().FindProvider(LoginProviderKey::Guest, "owner"));
    const auto other = Await(VantelLogin::Get().FindProvider(LoginProviderKey::Guest, "stranger"));
    // The first attempt pairs the owner's uuid with the stranger's password, so both values are
    // real and just do not belong together. The second leaves the password empty. The third has
    // the stranger's correct password but names the guest key that already leads to the owner's
    // account, hence the 409: a link is not moved from one account to another by asking for it
    // again.
    const std::vector<Attempt> attempts{
        {401, POST, "/auth/login", Json::Write(LoginBody{account.userUuid, other.password})},
        {401, POST, "/auth/provider/link",
         Json::Write(ProviderLinkBody{"Gmail", "key", "1", account.userUuid, ""})},
        {409, POST, "/auth/provider/link",
         Json::Write(ProviderLinkBody{"Guest", "owner", "1", other.userUuid, other.password})},
    };
    ExpectAll("", attempts);
}

// Follows one link from its making to its removal through the game's own login code instead of
// hand-built requests.
TEST_F(BackendAccessTest, ALinkedProviderLeadsToTheAccountUntilItIsUnlinked) {
    VantelLogin& login = VantelLogin::Get();
    // The link goes to the account that is logged in at the moment. That is the stranger's, the
    // last to sign up in the fixture, which is why the lookup below finds the nickname of
    // character 2.
    EXPECT_FALSE(Await(login.LinkUserAsync(LoginProviderKey::Gmail, "mail")).error);
    EXPECT_EQ(Await(login.FindProvider(LoginProviderKey::Gmail, "mail")).characterNickname, "Demon0002");

    // The owner has no such link, so the request fails with a code other than 0 and must leave the
    // stranger's link in place. The stranger's own request then succeeds with 0, which it could
    // not if the owner's had already removed it.
    EXPECT_NE(Await(CloudOf(owner).Of<AccountRequests>().UnlinkUser("Gmail", {})), 0);
    EXPECT_EQ(Await(CloudOf(stranger).Of<AccountRequests>().UnlinkUser("Gmail", {})), 0);
    // A user id of 0 means that the lookup found no account.
    EXPECT_EQ(Await(login.FindProvider(LoginProviderKey::Gmail, "mail")).userId, 0);
}

// Tries to climb out of the folders that are served as files, towards settings.json and
// backend.db. It runs with the owner's valid token so that a missing login cannot hide how the
// path itself is treated.
TEST_F(BackendAccessTest, NoPathLeadsToAFileOnTheDisk) {
    // The statuses follow a pattern. Paths with an encoded slash, %2f in either case, are a 400
    // wherever they appear. The others are a 404 because they name nothing that is served: an
    // encoded backslash, an encoded zero byte before another ending, or a plain unknown name. In
    // %252e the percent sign itself is encoded, so decoding once gives the text %2e and not a dot;
    // decoding a second time would turn it into one. The path with 1%2f..%2f2 would become
    // character 2's if it were decoded and then shortened.
    const std::vector<Attempt> attempts{
        {400, GET, "/shared/static-data/1/..%2f..%2f..%2fsettings.json"},
        {400, GET, "/shared/static-data/1/legacyStaticData/%2e%2e%2fbackend.db"},
        {400, GET, "/character/1%2f..%2f2/data/common"},
        {400, GET, "/shared/static-data/1/%2E%2E%2F%2E%2E%2Fsettings.json"},
        {404, GET, "/shared/static-data/1/legacyStaticData/..%5cbackend.db"},
        {404, GET, "/shared/static-data/1/%252e%252e%252fbackend.db"},
        {404, GET, "/shared/static-data/1/settings.json"},
        {404, GET, "/settings.json"},
        {400, GET, "/bots/..%2f..%2fsettings.json"},
        {404, GET, "/bots/0.json"},
        {404, GET, "/bots/1.json%00.db"},
        {400, GET, "/article/english/..%2f..%2fbackend.db"},
        {404, GET, "/article/..%5c..%5cbackend.db/catalog.json"},
        {404, GET, "/article/images/..%5cbackend.db"},
        {404, GET, "/article/english/catalog.json%00.db"},
    };
    ExpectAll(owner.accessToken, attempts);
}

// The owner asks about the owner's own character with a matching signature, so what is left to
// refuse is the form of the request. Expect also checks for each attempt that nothing was
// committed, which matters for bodies that are partly right: no half of them may be carried out.
TEST_F(BackendAccessTest, AMalformedRequestChangesNothing) {
    // The save attempts each break one rule: a body that is not an object or lacks its keys, one
    // cut short, 100,000 nested brackets, which a parser that recurses without a limit would not
    // survive, two keys with a single value, an empty key, an object where a list belongs, and
    // 99999999999, which is too large for a 32-bit integer. Other rows cover invalid UTF-8, a key
    // given twice, a number written as a string or as 1e0, ids of 65 characters, and counts and
    // pages out of range. Two rows differ in status: the chat type 5 is a 403, and the DELETE a
    // 404.
    const std::vector<Attempt> attempts{
        {400, PUT, SAVE_PATH, "null"},
        {400, PUT, SAVE_PATH, "{}"},
        {400, PUT, SAVE_PATH, std::string(SOUND_SAVE).substr(0, 60)},
        {400, PUT, SAVE_PATH, R"({"keys":)" + std::string(100000, '[')},
        {400, PUT, SAVE_PATH, R"({"saveToken":"t","integratedSaveCount":1,"keys":["a","b"],"values":["1"]})"},
        {400, PUT, SAVE_PATH,
         R"({"saveToken":"t","integratedSaveCount":1,"keys":["a",""],"values":["1","2"]})"},
        {400, PUT, SAVE_PATH, R"({"saveToken":"t","integratedSaveCount":1,"keys":{},"values":[]})"},
        {400, PUT, SAVE_PATH, R"({"saveToken":"t","integratedSaveCount":99999999999})"},
        {400, POST, "/character/1/nickname/change", "{\"nickname\":\"\xff\xfe\"}"},
        {400, POST, "/character/1/nickname/change", "{}"},
        {400, POST, "/character/1/language", R"({"language":")" + std::string(5008, 'k') + "\"}"},
        {400, POST, "/character/1/language", R"({"language":"en; DROP"})"},
        {400, POST, "/character/1/language", R"({"language":"ko","language":"en"})"},
        {400, POST, "/character/1/language", R"({"language":7})"},
        {400, POST, "/summon-event/1/purchase", R"({"productId":1,"count":1e0})"},
        {400, POST, "/currency/1/consume/redgem", R"({"key":102,"amount":"7"})"},
        {400, POST, "/user-report/1", R"({"reportedCharacterId":2})"},
        {400, POST, "/currency/1/consume/redgem", R"({"key":102,"amount":-5})"},
        {400, POST, "/currency/1/grant", R"({"source":99,"id":1})"},
        {400, POST, "/currency/1/grant", R"({"id":35000})"},
        {400, POST, "/currency/1/grant",
         R"({"source":1,"id":35000,"grantId":")" + std::string(65, 'g') + "\"}"},
        {400, POST, "/currency/1/consume/redgem",
         R"({"key":102,"amount":1,"spendId":")" + std::string(65, 's') + "\"}"},
        {400, POST, "/currency/1/consume/return", R"({"spendId":""})"},
        {400, POST, "/currency/1/consume/return", "{}"},
        {400, POST, "/character/1/client-mail/receivable/list/", R"({"mailAmount":-1})"},
        {400, POST, "/auth/provider/find", R"({"providerKey":"Nobody"})"},
        {400, POST, "/character", "{}"},
        {400, POST, "/invitation/1/link/invite-code", "{}"},
        {400, POST, "/invitation/1/link/invite-code", R"({"inviteCode":"a","inviteCode":"b"})"},
        {400, POST, "/wing/1/upgrade/", R"({"wingId":1})"},
        {400, POST, "/soul/1/equip/", "[]"},
        {400, POST, "/demon-ego/1/partial-apply/", R"({"costAmount":-3})"},
        {400, POST, "/carriage/1/upgrade/", R"({"carriageId":"one","level":0})"},
        {400, POST, "/demon-wing/1/partial-apply/", R"({"costAmount":"many"})"},
        {400, POST, "/demon-wing/1/partial-apply/", R"({"costAmount":0})"},
        {400, POST, "/character-look/1/demon/", R"({"soulId":-2})"},
        {400, POST, "/orb/1/enchant/", R"({"orbPkIds":1})"},
        {400, POST, "/orb/1/enchant/", R"({"orbPkIds":[]})"},
        {400, PUT, "/orb/1/equip/", R"({"orbPkId":1})"},
        {400, PUT, "/orb/1/crafting/", R"({"pkOrbIds":[1]})"},
        {400, POST, "/currency/1/use/orb-scroll/", R"({"orbPkId":1})"},
        {400, POST, "/currency/1/open/box/", R"({"key":20233,"amount":0,"pickUpIndex":0})"},
        {400, POST, "/currency/1/open/box/", R"({"amount":1,"pickUpIndex":0})"},
        {400, POST, "/bag/1/expand/", R"({"upgradeCount":0})"},
        {400, POST, "/beast-demon/1/summon", R"({"summonType":1,"count":0})"},
        {400, POST, "/beast-demon/1/summon", R"({"summonType":7,"count":1})"},
        {400, POST, "/beast-demon/1/promote/grade", R"({"promoteDataId":0,"materialPkIdList":[[1,2],[3]]})"},
        {400, POST, "/beast-demon/1/promote/grade/bulk", R"({"bulkPromoteMaterials":[]})"},
        {400, POST, "/beast-demon/1/craft/piece", R"({"beastDemonId":0,"craftAmount":0})"},
        {400, POST, "/beast-demon/1/equip/", R"({"beastDemonPkId":"one"})"},
        {400, POST, "/beast-demon/1/bag/expand/", R"({"upgradeCount":-1})"},
        {400, POST, "/hidden-temple/1/register/", R"({"altarId":0})"},
        {400, POST, "/alchemy/1/craft/", R"({"alchemyId":0,"quantity":0,"orbPkIds":[],"carriageIds":[]})"},
        {400, POST, "/user/sync-device", "{]"},
        {400, GET, "/character/1%20OR%201=1/data/common"},
        {400, GET, "/character/1/data/common/part"},
        {400, GET, "/ranking/board/Stage/1?start=0&stop=x"},
        {400, POST, "/arena/1/battle-start", R"({"targetCharacterId":2})"},
        {400, GET, "/arena/1/match-record?count=100000&page=1"},
        {400, GET, "/arena/1/ranking?start=-5&stop=-1"},
        {400, GET, "/server-arena/1/ranking/?start=0&stop=100000"},
        {400, POST, "/server-arena/1/battle/finish", R"({"winnerCharacterId":1})"},
        {400, POST, "/server-arena/1/obtain/ticket", R"({"obtainType":0,"count":-1})"},
        {400, POST, "/demon-town/1/labyrinth/gate/battle/finish",
         R"({"recordUuid":"a","currentHpRatio":"45,1234","attackerHpRatio":"1.0000"})"},
        {400, POST, "/demon-town/1/labyrinth/gate/expedition/stamina-potion/use",
         R"({"soulId":1,"useAmount":0})"},
        {400, GET, "/demon-town/1/labyrinth/gate/history?page=0&count=30"},
        {400, GET, "/demon-town/1/labyrinth/rank/attacker?start=5&stop=2"},
        {400, GET, "/battlefield/1/detail?region=4"},
        {400, GET, "/battlefield/1/rank?battlefieldIds=one"},
        {400, GET, "/world-battlefield/1/detail?groupId=1&region=4"},
        {400, GET, "/world-battlefield/1/rank?worldBattlefieldIds=one"},
        {400, GET, "/world-battlefield/1/season-rank/group/character?start=0&stop=9&groupId=1"},
        {400, POST, "/world-battlefield/1/battle/finish",
         R"({"worldBattlefieldId":1,"score":"1,5","consumedSeconds":5})"},
        {400, POST, "/battlefield/1/battle/finish",
         R"({"battlefieldId":1,"score":"1,5","consumedSeconds":5})"},
        {400, POST, "/battlefield/1/battle/finish",
         R"({"battlefieldId":1,"score":"10","consumedSeconds":-5})"},
        {400, GET, "/battlefield-flag/1/record?count=30&page=0&region=-1"},
        {400, GET, "/demon-town/1/invade/target?searchType=9&page=1&count=5&invalidateCache=0"},
        {400, GET, "/demon-town/1/invade/history?page=0&count=30"},
        {400, POST, "/demon-town/1/invade/defense/finish",
         R"({"invadeUuid":"a","invaderHpRatio":"45,1234","defenderHpRatio":"1.0000"})"},
        {400, POST, "/content-shop/1/product/purchase", R"({"shopType":0,"productId":9000,"count":0})"},
        {400, POST, "/shock-troop/1/create/",
         R"({"shockTroopName":"Ashguard","markIds":[0,0],"colorIds":[0,0,0]})"},
        {400, POST, "/shock-troop/1/create/",
         R"({"shockTroopName":"Ashguard","markIds":[0,0,99],"colorIds":[0,0,0]})"},
        {400, GET, "/shock-troop/1/search?shockTroopName=&start=0&length=5000"},
        {400, GET, "/shock-troop/1/rank/exp?start=5&stop=2"},
        {400, POST, "/shock-troop/1/modify/defense-order", R"({"characterIds":"none"})"},
        {400, POST, "/chat/1/send/", R"({"chatType":0,"message":"not a line"})"},
        {400, POST, "/chat/1/send/", R"({"chatType":99,"message":"{}"})"},
        {403, POST, "/chat/1/send/", R"({"chatType":5,"message":"{}"})"},
        {400, POST, "/translate/", "{}"},
        {404, DELETE, "/character/1/data/common", "{}"},
        {400, POST, "/mission-pass/1/clear/mission", R"({"missionType":2,"processAmount":-5})"},
        {400, POST, "/mission-pass/1/receive/mission/reward", R"({"missionPassId":1})"},
        {400, POST, "/season-pass/1/purchase", R"({"seasonPassId":"one"})"},
        {400, POST, "/summon-event/1/summon", R"({"eventId":1,"count":11})"},
        {400, POST, "/summon-event/1/summon", R"({"eventId":1,"count":"ten"})"},
        {400, POST, "/summon-event/1/purchase", R"({"productId":1,"count":1e30})"},
        {400, POST, "/summon-event/1/dungeon-clear", R"({"eventId":1,"score":"ten","type":0})"},
        {400, GET, "/summon-event/1/rank?eventId=1&start=5&stop=2"},
        {400, POST, "/fishing-event/1/fishing/", R"({"fishingType":7})"},
        {400, POST, "/fishing-event/1/product/purchase/", R"({"productId":1,"count":0})"},
    };
    ExpectAll(owner.accessToken, attempts);
}

// Checks the limits on how much one call may ask for or send. Long lists and wide ranges are a
// 400, because the body or the query was read and found excessive; bodies that are too large are a
// 413, and one with a content encoding is a 415.
TEST_F(BackendAccessTest, NoCallTakesMoreThanItsShare) {
    // Builds a request with the given number of mail ids, all 0. The list starts with one id and
    // the loop adds the rest, so mails(3) gives [0,0,0]. The amount stays at a modest 10, which
    // leaves the length of the list as the thing to refuse.
    const auto mails = [](size_t count) {
        std::string ids = "0";
        for (size_t i = 1; i < count; ++i) {
            ids += ",0";
        }
        return R"({"mailAmount":10,"mailIds":[)" + ids + "]}";
    };
    // The value alone is 33 MiB. The JSON is well formed, so a 413 speaks of the size and not of
    // the content.
    const std::string save = R"({"saveToken":"t","integratedSaveCount":1,"keys":["a"],"values":[")" +
                             std::string(33 * 1024 * 1024, 'x') + R"("]})";
    // The content is the sound save, merely compressed. The 415 is therefore about the declared
    // encoding: the backend does not unpack an upload of this kind to see what is in it.
    const std::string packed = Compresson::CompressString(SOUND_SAVE);
    // Past what a save of the whole bound comes to, packed or plain, though within the operator's restore.
    const std::string longUpload = R"({"saveToken":"t","integratedSaveCount":1,"keys":["a"],"values":[")" +
                                   std::string(17 * 1024 * 1024, 'x') + R"("]})";

    // The language body is valid JSON padded with 65 KiB of spaces, so it is refused for its size
    // even though its content is tiny. The large save is sent twice, the second time chunked. A
    // chunked request announces no length in advance, so the limit has to hold while the body is
    // being read as well as when a length is declared.
    const std::vector<Attempt> attempts{
        {400, POST, "/character/1/client-mail/receive/list/v3", mails(1001)},
        {400, POST, "/character/1/mail/receive/list", mails(1001)},
        {400, GET, "/ranking/board/Stage/1?start=0&stop=5000"},
        {400, GET, "/ranking/board/Stage/1?start=-1&stop=10"},
        {400, POST, "/chat/1/get/previousList/", R"({"length":5000})"},
        {413, POST, "/character/1/language", R"({"language":"ko")" + std::string(65 * 1024, ' ') + "}"},
        {413, PUT, SAVE_PATH, save},
        {413, PUT, SAVE_PATH, longUpload},
        {413, PUT, SAVE_PATH, save, {{"Transfer-Encoding", "chunked"}}},
        {415, PUT, SAVE_PATH, packed, {{"Content-Encoding", "gzip"}}},
    };
    ExpectAll(owner.accessToken, attempts);
    // A sound save sent in chunks passes, so the refusal of the large chunked one above was about
    // its size and not about the way it was transferred.
    Expect({200, PUT, SAVE_PATH, SOUND_SAVE, {{"Transfer-Encoding", "chunked"}}}, owner.accessToken,
           Sign(SOUND_SAVE));
}

/// A pattern is matched only against rows, so a guild and a troop stand on the searcher's server.
TEST_F(BackendAccessTest, ASearchFarLongerThanAnyNameIsABadRequest) {
    // Written straight into the backend's database because founding through the calls is not what
    // is tested here. Both are put on the owner's own server, as the search is made by the owner;
    // without rows there, a pattern of any length would cost nothing and the test would show
    // little.
    backend->Operate([&](Context& context) {
        const int server = World::ServerOf(context, owner.characterId);
        Guilds::Found(context, {.server = server, .name = "Ashfall", .host = owner.characterId});
        ShockTroops::FoundTroop(context, {.serverId = server, .name = "Hellwardens", .marks = "[0,0,0]"},
                                {owner.characterId});
    });
    // In an SQL pattern, % stands for any run of characters, so a long row of them is about the
    // most work that a match can be given. At about 25 KB the body stays far below the sizes that
    // are answered 413 above, so the 400 is for the length of the name. The troop's search has a
    // name of just 65 ordinary letters, which is refused as well.
    const std::vector<Attempt> attempts{
        {400, POST, "/guild/1/search/",
         R"({"guildName":")" + std::string(25'000, '%') + R"(","start":0,"length":10})"},
        {400, GET, "/shock-troop/1/search?shockTroopName=" + std::string(65, 'a') + "&start=0&length=10"},
    };
    ExpectAll(owner.accessToken, attempts);
}

/// The open door of a trusted machine, whose operator lets anyone make an account.
class BackendOpenSignUpTest : public BackendAccessTest {
protected:
    // The constructor is the whole difference: the helpers and the two players stay the same, but
    // new accounts can be made by a plain call to /user.
    BackendOpenSignUpTest() : BackendAccessTest(SignUps::Open) {}
};

// Checks two separate limits, the number of sign-ups that one installation may make in a minute
// and the number of characters that one account may have.
TEST_F(BackendOpenSignUpTest, ClientsMakeAccountsAndCharactersAtAMeasuredPace) {
    const std::string body = R"({"version":"1"})";
    // Signs up without a token, naming the installation in a header. As it goes through Expect, a
    // 200 must have written an account, and a 429 must have written nothing.
    const auto signUpFrom = [&](int status, const std::string& installation) {
        Expect({status, POST, "/user", body, {{Wire::HEADER_INSTALLATION_KEY, installation}}}, "",
               Sign(body));
    };
    const Attempt character{200, POST, "/character", R"({"version":"1"})"};
    for (int i = 0; i < 30; ++i) {
        signUpFrom(200, "hasty");
    }
    // The 31st sign-up of the same installation within the minute is refused. The next line shows
    // that the count is kept for each installation, as another one on the same machine still gets
    // its account at once.
    signUpFrom(429, "hasty");
    signUpFrom(200, "another game on the same machine");
    // Asks for eleven more characters for the owner, who has one. Nine of them are made, which
    // brings the account to ten, and the last two are answered 200 without adding any. That is why
    // Expect is not used here: it would demand a change for those two as well.
    for (int i = 1; i < 12; ++i) {
        HttpRequest request{
            .method = POST, .url = backend->BaseUrl() + character.path, .body = character.body};
        request.headers.Add(Wire::HEADER_AUTHORIZATION_KEY, Wire::BEARER_PREFIX + owner.accessToken);
        request.headers.Add(Wire::HEADER_HMAC_KEY, Sign(character.body));
        EXPECT_EQ(Await(Http::Send(request)).status, 200);
    }
    const JsonValue characters = JsonValue::Parse(Read("/character/list", owner.accessToken).body);
    // 1 from the fixture and 11 requests would be 12 without the limit, so 10 shows that the last
    // two made none.
    EXPECT_EQ(characters.At("list").AsArray().size(), 10u);

    // Once a minute has passed, the installation that was refused can sign up again; the refusal
    // was not for good.
    WallClock().Advance(TimeSpan::FromMinutes(1));
    signUpFrom(200, "hasty");
}

// Its first character keeps an account for good, so an installation makes a few new players an hour; those of
// other games on the same machine are not its to use up. A character of a player already there is none.
TEST_F(BackendOpenSignUpTest, AnInstallationMakesNewPlayersAtAMeasuredPaceAndLeavesOthersTheirs) {
    // An installation is held to two paces at once: this one for new players, who have made their
    // first character, and the one below for accounts alone. The test has to stay within the
    // second to reach the first.
    constexpr int NEW_PLAYERS_AN_HOUR = 60;
    constexpr int SIGN_UPS_A_MINUTE = 30;
    for (int i = 0; i < NEW_PLAYERS_AN_HOUR; ++i) {
        // Moves the clock before the sign-ups number 0 and 30, so that each minute sees no more
        // than 30. All 60 still fall within the same hour, which is what fills the hourly count.
        if (i % SIGN_UPS_A_MINUTE == 0) {
            WallClock().Advance(TimeSpan::FromMinutes(1));
        }
        ASSERT_NE(SignUp(Format("player {0}", i), "hasty").characterId, 0);
    }
    // Without this minute, the next sign-up would be the 31st after the last step of the clock and
    // would be refused by the pace of sign-ups, not by the hourly pace that is to be tested.
    WallClock().Advance(TimeSpan::FromMinutes(1));
    VantelLogin& login = VantelLogin::Get();
    // A reference into the live settings, so the exchange below changes the id that this game
    // sends with its calls. The new value has to be the id that SignUp uses for the installation
    // "hasty", or the account would be counted for a different installation and its character
    // would be let through.
    std::string& installation = Settings::Current().deviceId;
    const std::string ownInstallation =
        std::exchange(installation, Encoding::ToHex(Crypto::Sha256("hasty")).substr(0, 32));
    // The account itself can still be made. It is the first character that turns it into a new
    // player, and that is where the hourly pace applies.
    ASSERT_FALSE(Await(login.QXCreateUserAsync(LoginProviderKey::Guest, "one too many", "")).error);
    // The game's own id is back before the character is asked for, and the request is still
    // refused. So what counts is the installation that made the account, not the one that happens
    // to ask for the character.
    installation = ownInstallation;
    LogIn("one too many");
    EXPECT_TRUE(Await(login.CreateCharacterNoNickNameAsync(ServerKey::ko0)).error);
    const std::string body = R"({"version":"1"})";
    // Two things that the used-up count must not stop: a further character for the owner, who is a
    // player already, and a new player from an installation of its own.
    Expect({200, POST, "/character", body}, owner.accessToken, Sign(body));
    EXPECT_NE(SignUp("another game").characterId, 0);

    // After the hour the same account gets the character that it was refused before, so an account
    // made at the wrong moment is not lost.
    WallClock().Advance(TimeSpan::FromHours(1));
    LogIn("one too many");
    EXPECT_FALSE(Await(login.CreateCharacterNoNickNameAsync(ServerKey::ko0)).error);
}

/// Above the ids of the players' characters that the test makes.
constexpr int FILLER_CHARACTER_IDS = 1'000'000;

/// How far the filling players' characters have come.
enum class Played {
    Never,
    EmptyUpload,
    PastFirstStage
};

/// Accounts up to the bound of players, each with characters made that long ago, played that far.
struct Fill {
    TimeSpan age;
    Played played = Played::Never;
    int charactersEach = 1;
};

/// The characters of the filling accounts.
constexpr SqlPart FILLERS{
    "(SELECT id FROM characters WHERE account IN (SELECT id FROM accounts WHERE uuid LIKE 'filler %'))"};

/// As many players' characters as the bound, of accounts with that many each.
void FillWithPlayers(Context& context, const Fill& fill) {
    // Has to equal the backend's own bound. Were it smaller, the cases that expect a refusal would
    // find free places and let the newcomer in.
    constexpr int64_t MAX_PLAYERS = 10'000;
    constexpr int PLAYED_STAGE = 2;
    // Clears what the case before left, as the test calls this once for each case. The order
    // matters: saves and stages are found through the characters, and the characters through the
    // accounts, so deleting the accounts first would leave the rest behind with nothing to find it
    // by.
    context.db.Run(JOINED_SQL<"DELETE FROM saves WHERE character IN ", FILLERS>);
    context.db.Run(JOINED_SQL<"DELETE FROM seen_stages WHERE character IN ", FILLERS>);
    context.db.Run(JOINED_SQL<"DELETE FROM characters WHERE id IN ", FILLERS>);
    context.db.Run("DELETE FROM accounts WHERE uuid LIKE 'filler %'");
    // Counts the characters that remain after the clearing, which are those of the fixture and of
    // the newcomers let in by earlier cases. Ids from World::FIRST_CHARACTER_ID upwards are left
    // out, as those are not players'.
    const int64_t players =
        context.db.One("SELECT count(*) AS n FROM characters WHERE id < ?", {World::FIRST_CHARACTER_ID})
            .Int64("n");
    // Divides the free places among the accounts and rounds up. With 2 players and one character
    // each, 9,998 accounts are made; with two characters each it is 4,999 accounts, again with
    // 9,998 characters. The recursive query starts with a row of its own, so it makes at least one
    // account even when the number comes to 0.
    context.db.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO accounts (uuid) SELECT 'filler ' || i FROM n",
        {(MAX_PLAYERS - players + fill.charactersEach - 1) / fill.charactersEach});
    for (int each = 0; each < fill.charactersEach; ++each) {
        // Each account gets a block of ids as wide as its number of characters, so that no two
        // collide. With two each, account 7 gets 1,000,014 in the first round and 1,000,015 in the
        // second. The age is written into the timestamps, so the clock can stay where it is and
        // the fixture's own players do not grow older.
        context.db.Run(
            "INSERT INTO characters (id, account, start_version, created, updated) "
            "SELECT id * ? + ? + ?, id, '1', ?, ? FROM accounts WHERE uuid LIKE 'filler %'",
            {fill.charactersEach, each, FILLER_CHARACTER_IDS, context.now - fill.age,
             context.now - fill.age});
    }
    // Applies to both of the later states, since a player who came past the first stage has
    // uploaded too. The row is what an upload leaves when it brings no values.
    if (fill.played != Played::Never) {
        context.db.Run(JOINED_SQL<"INSERT INTO saves (character, token, count, session, quoted_token) "
                                  "SELECT id, 't', 1, 0, '' FROM characters WHERE id IN ",
                                  FILLERS>);
    }
    // A seen stage is what sets a player who played apart from one who merely uploaded, and 2 is
    // the first number past the first stage.
    if (fill.played == Played::PastFirstStage) {
        context.db.Run(
            JOINED_SQL<"INSERT INTO seen_stages SELECT id, ?, ? FROM characters WHERE id IN ", FILLERS>,
            {PLAYED_STAGE, context.now});
    }
}

/// The players' bound is of accounts that play: an account whose characters never came past the first stage
/// holds its place only for the first hour, so that a flood of new players neither passes the bound nor keeps
/// out every newcomer after it, and an account's characters hold one place together.
TEST_F(BackendAccessTest, OnlyAnAccountThatPlayedHoldsAPlaceInThePlayersBoundForGood) {
    struct Case {
        Fill fill;
        bool isNewcomerIn;
    };
    // The first and the third case stand on either side of the hour: at 59 minutes unplayed
    // characters still hold their places, at 60 they do not. The second shows that played ones
    // keep theirs after two days. In the last there are about 10,000 characters again, all played,
    // but they belong to about 5,000 accounts. Counted by character the bound would be reached;
    // counted by account it is half empty, and the newcomer gets in.
    const Case cases[] = {
        {{TimeSpan::FromMinutes(59)}, false},
        {{TimeSpan::FromDays(2), Played::PastFirstStage}, false},
        {{TimeSpan::FromHours(1)}, true},
        // Issue 68: characters with one empty upload held the bound for good.
        {{TimeSpan::FromDays(2), Played::EmptyUpload}, true},
        {{TimeSpan::FromDays(2), Played::PastFirstStage, 2}, true},
    };
    VantelLogin& login = VantelLogin::Get();
    int newcomer = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(Format("{0} minutes, played {1}, {2} each", each.fill.age.TotalMinutes(),
                            static_cast<int>(each.fill.played), each.fill.charactersEach));
        // Each case fills the table afresh, and the filling takes into account the newcomers that
        // earlier cases let in, so the total comes to the bound again.
        backend->Operate([&](Context& context) { FillWithPlayers(context, each.fill); });
        const std::string authKey = Format("newcomer {0}", ++newcomer);
        // This fixture runs with sign-ups by invitation, so each newcomer has to be invited before
        // making an account.
        InviteThisGame(*backend);
        // The sign-up has to succeed in every case, full or not. The bound is met at the first
        // character, which is checked below.
        ASSERT_FALSE(Await(login.QXCreateUserAsync(LoginProviderKey::Guest, authKey, "")).error);
        LogIn(authKey);
        EXPECT_EQ(!Await(login.CreateCharacterNoNickNameAsync(ServerKey::ko0)).error, each.isNewcomerIn);
    }
}

/// A client that names a new installation each time, and logs in, refuses no new player nor takes the account
/// of one that has yet to make its character, and what it leaves behind stays within the bound of accounts
/// without a character, the oldest going first once they are no longer fresh.
TEST_F(BackendOpenSignUpTest, AFloodOfSignUpsFromMadeUpInstallationsRefusesNoNewPlayer) {
    // The number of accounts without a character that are kept once they are no longer fresh. The
    // flood goes 10 beyond it, enough to see the surplus deleted while the number of requests
    // stays small. Both this and the minute of freshness have to match the backend's.
    constexpr int UNUSED_ACCOUNTS_KEPT = 1000;
    constexpr int FLOOD = UNUSED_ACCOUNTS_KEPT + 10;
    constexpr TimeSpan FRESH = TimeSpan::FromMinutes(1);
    const auto send = [&](const std::string& path, const std::string& body, const std::string& installation) {
        HttpRequest request{.method = POST, .url = backend->BaseUrl() + path, .body = body};
        request.headers.Add(Wire::HEADER_HMAC_KEY, Sign(body));
        request.headers.Add(Wire::HEADER_INSTALLATION_KEY, installation);
        return Await(Http::Send(request));
    };
    // Every other one logs in as well, which alone keeps no account.
    const auto signUp = [&](int i) {
        const HttpResponse made = send("/user", R"({"version":"1"})", Format("made up {0}", i));
        if (made.status != 200 || i % 2 == 0) {
            return made.status;
        }
        const auto account = Json::Parse<ResponsePostUser>(made.body);
        return send("/auth/login", Json::Write(LoginBody{account.userUuid, account.password, "1"}), "")
            .status;
    };
    const auto accountCount = [&] {
        size_t count = 0;
        backend->Operate([&](Context& context) { count = Accounts::AllAccountIds(context).size(); });
        return count;
    };
    // Taken before the newcomer signs up, so it stands for the fixture's two players, who have
    // characters and are not subject to the bound.
    const size_t before = accountCount();
    VantelLogin& login = VantelLogin::Get();
    // Makes its account ahead of the flood and leaves it without a character, which puts it first
    // in line for deletion if age alone decided.
    ASSERT_FALSE(Await(login.QXCreateUserAsync(LoginProviderKey::Guest, "newcomer", "")).error);
    for (int i = 0; i < FLOOD; ++i) {
        ASSERT_EQ(signUp(i), 200);
    }

    // A moment after its sign-up, its character makes the account its own.
    const TestPlayer newcomer = SignUp("second newcomer");
    // The sign-up of the second newcomer has changed who is logged in, so the first has to log in
    // again before asking for its character.
    LogIn("newcomer");
    EXPECT_FALSE(Await(login.CreateCharacterNoNickNameAsync(ServerKey::ko0)).error);
    // All 1,010 accounts of the flood are still there along with the two newcomers', although that
    // is more than the 1,000 kept. Nothing is deleted while it is fresh.
    EXPECT_EQ(accountCount(), before + FLOOD + 2);

    // The backend's upkeep before each call deletes those beyond the bound.
    WallClock().Advance(FRESH);
    // The upkeep before this call brings the unused accounts from 1,010 down to 1,000, and the
    // call then adds one. The two reads after it give the upkeep another turn, which deletes the
    // oldest one left. They therefore have to come before the count, and they also show that the
    // accounts with characters kept their logins.
    ASSERT_EQ(signUp(FLOOD), 200);
    EXPECT_EQ(StatusOfRead("/character/list", newcomer.accessToken), 200);
    EXPECT_EQ(StatusOfRead("/character/list", owner.accessToken), 200);
    EXPECT_EQ(accountCount(), before + UNUSED_ACCOUNTS_KEPT + 2);

    // Nor do the counts of their sign-ups stay once their minute is over.
    int64_t counts = 0;
    backend->Operate([&](Context& context) {
        counts = context.db.One("SELECT count(*) AS n FROM throttle WHERE action = 'sign-up'").Int64("n");
    });
    // The one row left is that of the sign-up sent after the clock moved; those of the 1,010
    // before it are gone.
    EXPECT_EQ(counts, 1);
}

/// However fast a flood comes, the fresh accounts that it leaves are bounded too.
TEST_F(BackendOpenSignUpTest, FreshAccountsWithoutACharacterAreBoundedAsAWhole) {
    constexpr int MOST_KEPT = 20'000;
    // Writes the accounts directly, since 20,000 sign-ups over HTTP would take far too long. Each
    // needs a row in unused_accounts too, as that is what marks it as being without a character.
    // They are dated now, so they are fresh, and the deletion of older ones does not apply to
    // them.
    backend->Operate([&](Context& context) {
        context.db.Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO accounts (uuid) SELECT 'flood ' || i FROM n",
            {MOST_KEPT});
        context.db.Run(
            "INSERT INTO unused_accounts (account, address, created) "
            "SELECT id, 'flood', ? FROM accounts WHERE uuid LIKE 'flood %'",
            {context.now});
    });
    const TestPlayer newcomer = SignUp("newcomer");
    EXPECT_NE(newcomer.characterId, 0);
    int64_t kept = 0;
    backend->Operate([&](Context& context) {
        kept = context.db.One("SELECT count(*) AS n FROM unused_accounts").Int64("n");
    });
    // The table starts full with 20,000. The newcomer's sign-up pushes out the oldest and takes
    // its place, which leaves 20,000, and its first character then removes its own row, which
    // leaves 19,999. Had nothing been pushed out, the count would be 20,000 here.
    EXPECT_EQ(kept, MOST_KEPT - 1)
        << "the newcomer's account took the oldest's place, and then became its own";
}

/// A flood's leftovers, each with a login and a link, as many as a minute of the fastest flood leaves.
void LeaveUnusedAccounts(Context& context, int count, DateTime made) {
    // Puts the present number of accounts into the uuid, so that a second call does not repeat the
    // names of the first. With 2 accounts there, the rows are called "left 2 1", "left 2 2" and so
    // on.
    context.db.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO accounts (uuid) SELECT 'left ' || (SELECT count(*) FROM accounts) || ' ' || i FROM n",
        {count});
    // Takes just the accounts that have no row yet, so a later call adds its own without touching
    // or repeating those from before. The two statements below do the same for their tables.
    context.db.Run(
        "INSERT INTO unused_accounts (account, address, created) "
        "SELECT id, 'flood', ? FROM accounts WHERE uuid LIKE 'left %' AND id NOT IN "
        "(SELECT account FROM unused_accounts)",
        {made});
    // The uuid stands in the place of a digest because it is at hand and unique. No token leads to
    // these logins, and none has to: they are there so that deleting an account also means
    // deleting its login and its link.
    context.db.Run(
        "INSERT INTO sessions (token_digest, account, last_used) SELECT uuid, id, ? FROM accounts "
        "WHERE uuid LIKE 'left %' AND id NOT IN (SELECT account FROM sessions)",
        {made});
    context.db.Run(
        "INSERT INTO providers (provider, key_digest, account) SELECT 'Guest', uuid, id FROM accounts "
        "WHERE uuid LIKE 'left %' AND id NOT IN (SELECT account FROM providers)");
}

/// The accounts that a flood left go on the backend's own time, a bounded step before each call over the
/// indexes of the logins and links by account, so that a sign-up after ten times the flood does the same
/// work, and answers; none is deleted by the sign-up itself.
TEST_F(BackendOpenSignUpTest, TheAccountsThatAFloodLeftGoInBoundedStepsThatNoSignUpPays) {
    constexpr int UNUSED_ACCOUNTS_KEPT = 1000;
    // The most accounts that one turn of the upkeep deletes. It bounds what a single call can be
    // made to wait for, whatever a flood has left.
    constexpr int MOST_A_STEP = 200;
    const std::string body = R"({"version":"1"})";
    const auto unusedCount = [&] {
        int64_t count = 0;
        backend->Operate([&](Context& context) {
            count = context.db.One("SELECT count(*) AS n FROM unused_accounts").Int64("n");
        });
        return count;
    };
    // Measures the database's work for one sign-up by a counter of steps instead of by time, so
    // the result does not depend on how busy the machine is.
    const auto stepsOfSignUp = [&](int left) {
        uint64_t before = 0;
        backend->Operate([&](Context& context) {
            // Dated two minutes back, so these accounts are past their fresh minute and may be
            // deleted as soon as the next call arrives.
            LeaveUnusedAccounts(context, left, context.now - TimeSpan::FromMinutes(2));
            before = context.db.StepsTaken();
        });
        const int64_t unusedBefore = unusedCount();
        // The installation's name contains the size of the flood, so the two measured sign-ups
        // come from different installations and neither meets the pace of the other.
        Expect({200, POST, "/user", body, {{Wire::HEADER_INSTALLATION_KEY, Format("flood {0}", left)}}}, "",
               Sign(body));
        uint64_t after = 0;
        backend->Operate([&](Context& context) { after = context.db.StepsTaken(); });
        // One turn of the upkeep takes 200 and the sign-up adds its own account. In the first
        // round that is 2,000 - 200 + 1 = 1,801. If the sign-up deleted accounts itself as well,
        // the number would be lower.
        EXPECT_EQ(unusedCount(), unusedBefore - MOST_A_STEP + 1);
        return after - before;
    };

    // The order is deliberate: the second round adds its 20,000 to the 1,801 left from the first,
    // so it meets an even larger table than its number says.
    const uint64_t afterAFlood = stepsOfSignUp(2'000);
    const uint64_t afterTenFloods = stepsOfSignUp(20'000);
    // The table is more than ten times as large, yet the work may not even double. Looking through
    // a whole table for each deleted account would make the steps grow with the flood and fail
    // here.
    EXPECT_LT(afterTenFloods, afterAFlood * 2) << afterAFlood << " steps after a flood";
    // Once the two sign-ups are no longer fresh, the calls' upkeep catches up with all that is beyond the
    // bound.
    WallClock().Advance(TimeSpan::FromMinutes(1));
    // After the two rounds 21,602 unused accounts are left. At 200 for each read it takes 104
    // reads to come down to 1,000, so the limit of 200 reads leaves room, and it makes the test
    // fail instead of running on for ever if the upkeep stops short.
    for (int call = 0; call < 200 && unusedCount() > UNUSED_ACCOUNTS_KEPT; ++call) {
        ASSERT_EQ(StatusOfRead("/character/list", owner.accessToken), 200);
    }
    // Exactly the bound: the last turn deletes what is beyond it and not a full 200.
    EXPECT_EQ(unusedCount(), UNUSED_ACCOUNTS_KEPT);
}

/// An upload beyond the account's pace is refused before it waits for its turn or has its body read, whatever
/// became of the ones before it; another player's uploads pass meanwhile.
TEST_F(BackendAccessTest, AnUploadBeyondItsAccountsPaceIsRefusedBeforeItsBodyIsRead) {
    // The backend's pace for one account. The uploads that use it up are refused ones, which shows
    // that an upload counts when it arrives and not when it succeeds. By Expect's check, these
    // refusals may not commit anything to the database either.
    constexpr int UPLOADS_A_MINUTE = 300;
    const std::string longUpload = R"({"saveToken":"t","integratedSaveCount":1,"keys":["a"],"values":[")" +
                                   std::string(17 * 1024 * 1024, 'x') + R"("]})";
    for (int i = 0; i < UPLOADS_A_MINUTE; ++i) {
        Expect({400, PUT, SAVE_PATH, "{}"}, owner.accessToken, Sign("{}"));
    }
    // The sound save would be a 200 at any other time. The long one is a 413 where the pace is not
    // used up, so the 429 shows that the pace is looked at before the size is.
    Expect({429, PUT, SAVE_PATH, SOUND_SAVE}, owner.accessToken, Sign(SOUND_SAVE));
    Expect({429, PUT, SAVE_PATH, longUpload}, owner.accessToken, Sign(longUpload));
    // The stranger uploads within the same minute and passes, so the pace is the account's and not
    // the backend's as a whole.
    Expect({200, PUT, "/character/2/data/common/string", SOUND_SAVE}, stranger.accessToken, Sign(SOUND_SAVE));

    // A minute later the owner's upload goes through, and the refused ones in between have not put
    // that off.
    WallClock().Advance(TimeSpan::FromMinutes(1));
    Expect({200, PUT, SAVE_PATH, SOUND_SAVE}, owner.accessToken, Sign(SOUND_SAVE));
}

/// What each route's request of the fuzzer's corpus is answered, sent as the owner (or the operator) would.
class BackendAccessBodiesTest : public BackendAccessTest {
protected:
    static constexpr std::string_view OPERATOR_ROUTES = "/operator/";
    // Ends in a comma so that it can be put directly behind an opening brace, in front of the keys
    // that are there already.
    static constexpr std::string_view INVENTED_KEY = R"("inventedKey":1,)";

    // Returns the status without checking for changes, because the corpus holds calls that write
    // and calls that do not. The method has to be one that HttpMethod knows, as the parsed value
    // is used without a check.
    int StatusOf(const CorpusRequest& corpus, const std::string& body) {
        HttpRequest request{.method = *TryParseEnum<HttpMethod>(corpus.method),
                            .url = backend->BaseUrl() + corpus.target,
                            .body = body};
        request.headers.Add(Wire::HEADER_CONTENT_TYPE_KEY, Wire::HEADER_CONTENT_TYPE_VALUE);
        // The operator's routes take another scheme with a key that is read from the backend's
        // data folder. With the owner's token they would answer 403, and nothing would be learnt
        // about their bodies.
        const bool isOperators = corpus.target.starts_with(OPERATOR_ROUTES);
        const std::string operatorKey = Trim(Files::Read(DataFolder::PathOf("operator.key")));
        request.headers.Add(Wire::HEADER_AUTHORIZATION_KEY, isOperators
                                                                ? "Operator " + operatorKey
                                                                : Wire::BEARER_PREFIX + owner.accessToken);
        // Signed over the body as it is sent, with the invented key in it if there is one.
        // Otherwise the changed body would be refused for its signature before its keys were
        // looked at.
        request.headers.Add(Wire::HEADER_HMAC_KEY, Sign(body));
        return Await(Http::Send(request)).status;
    }

    /// The body with one more key, which no record lists.
    static std::string WithInventedKey(const std::string& body) {
        // The body must be an object, which the test makes sure of before calling. The key goes in
        // right after the brace: {"a":1} becomes {"inventedKey":1,"a":1}. An empty object gets it
        // without the comma, as {"inventedKey":1,} would be a 400 for being malformed, and the
        // test would pass for the wrong reason.
        std::string invented = Trim(body);
        const bool isEmpty = Trim(invented.substr(1)).starts_with('}');
        invented.insert(1, isEmpty ? INVENTED_KEY.substr(0, INVENTED_KEY.size() - 1) : INVENTED_KEY);
        return invented;
    }
};

// Every record lists each key that the game sends on its route, so a key that it does not list is no game's.
TEST_F(BackendAccessBodiesTest, EveryRouteRefusesAKeyThatItsRecordDoesNotListAndTakesItsOwn) {
    const std::vector<CorpusRequest> corpus = ReadBackendCorpus();
    // Without this, a corpus that was not found or came back empty would let the test pass with
    // nothing tried.
    ASSERT_THAT(corpus, testing::Not(testing::IsEmpty()));
    for (const CorpusRequest& request : corpus) {
        // Requests without a body and those whose body is not an object have no place for another
        // key.
        if (!Trim(request.body).starts_with('{')) {
            continue;
        }
        SCOPED_TRACE(request.name);
        // The altered body goes first. It is to be refused, so the genuine one that follows finds
        // the backend as it was.
        EXPECT_EQ(StatusOf(request, WithInventedKey(request.body)), 400);
        // Anything but 400 will do. The answer depends on what the owner has and on what earlier
        // requests of the corpus have done, so a refusal for another reason still shows that the
        // body was understood.
        EXPECT_NE(StatusOf(request, request.body), 400);
    }
}

// The ban is set in the backend directly, and the owner goes on using the token from before it. It
// therefore has to take effect on a login that already exists.
TEST_F(BackendAccessTest, ABannedAccountKeepsOnlyTheBanCheck) {
    backend->Operate([&](Context& context) { Accounts::SetBanned(context, owner.accountId, true); });
    // The ban check stays open to a banned account, so that the game can learn why everything else
    // is refused.
    EXPECT_EQ(StatusOfRead("/user/ban/check?userId=1", owner.accessToken), 200);
    // The table has an upload, reads, the making of another character, and a ranking that is not
    // the owner's own, so the ban is not just a matter of the owner's data. The status is 403: the
    // login is still known.
    const std::vector<Attempt> attempts{
        {403, PUT, SAVE_PATH, SOUND_SAVE},
        {403, GET, "/character/1/data/common"},
        {403, GET, "/character/list"},
        {403, POST, "/character", R"({"version":"1"})"},
        {403, GET, "/ranking/board/Stage/1?start=0&stop=10"},
    };
    ExpectAll(owner.accessToken, attempts);
    // The other player's calls go on as usual while the ban is in force.
    EXPECT_EQ(StatusOfRead("/character/2/data/common", stranger.accessToken), 200);

    // Lifting the ban is enough for the same token to work again and for an upload to be taken, so
    // the ban neither ended the login nor removed the character.
    backend->Operate([&](Context& context) { Accounts::SetBanned(context, owner.accountId, false); });
    Expect({200, PUT, SAVE_PATH, SOUND_SAVE}, owner.accessToken, Sign(SOUND_SAVE));
}

}  // namespace
}  // namespace ember::backend
