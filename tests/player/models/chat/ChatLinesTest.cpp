/*
 * Follows chat lines in both directions. Outgoing ones go through ChatSender or CompanionScreens
 * to a recorded request, which Posted() reads back. Incoming ones start as comma-separated
 * parameters that MakeChatDto wraps and a Migration call for their kind turns into readable text.
 * The fixture names the player Ann, and that name decides which lines count as the player's own.
 * Sending is asynchronous, so a test steps time before it looks at what was posted.
 */
#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Unicode.h"
#include "engine/graphics/text/Markup.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/beast_demon/BeastDemonCache.h"
#include "player/models/chat/ChatLines.h"
#include "player/models/orbs/Orb.h"
#include "player/models/orbs/OrbCache.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/account/AccountRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/RequestHandler.h"
#include "services/ports/ChatSender.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using vantel::ChatDto;
using vantel::ChatType;
using Prefab = ChatDto::PrefabMessageType;

constexpr const char* SEND_PATH = "/chat/7/send";
// In these forms {0} is the message, {1} the sender's name, and {3} and {4} the sending and
// receiving servers. Row 9 is the one PVPServer lines use. It alone has a separate form for the
// player's own lines.
constexpr const char* CHAT_TYPES = R"([
    {"chatType": 0, "hexColorKey": "#FFFFFF", "lmk": 11800, "detailMsgOtherForm": "{1}: {0}"},
    {"chatType": 3, "hexColorKey": "#FFD700", "lmk": 11800, "detailMsgOtherForm": "{1}: {0} {3}"},
    {"chatType": 8, "hexColorKey": "#44FF44", "lmk": 11799},
    {"chatType": 9, "hexColorKey": "#FF8844", "lmk": 11800,
     "detailMsgOtherForm": "{1} {0} {3}>{4}", "detailMsgMineForm": "me {0}"}])";

// The outer body of a send request. Its message field is a string that holds the whole chat line
// as JSON.
struct SentBody {
    std::string message;

    void Describe(Fields& f) { f("message", message); }
};

// Kinds that have a notice form. Kind 3 is left out on purpose for the test of kinds without a
// notice; kind 15 is the one a beast demon is announced under.
constexpr const char* NOTICE_KINDS = R"([
    {"noticeType": 0, "msgFormLmk": 12347, "colorKeys": ["#FF0000"]},
    {"noticeType": 1, "msgFormLmk": 12347, "colorKeys": ["#FF0000"]},
    {"noticeType": 4, "msgFormLmk": 12347, "colorKeys": ["#FF0000"]},
    {"noticeType": 13, "msgFormLmk": 946108, "colorKeys": ["#FF0000"]},
    {"noticeType": 15, "msgFormLmk": 946108, "colorKeys": ["#FF0000"]}])";

class ChatLinesTest : public SessionTest {
protected:
    // The tables and texts must be in place before a line is built or read. The prepared answer
    // reports success, so a posted line counts as delivered.
    ChatLinesTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"chatTypeData", CHAT_TYPES}, {"chatItemNoticeData", NOTICE_KINDS}}));
        LoadShippedTexts();
        user.Account().SetUserName("Ann");
        network->Answer(SEND_PATH, R"({"successCode":0,"message":"{}"})");
    }

    /// The lines that reached the server, as it read them.
    std::vector<ChatDto> Posted() {
        std::vector<ChatDto> lines;
        for (const HttpRequest& request : network->Sent(SEND_PATH)) {
            // Two parses are needed: the first opens the body, the second reads the line stored as
            // text inside it.
            lines.push_back(Json::Parse<ChatDto>(Json::Parse<SentBody>(request.body).message));
        }
        return lines;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(ChatLinesTest, ASharedFightIsPostedOnceWithItsParameters) {
    const Task<bool> posting = ChatSender::SendPVPServerMessage("Ann", "Bob", "Bob", -1);
    // The task finishes only once the answer has been handled, so Result() is read after time has
    // moved on.
    StepSeconds(1);
    EXPECT_TRUE(posting.Result());

    const std::vector<ChatDto> lines = Posted();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].chatType, ChatType::PVPServer);
    // The parameters are the attacker, the defender and the winner, in that order; here Bob
    // defended and won.
    EXPECT_EQ(lines[0].paramStrings, "Ann,Bob,Bob");
    EXPECT_EQ(lines[0].fromNickname, "Ann");
}

TEST_F(ChatLinesTest, ATestersAcquisitionIsNotAnnounced) {
    // The tester flag is read at the time of sending, so the same call goes through once it is
    // cleared.
    session.SetIsTester(true);
    ChatSender::SendDemonPowerSystemMessage(vantel::VantelSummonItemType::WING, 11, 0);
    StepSeconds(1);
    EXPECT_TRUE(Posted().empty());

    session.SetIsTester(false);
    ChatSender::SendDemonPowerSystemMessage(vantel::VantelSummonItemType::WING, 11, 0);
    StepSeconds(1);
    ASSERT_EQ(Posted().size(), 1u);
    // The fields are the player's name, the kind, the item's id and the last argument. The first
    // 11 is the kind of WING and the second is the id passed above.
    EXPECT_EQ(Posted()[0].paramStrings, "Ann,11,11,0");
}

/// A bulk reward announces each rare companion at once: the lines beyond a burst are not sent, so the request
/// queue never grows long enough to read as a lost connection.
TEST_F(ChatLinesTest, ABulkRewardsAnnouncementsNeverFillTheRequestQueue) {
    constexpr int ANNOUNCED = 60;
    constexpr size_t BURST = 10;
    int congestions = 0;
    vantel::RequestHandler::OnExceedQueueLimit().Subscribe([&] { ++congestions; });
    // All sixty are sent without a step of time between them, so no answer can arrive to make
    // room.
    for (int id = 0; id < ANNOUNCED; ++id) {
        ChatSender::SendDemonPowerSystemMessage(vantel::VantelSummonItemType::WING, id, 0);
    }
    StepSeconds(5);
    EXPECT_EQ(congestions, 0);
    EXPECT_EQ(Posted().size(), BURST);

    ChatSender::SendDemonPowerSystemMessage(vantel::VantelSummonItemType::WING, ANNOUNCED, 0);
    StepSeconds(1);
    EXPECT_EQ(Posted().size(), BURST + 1) << "once answered, a line goes again";
}

TEST_F(ChatLinesTest, ARareCompanionReachesChatNamedInTheReadersText) {
    // Empty server answers still fill both lists from the tables. The test takes the front entries
    // and reads their ids and names, so it does not depend on particular rows.
    Player::BeastDemon::Init({}, {});
    Player::Orb::Init({});
    const Player::BeastDemonCache& beastDemon = *Player::BeastDemon::BeastDemons->front();
    const Player::OrbCache& orb = *Player::Orb::Orbs->front();
    CompanionScreens::SendDemonPowerSystemMessage(SummonItemType::BEAST_DEMON, beastDemon.Id());
    CompanionScreens::SendDemonPowerSystemMessage(SummonItemType::ORB, orb.Id());
    StepSeconds(1);

    std::vector<ChatDto> lines = Posted();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].chatType, ChatType::ServerSystem);
    EXPECT_EQ(lines[0].paramStrings, Format("Ann,15,{0},0", beastDemon.Id()));
    const std::string announced = ChatLines::MigrationSystemDto(lines[0]).msg;
    // The match stops at the colour's "#", so the digits of the companion's colour are left open.
    EXPECT_THAT(announced, testing::StartsWith("<color=cyan>Ann</color> found <color=#"));
    EXPECT_THAT(announced, testing::EndsWith(">" + beastDemon.Name() + "</color>!"));
    EXPECT_THAT(ChatLines::MigrationSystemDto(lines[1]).msg, testing::HasSubstr(orb.Name()));

    // Kind 15 has a notice, but no companion has the id 999999, so the line becomes empty instead
    // of showing raw parameters.
    ChatDto unknown = ChatLines::MakeChatDto({.msg = "Ann,15,999999,0", .chatType = ChatType::ServerSystem});
    EXPECT_EQ(ChatLines::MigrationSystemDto(unknown).msg, "");

    // An id past the int range names no companion, not the one its low bits would.
    const int64_t wide = beastDemon.Id() + (int64_t{1} << 32);
    // With an id of 1, for example, the sum is 4294967297, whose low 32 bits are 1 again.
    // Narrowing it to int would therefore find a real companion.
    ChatDto widened =
        ChatLines::MakeChatDto({.msg = Format("Ann,15,{0},0", wide), .chatType = ChatType::ServerSystem});
    EXPECT_EQ(ChatLines::MigrationSystemDto(widened).msg, "");
}

TEST_F(ChatLinesTest, AFightsWinnerIsWhiteWhenTheDefenderWon) {
    ChatDto defended = ChatLines::MakeChatDto({.msg = "Ann,Bob,Bob", .chatType = ChatType::PVPServer});
    ChatDto attacked = ChatLines::MakeChatDto({.msg = "Ann,Bob,Ann", .chatType = ChatType::PVPServer});

    // The third parameter names the winner. Bob is also the second one, the defender, and is drawn
    // white; Ann, the attacker, is drawn cyan when she wins.
    EXPECT_THAT(ChatLines::MigrationPVPSystemDto(defended).msg,
                testing::HasSubstr("<color=white>Bob</color>"));
    EXPECT_THAT(ChatLines::MigrationPVPSystemDto(attacked).msg,
                testing::HasSubstr("and <color=cyan>Ann</color> won"));

    // A help line with malformed parameters also ends up empty, so a reader never sees the bare
    // list.
    ChatDto broken = ChatLines::MakeChatDto({.msg = "Ann,Bob", .chatType = ChatType::HelpServer});
    EXPECT_EQ(ChatLines::MigrationHelpSystemDto(broken).msg, "");
}

TEST_F(ChatLinesTest, AFindsNoticeKeepsItsTextOnlyWhenItsKindHasNoNotice) {
    // Two outcomes are kept apart. A known kind whose find cannot be named gives an empty text. A
    // line that does not read as a notice at all keeps its words: its kind has no row, its kind is
    // not a number, or it has fewer than three fields, as in "Ann,0".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Ann,0,5", ""},         // an item without its upgrade
        {"Ann,0,999999,3", ""},  // an item that the table lacks
        {"Ann,1,999999", ""},    // a doll that the table lacks
        {"Ann,4,5", ""},         // a kind with a notice but no name to find
        {"Ann,3,5", "Ann,3,5"},  // a kind without a notice
        {"Ann,x,5", "Ann,x,5"}, {"Ann,0", "Ann,0"},
    };
    for (const auto& [parameters, text] : cases) {
        ChatDto line = ChatLines::MakeChatDto({.msg = parameters, .chatType = ChatType::ServerSystem});
        EXPECT_EQ(ChatLines::MigrationSystemDto(line).msg, text) << parameters;
    }
}

// The parameters hold a name, the id of the text form and a position, with -1 for no position.
struct GroupNewsCase {
    const char* parameters;
    ChatType kind;
    const char* text;
};

/// A news line of a guild or troop as its readers see it.
std::string ReadGroupNews(const GroupNewsCase& news) {
    ChatDto line = ChatLines::MakeChatDto({.msg = news.parameters, .chatType = news.kind});
    // A kind other than GuildSystem is read as troop news, so cases should use only the two system
    // kinds.
    const ChatDto read = news.kind == ChatType::GuildSystem ? ChatLines::MigrationGuildSystemDto(line)
                                                            : ChatLines::MigrationShockTroopSystemDto(line);
    return read.msg;
}

void ExpectGroupNews(std::initializer_list<GroupNewsCase> cases) {
    for (const GroupNewsCase& news : cases) {
        EXPECT_EQ(ReadGroupNews(news), news.text) << news.parameters;
    }
}

TEST_F(ChatLinesTest, GuildNewsIsRebuiltFromItsFormAndAMissingPositionNamesNoRole) {
    // The first text starts with a blank because the form puts the role before " calls", and
    // position -1 fills it with nothing. In the second case "form" is not a text id, so no news
    // can be built.
    ExpectGroupNews({
        {"Ann,12347,-1", ChatType::GuildSystem, " calls for help in Ann!"},
        {"Ann,form,1", ChatType::ShockTroopSystem, ""},
        // The form comes from another player's line: one that wants more values than a news line has is no
        // news.
        {"Ann,10087,1", ChatType::GuildSystem, ""},
    });
}

// Regular members hold position 0: only the -1 of a departure names no role.
TEST_F(ChatLinesTest, GroupNewsOfAnAppointmentToRegularNamesThatPosition) {
    // The same parameters give Trooper or Member, since the kind of line decides which set of role
    // names position 0 is looked up in.
    ExpectGroupNews({
        {"Ann,12145,0", ChatType::ShockTroopSystem, "Ann is now Trooper."},
        {"Ann,12145,0", ChatType::GuildSystem, "Ann is now Member."},
        {"Ann,13317,-1", ChatType::ShockTroopSystem, "Ann was expelled from the troop."},
    });
}

TEST_F(ChatLinesTest, LabelsAndRowLooksFollowTheKind) {
    // This line counts as the player's own because its nickname equals the account name set by the
    // fixture.
    const ChatDto mine{.fromNickname = "Ann", .msg = "gg", .chatType = ChatType::PVPServer};
    const ChatDto theirs{.fromServerId = 7,
                         .toServerId = 12,
                         .fromNickname = "Bob",
                         .msg = "gg",
                         .chatType = ChatType::PVPServer};

    EXPECT_EQ(ChatLines::GetName(mine), "<color=#4BE070>Ann</color>");
    EXPECT_EQ(ChatLines::GetFullMsg(mine), "<color=#FF8844>me gg</color>");
    // Server ids are padded to four digits, so 7 and 12 read as S0007 and S0012. The white name
    // sits inside the row's own colour.
    EXPECT_EQ(ChatLines::GetFullMsg(theirs),
              "<color=#FF8844><color=white>Bob</color> gg S0007>S0012</color>");
    EXPECT_EQ(ChatLines::PrefabType(mine), Prefab::MyMessage);
    EXPECT_EQ(ChatLines::PrefabType(theirs), Prefab::OtherMessage);
    // World system lines and notices use the ordinary row of another player, unlike the server's
    // system lines below.
    EXPECT_EQ(ChatLines::PrefabType({.chatType = ChatType::WorldSystem}), Prefab::OtherMessage);
    EXPECT_EQ(ChatLines::PrefabType({.chatType = ChatType::WorldNotice}), Prefab::OtherMessage);
    EXPECT_EQ(ChatLines::PrefabType({.chatType = ChatType::ServerSystem}), Prefab::SystemMessage);
    EXPECT_EQ(ChatLines::PrefabType({.fromNickname = "Bob", .chatType = ChatType::HelpGuild}),
              Prefab::HelpMessage);
}

/// What a rich text shows, with no letter of it bold.
std::string DrawnUnbold(const std::string& text) {
    std::string drawn;
    // Markup is consumed here and only visible characters are collected. If a typed tag were taken
    // as markup, it would vanish from the result and turn the letters after it bold, so either
    // check exposes it.
    for (const MarkedCharacter& character : ReadMarkup(text, true)) {
        EXPECT_FALSE(character.bold) << text;
        AppendCodePoint(drawn, character.codePoint);
    }
    return drawn;
}

TEST_F(ChatLinesTest, APlayersWordsAndNamesAreDrawnAsTyped) {
    // Both the name and the message carry tags, since each is inserted into the form separately.
    // The quote, percent sign and smiley have to come through unchanged too.
    const ChatDto typed{
        .fromNickname = "<b>Bob", .msg = "<b>isn't it, 50% off :)</b>", .chatType = ChatType::Server};
    EXPECT_EQ(DrawnUnbold(ChatLines::GetFullMsg(typed)), "<b>Bob: <b>isn't it, 50% off :)</b>");

    // Names inside a parameter list take another path, through the fight's form, and need the same
    // protection.
    ChatDto fight = ChatLines::MakeChatDto({.msg = "<b>Cy,Bob,Bob", .chatType = ChatType::PVPServer});
    EXPECT_THAT(DrawnUnbold(ChatLines::MigrationPVPSystemDto(fight).msg), testing::HasSubstr("<b>Cy"));
}

TEST_F(ChatLinesTest, ALineSentUnderABanShowsOnlyToItsSender) {
    // True means that the line is to be hidden: it is flagged and its sender is not the player. An
    // unflagged line from Bob stays visible.
    EXPECT_TRUE(ChatLines::IsBlockShow({.fromNickname = "Bob", .isBlock = true}));
    EXPECT_FALSE(ChatLines::IsBlockShow({.fromNickname = "Ann", .isBlock = true}));
    EXPECT_FALSE(ChatLines::IsBlockShow({.fromNickname = "Bob"}));
}

// Needs no session, because it only parses. ContentsLock() maps both zero and an absent field to
// NONE, while the field itself keeps the raw number.
TEST(ChatDtoTest, AMissingOrZeroContentReadsAsNone) {
    EXPECT_EQ(Json::Parse<ChatDto>(R"({"contentsLockType":0})").ContentsLock(), ContentsLockType::NONE);
    EXPECT_EQ(Json::Parse<ChatDto>(R"({"msg":"x"})").ContentsLock(), ContentsLockType::NONE);
    EXPECT_EQ(Json::Parse<ChatDto>(R"({"contentsLockType":49})").contentsLockType, 49);
}

}  // namespace
}  // namespace ember
