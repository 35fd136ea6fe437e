/*
 * Tests the chat from the posting call to the readers, over real HTTP streams and, further down,
 * on the hub and the audience rule directly. A posted line is checked, cleaned, stamped with its
 * sender, stored for the history and pushed to the open streams that may read it, and the tests
 * look at both ends: what an Ear heard and what the history returns. Streams run in real time, so
 * a test waits for a condition, and proves a line's absence by a later marker. The hub's tests
 * hold subscriptions themselves and count which stay open.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "backend/OperatorCommands.h"
#include "backend/common/ChatHub.h"
#include "backend/common/Nicknames.h"
#include "backend/framework/Database.h"
#include "backend/framework/HttpServer.h"
#include "backend/routes/Admissions.h"
#include "backend/routes/Chat.h"
#include "backend/world/World.h"
#include "engine/async/MainThread.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Unicode.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "sdk/cloud/chat/ChatRequests.h"
#include "sdk/cloud/guild/GuildRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/cloud/shock_troop/ShockTroopRequests.h"
#include "sdk/web/Req.h"
#include "services/chat/ChatService.h"
#include "tables/shared/GuildRows.h"
#include "tests/support/BackendTest.h"
#include "tests/support/TemporaryFolder.h"

namespace ember::backend {
namespace {

constexpr int RED_GEM = 102;
constexpr int FUNDS = 5000;  // for founding guilds and troops

using namespace vantel;
using testing::ElementsAre;
using testing::IsEmpty;

/// Bounds only a failure: a line that comes is taken at once, however slow the build.
constexpr auto STREAM_PATIENCE = std::chrono::seconds(60);
// Fills the id arguments of a send, the first of which is the addressee's. A whisper sent with it
// names its reader by nickname instead.
constexpr int NO_ONE = -1;

/// A game's open stream and what it has heard.
struct Ear {
    EventStreamChatService service;
    std::vector<ChatDto> heard;
    // Plain fields without a lock: the stream's callbacks set them as WaitFor runs the main
    // thread's posted work, and the test reads them between those turns.
    bool isConnected = false;
    bool isDisconnected = false;
};

/// Lines pushed to real streams over HTTP, between three players of one backend.
class BackendChatTest : public BackendTest {
protected:
    // The base class is built first, so the backend is up before the three sign up. Ann alone gets
    // funds here, so she founds the guilds and troops; another founder needs a gift of its own.
    BackendChatTest() : ann(SignUp("ann")), bob(SignUp("bob")), eve(SignUp("eve")) {
        GiveItem(ann, RED_GEM, FUNDS);
    }

    // The name that the backend gives a new character: its id padded to four digits, so 7 becomes
    // Demon0007.
    static std::string NameOf(const TestPlayer& player) { return Format("Demon{0:D4}", player.characterId); }

    ResponseChatSaveDtoWrap Send(const TestPlayer& player, ChatType type, const std::string& text,
                                 const std::string& toNickname = "") {
        // The sender's id and name are false, so a test that reads the real ones back knows that
        // the server stamped them. isBlock is false for the same use in the ban's test.
        const ChatDto line{.fromCharacterId = 999,
                           .fromNickname = "someone else",
                           .msg = text,
                           .chatType = type,
                           .isBlock = false};
        return Await(CloudOf(player).Of<ChatRequests>().PostSendChatMessage(
            static_cast<int>(type), Json::Write(line), NO_ONE, toNickname, NO_ONE, NO_ONE, {}));
    }

    // Reads the stored lines that this player may see, newest first, which is why the expected
    // lists run backwards from the order of sending. It needs no open stream.
    std::vector<std::string> HistoryOf(const TestPlayer& player) {
        std::vector<std::string> texts;
        const auto group = Await(CloudOf(player).Of<ChatRequests>().GetPreviousChatMessage(100, {}));
        for (const ResponsePreviousChatMessageDto& entry : group->messages) {
            texts.push_back(Json::Parse<ChatDto>(entry.message).msg);
        }
        return texts;
    }

    // Returns once the stream is connected, so a line sent afterwards is pushed to it. The
    // callbacks keep a reference to the ear, which must therefore stay at its address while the
    // stream is open.
    void Open(Ear& ear, const TestPlayer& player) {
        ear.service.Connect(
            {.url = Format("{0}/chat/{1}/stream", backend->BaseUrl(), player.characterId),
             .accessToken = [token = player.accessToken] { return std::optional(token); }},
            {.onConnected = [&ear] { ear.isConnected = true; },
             .onDisconnected = [&ear] { ear.isDisconnected = true; },
             .onMessage =
                 [&ear](const std::string& json) { ear.heard.push_back(Json::Parse<ChatDto>(json)); }});
        EXPECT_TRUE(WaitFor([&] { return ear.isConnected; }));
    }

    // Sends the line as it is given, without the false sender that Send puts in, and tells whether
    // the backend took it.
    bool PostNews(const TestPlayer& player, const ChatDto& line) {
        return Await(CloudOf(player).Of<ChatRequests>().PostSendChatMessage(
                         static_cast<int>(line.chatType), Json::Write(line), NO_ONE, "", NO_ONE, NO_ONE, {}))
            .IsSuccess();
    }

    static ShockTroopRequests TroopsOf(const TestPlayer& player) {
        return CloudOf(player).Of<ShockTroopRequests>();
    }

    /// Ann founds a troop that Bob and Eve join.
    int FoundTroopOfThree() {
        const std::vector<int> marks{0, 0, 0};
        EXPECT_TRUE(Await(TroopsOf(ann).CreateShockTroop("Hellwardens", marks, marks, {})).IsSuccess());
        const int troop = Await(TroopsOf(ann).GetMyShockTroop({})).info->id;
        // Neither join waits for Ann's consent, so the troop has its three members on return.
        EXPECT_TRUE(Await(TroopsOf(bob).JoinShockTroop(troop, {})).IsSuccess());
        EXPECT_TRUE(Await(TroopsOf(eve).JoinShockTroop(troop, {})).IsSuccess());
        return troop;
    }

    /// The stream runs on real time, outside the frames.
    static bool WaitFor(const std::function<bool()>& condition) {
        // Counts on the steady clock, because tests move WallClock() by minutes and hours and the
        // patience must be real time.
        const auto deadline = std::chrono::steady_clock::now() + STREAM_PATIENCE;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            // Runs what the streams posted to the main thread. Without it the ears would stay
            // empty and each wait would last until the deadline.
            MainThread::RunPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Looks once more, since the last turn may have met the condition just as the time ran
        // out.
        return condition();
    }

    /// Lines after a marker that all three read, so that a missing line is no race.
    void Settle(Ear& first, Ear& second, Ear& third) {
        // A stream keeps the order of its lines, so once the marker is the last line in an ear,
        // whatever was sent before it has either arrived or will not come. The marker is an
        // ordinary server line from Ann: it also stands in the history, and nothing may be sent
        // between it and the check.
        Send(ann, ChatType::Server, "marker");
        EXPECT_TRUE(WaitFor([&] {
            return !first.heard.empty() && first.heard.back().msg == "marker" && !second.heard.empty() &&
                   second.heard.back().msg == "marker" && !third.heard.empty() &&
                   third.heard.back().msg == "marker";
        }));
    }

    static std::vector<std::string> TextsOf(const Ear& ear) {
        std::vector<std::string> texts;
        for (const ChatDto& line : ear.heard) {
            texts.push_back(line.msg);
        }
        return texts;
    }

    TestPlayer ann;
    TestPlayer bob;
    TestPlayer eve;
};

TEST_F(BackendChatTest, AServerLineReachesEveryGameStampedWithItsRealSender) {
    Ear annEar, bobEar;
    Open(annEar, ann);
    Open(bobEar, bob);

    EXPECT_TRUE(Send(ann, ChatType::Server, "hello").IsSuccess());
    // Asserted, not expected, because the checks below read the first line of an ear that could be
    // empty.
    ASSERT_TRUE(WaitFor([&] { return !bobEar.heard.empty() && !annEar.heard.empty(); }));

    const ChatDto& line = bobEar.heard.at(0);
    EXPECT_EQ(line.msg, "hello");
    EXPECT_EQ(line.fromCharacterId, ann.characterId);
    EXPECT_EQ(line.fromNickname, NameOf(ann));
    EXPECT_FALSE(line.sendTimeIsoString.empty());
    // Eve has no stream open, so she learns of the line from the store alone.
    EXPECT_THAT(HistoryOf(eve), ElementsAre("hello"));
}

/// Controls, direction marks, invisible characters and a pile of accents split by them, as a sender may type
/// them, and what readers see of them.
const std::string TYPED =
    std::string("a") + '\0' +
    "b\x1b[2J\r\nc \u202Edcba\u202C e\u0301\u0302\u0303\u0304\u0305\u0306\u200B\u0307\u0308 "
    "x\uFEFFy\u00AD";
// The NUL and the escape go, but "[2J" is plain text and stays. The line break becomes one space,
// and the direction marks vanish without turning "dcba" around. Of the accents on "e" the first
// four stay; the two after the zero-width space are dropped too, so an invisible character does
// not start the count anew. The marks within "xy" leave no gap.
const std::string READABLE = "ab[2J c dcba e\u0301\u0302\u0303\u0304 xy";

/// What the sender typed reaches the readers without what a screen would draw over other lines.
TEST_F(BackendChatTest, ALineReachesItsReadersWithoutControlsOrDirectionMarks) {
    Ear bobEar;
    Open(bobEar, bob);

    EXPECT_TRUE(Send(ann, ChatType::Server, TYPED).IsSuccess());
    ASSERT_TRUE(WaitFor([&] { return !bobEar.heard.empty(); }));

    EXPECT_EQ(bobEar.heard.at(0).msg, READABLE);
    EXPECT_THAT(HistoryOf(eve), ElementsAre(READABLE));
}

TEST_F(BackendChatTest, ALineStoredBeforeTheServerCleanedItIsCleanedAsItIsRead) {
    // Gives the table one well-formed row to work on, with its sender and kind as the server
    // writes them.
    EXPECT_TRUE(Send(ann, ChatType::Server, "marker").IsSuccess());
    backend->Operate([&](Context& context) {
        ChatDto stored = Json::Parse<ChatDto>(context.db.One("SELECT line FROM chat_lines").Text("line"));
        // Puts the raw text straight into the row, past the cleaning that a send goes through, so
        // the clean text below can come from the reading alone. The update has no condition
        // because this is the sole row.
        stored.msg = TYPED;
        context.db.Run("UPDATE chat_lines SET line = ?", {Json::Write(stored)});
    });
    EXPECT_THAT(HistoryOf(eve), ElementsAre(READABLE));
}

TEST_F(BackendChatTest, AWhisperReachesItsAddresseeAndItsSenderAlone) {
    Ear annEar, bobEar, eveEar;
    Open(annEar, ann);
    Open(bobEar, bob);
    Open(eveEar, eve);

    // The spaces around Bob's name must not keep the whisper from finding him.
    Send(ann, ChatType::Whisper, "for bob", " " + NameOf(bob) + " ");
    Send(bob, ChatType::Whisper, "for ann", NameOf(ann));
    Settle(annEar, bobEar, eveEar);

    EXPECT_THAT(TextsOf(annEar), ElementsAre("for bob", "for ann", "marker"));
    EXPECT_THAT(TextsOf(bobEar), ElementsAre("for bob", "for ann", "marker"));
    EXPECT_THAT(TextsOf(eveEar), ElementsAre("marker"));
    EXPECT_THAT(HistoryOf(eve), ElementsAre("marker"));
    // The history keeps whispers for both ends: Bob finds the one he got and the one he sent,
    // while Eve's holds the marker alone.
    EXPECT_THAT(HistoryOf(bob), ElementsAre("marker", "for ann", "for bob"));
}

TEST_F(BackendChatTest, AWhisperThatNamesOnlyItsAddresseesIdReachesItUnderItsName) {
    const ChatDto line{.msg = "by id", .chatType = ChatType::Whisper};
    // The addressee's id goes in place of NO_ONE and the nickname stays empty, so the server has
    // to look the name up for the reader.
    EXPECT_TRUE(Await(CloudOf(ann).Of<ChatRequests>().PostSendChatMessage(static_cast<int>(ChatType::Whisper),
                                                                          Json::Write(line), bob.characterId,
                                                                          "", NO_ONE, NO_ONE, {}))
                    .IsSuccess());

    const auto history = Await(CloudOf(bob).Of<ChatRequests>().GetPreviousChatMessage(100, {}));
    ASSERT_EQ(history->messages.size(), 1u);
    const ChatDto heard = Json::Parse<ChatDto>(history->messages.at(0).message);
    EXPECT_EQ(heard.msg, "by id");
    EXPECT_EQ(heard.toNickname, NameOf(bob));
    EXPECT_THAT(HistoryOf(eve), IsEmpty());
}

TEST_F(BackendChatTest, AGuildOrTroopLineWithoutAGroupReachesOnlyItsSender) {
    Ear annEar, bobEar, eveEar;
    Open(annEar, ann);
    Open(bobEar, bob);
    Open(eveEar, eve);

    // Ann has no guild and no troop, and neither has Bob. Being without a group must not count as
    // sharing one, or Bob would hear both lines.
    Send(ann, ChatType::Guild, "guild only");
    Send(ann, ChatType::ShockTroop, "troop only");
    Settle(annEar, bobEar, eveEar);

    EXPECT_THAT(TextsOf(annEar), ElementsAre("guild only", "troop only", "marker"));
    EXPECT_THAT(TextsOf(bobEar), ElementsAre("marker"));
    EXPECT_THAT(HistoryOf(bob), ElementsAre("marker"));
}

// Bob joins while his stream is open, and hears the guild from then on.
TEST_F(BackendChatTest, AGuildLineReachesTheSendersGuildAndNoOutsider) {
    Ear annEar, bobEar, eveEar;
    Open(annEar, ann);
    Open(bobEar, bob);
    Open(eveEar, eve);
    ASSERT_TRUE(
        Await(CloudOf(ann).Of<GuildRequests>().CreateGuild("Ashfall", {0, 0, 0}, {0, 0, 0}, {})).IsSuccess());
    const int guildId = Await(CloudOf(ann).Of<GuildRequests>().GetMyGuild({})).info->id;
    ASSERT_TRUE(Await(CloudOf(bob).Of<GuildRequests>().JoinGuild(guildId, {})).IsSuccess());

    // Bob's stream was opened before he joined, so this also needs the server to know his guild at
    // the time of sending. The reply carries the guild's id, which the client did not supply.
    const ResponseChatSaveDtoWrap sent = Send(bob, ChatType::Guild, "to the guild");
    Settle(annEar, bobEar, eveEar);

    EXPECT_EQ(Json::Parse<ResponseChatSaveDto>(sent.message).guildId, guildId);
    EXPECT_THAT(TextsOf(annEar), ElementsAre("to the guild", "marker"));
    EXPECT_THAT(TextsOf(eveEar), ElementsAre("marker"));
    EXPECT_THAT(HistoryOf(ann), ElementsAre("marker", "to the guild"));
    EXPECT_THAT(HistoryOf(eve), ElementsAre("marker"));
}

TEST_F(BackendChatTest, ATroopLineReachesTheTroopsMembersAlone) {
    const std::vector<int> marks{0, 0, 0};
    ASSERT_TRUE(Await(CloudOf(ann).Of<ShockTroopRequests>().CreateShockTroop("Hellwardens", marks, marks, {}))
                    .IsSuccess());
    const int troop = Await(CloudOf(ann).Of<ShockTroopRequests>().GetMyShockTroop({})).info->id;
    ASSERT_TRUE(Await(CloudOf(bob).Of<ShockTroopRequests>().JoinShockTroop(troop, {})).IsSuccess());
    // Opened after the joining, unlike in the guild's test, so here a stream has to learn its
    // reader's troop as it opens.
    Ear annEar, bobEar, eveEar;
    Open(annEar, ann);
    Open(bobEar, bob);
    Open(eveEar, eve);

    const ResponseChatSaveDtoWrap sent = Send(bob, ChatType::ShockTroop, "to the troop");
    Settle(annEar, bobEar, eveEar);

    EXPECT_EQ(sent.MessageWrapper().shockTroopId, troop);
    EXPECT_THAT(TextsOf(annEar), ElementsAre("to the troop", "marker"));
    EXPECT_THAT(TextsOf(eveEar), ElementsAre("marker"));
    EXPECT_THAT(HistoryOf(ann), ElementsAre("marker", "to the troop"));
    EXPECT_THAT(HistoryOf(eve), ElementsAre("marker"));
}

/// Streams opened before the troop existed follow their readers in, out, and past the troop's end.
TEST_F(BackendChatTest, AnOpenStreamFollowsItsReaderIntoAndOutOfTroops) {
    Ear annEar, bobEar, eveEar;
    Open(annEar, ann);
    Open(bobEar, bob);
    Open(eveEar, eve);
    const int troop = FoundTroopOfThree();
    Send(ann, ChatType::ShockTroop, "all three");

    // Bob goes by himself and Eve is sent away: two different calls, and each must take the open
    // stream out of the troop.
    ASSERT_TRUE(Await(TroopsOf(bob).ShockTroopLeave(troop, {})).IsSuccess());
    ASSERT_TRUE(Await(TroopsOf(ann).ShockTroopKickOut(troop, eve.characterId, {})).IsSuccess());
    Send(ann, ChatType::ShockTroop, "ann alone");

    // A troop founded after the deletion may take the old one's id.
    ASSERT_TRUE(Await(TroopsOf(ann).ShockTroopDelete(troop, {})).IsSuccess());
    const TestPlayer dan = SignUp("dan");
    // Dan founds the second troop and needs funds of his own, as the fixture pays Ann alone.
    GiveItem(dan, RED_GEM, FUNDS);
    const std::vector<int> marks{0, 0, 0};
    ASSERT_TRUE(Await(TroopsOf(dan).CreateShockTroop("Ashwalkers", marks, marks, {})).IsSuccess());
    // If Ann's stream still carried the deleted troop's id and the new troop took that id, she
    // would hear this line between her own and the marker.
    Send(dan, ChatType::ShockTroop, "the new troop");
    Settle(annEar, bobEar, eveEar);

    EXPECT_THAT(TextsOf(annEar), ElementsAre("all three", "ann alone", "marker"));
    EXPECT_THAT(TextsOf(bobEar), ElementsAre("all three", "marker"));
    EXPECT_THAT(TextsOf(eveEar), ElementsAre("all three", "marker"));
}

TEST_F(BackendChatTest, OnlyTheOperatorAnnouncesNotices) {
    // An ordinary send that names a notice's kind. It is refused, and the history below holds the
    // operator's notice without "fake".
    const auto sent = Await(CloudOf(ann).Of<ChatRequests>().PostSendChatMessage(
        static_cast<int>(ChatType::ServerNotice), Json::Write(ChatDto{.msg = "fake"}), NO_ONE, "", NO_ONE,
        NO_ONE, {}));
    EXPECT_FALSE(sent.IsSuccess());
    TakeErrors();

    backend->Operate(
        [](Context& context) { Chat::SendNotice(context, ChatType::WorldNotice, "maintenance"); });
    EXPECT_THAT(HistoryOf(bob), ElementsAre("maintenance"));
}

TEST_F(BackendChatTest, ABannedSendersLinesReachOnlyThemselvesAndTheHistoryCarriesTheWindow) {
    Ear annEar, bobEar, eveEar;
    Open(annEar, ann);
    Open(bobEar, bob);
    Open(eveEar, eve);
    backend->Operate([&](Context& context) {
        // The window opened an hour ago and closes in an hour, so the ban is in force for the line
        // below.
        Chat::Ban(context, bob.characterId, context.now - TimeSpan::FromHours(1),
                  context.now + TimeSpan::FromHours(1));
    });

    Send(bob, ChatType::Server, "banned words");
    Settle(annEar, bobEar, eveEar);

    EXPECT_THAT(TextsOf(annEar), ElementsAre("marker"));
    // Bob hears his own banned line and then Ann's marker: the ban stops what he says to others,
    // not what he hears. The count is asserted since the next check reads the first line.
    ASSERT_EQ(bobEar.heard.size(), 2u);
    // Send posted the line with isBlock false, so the mark was set by the server.
    EXPECT_TRUE(bobEar.heard.at(0).isBlock);
    // The window's two ends travel with the history, where Bob's game can read them; neither may
    // be empty.
    const auto group = Await(CloudOf(bob).Of<ChatRequests>().GetPreviousChatMessage(10, {}));
    EXPECT_FALSE(group->startTime.empty());
    EXPECT_FALSE(group->endTime.empty());
    EXPECT_THAT(HistoryOf(eve), ElementsAre("marker"));
}

TEST_F(BackendChatTest, TheTranslatorEchoesATextAlreadyInTheLanguageAndRefusesOthers) {
    ChatRequests chat = CloudOf(ann).Of<ChatRequests>();

    // The text is English and so is the language asked for: it comes back unchanged with code 0.
    // Asked for Korean, the same text yields another code and an empty translation, not the
    // original passed off as one.
    const ResponseTranslate same = Await(chat.RequestTranslate("good game", "en", {}));
    EXPECT_EQ(same.successCode, 0);
    EXPECT_EQ(same.translatedMessage, "good game");

    const ResponseTranslate other = Await(chat.RequestTranslate("good game", "ko", {}));
    EXPECT_NE(other.successCode, 0);
    EXPECT_TRUE(other.translatedMessage.empty());
}

TEST_F(BackendChatTest, AStreamNeedsTheCharactersOwnLogin) {
    Ear stranger;
    // The address is Ann's and the login is Bob's, which is valid for his own stream. A good login
    // is not enough; it must belong to the character in the path.
    stranger.service.Connect({.url = Format("{0}/chat/{1}/stream", backend->BaseUrl(), ann.characterId),
                              .accessToken = [token = bob.accessToken] { return std::optional(token); }},
                             {.onConnected = [&] { stranger.isConnected = true; },
                              .onDisconnected = [&] { stranger.isDisconnected = true; },
                              .onMessage = [&](const std::string&) {}});
    // A refused stream reports itself as disconnected without having reported a connection, so the
    // wait is for that callback.
    EXPECT_TRUE(WaitFor([&] { return stranger.isDisconnected; }));
    EXPECT_FALSE(stranger.isConnected);
}

TEST_F(BackendChatTest, AStoppingBackendEndsItsStreamsAtOnce) {
    Ear annEar;
    Open(annEar, ann);

    // Destroys the backend while the stream is open. The pointer is null from here on, so nothing
    // below may use it.
    backend.reset();
    EXPECT_TRUE(WaitFor([&] { return annEar.isDisconnected; }));
}

// An account shut out hears no more lines, whether the operator acts in the backend's process or, as the
// operator's commands do, over the data folder from a process of its own.
TEST_F(BackendChatTest, ShuttingOutAnAccountEndsItsOpenStreams) {
    Ear annEar, bobEar, eveEar;
    Open(annEar, ann);
    Open(bobEar, bob);
    Open(eveEar, eve);

    backend->Operate([&](Context& context) { Admissions::ShutOut(context, bob.accountId, true); });
    EXPECT_TRUE(WaitFor([&] { return bobEar.isDisconnected; }));
    // Works on the data folder and not through the running backend, which has to notice the change
    // by itself.
    OperatorCommands::OperateOn(DataFolder::Path(), TimeSpan(),
                                [&](Context& context) { Admissions::ShutOut(context, eve.accountId, true); });
    // Sent before the wait for Eve's stream to end, so it may still be open. She must not hear the
    // line even then, as the empty ear below checks.
    Send(ann, ChatType::Server, "after the shut-out");
    EXPECT_TRUE(WaitFor([&] { return !annEar.heard.empty(); }));
    EXPECT_TRUE(WaitFor([&] { return eveEar.isDisconnected; }));
    EXPECT_THAT(TextsOf(bobEar), IsEmpty());
    EXPECT_THAT(TextsOf(eveEar), IsEmpty());
}

/// A line of a kind whose text is its parameters, as the game builds it.
ChatDto ParameterLine(ChatType type, const std::string& parameters) {
    // The text goes into both msg and paramStrings, so a test can see whether the server corrects
    // the one, the other or both.
    return {.msg = parameters, .chatType = type, .paramStrings = parameters};
}

TEST_F(BackendChatTest, ALineAboutAPlayerNamesItsSenderWhateverItClaims) {
    Ear annEar, bobEar, eveEar;
    Open(annEar, ann);
    Open(bobEar, bob);
    Open(eveEar, eve);
    ChatRequests chat = CloudOf(bob).Of<ChatRequests>();
    const auto post = [&](const ChatDto& line) {
        return Await(chat.PostSendChatMessage(static_cast<int>(line.chatType), Json::Write(line), NO_ONE, "",
                                              NO_ONE, NO_ONE, {}));
    };

    // Both lines come from Bob but put Ann's name first, where the acting player stands.
    EXPECT_TRUE(post(ParameterLine(ChatType::ServerSystem, NameOf(ann) + ",10,5,0")).IsSuccess());
    EXPECT_TRUE(
        post(ParameterLine(ChatType::HelpServer, NameOf(ann) + "," + NameOf(eve) + ",49")).IsSuccess());
    Settle(annEar, bobEar, eveEar);

    // The server replaces the first field and leaves the others: Eve keeps her place as the second
    // name of the help line, and the numbers are untouched.
    EXPECT_THAT(TextsOf(eveEar),
                ElementsAre(NameOf(bob) + ",10,5,0", NameOf(bob) + "," + NameOf(eve) + ",49", "marker"));
    // The parameters must be corrected along with the text, or a reader that builds its line from
    // them would still see Ann's name.
    EXPECT_EQ(eveEar.heard.at(0).paramStrings, NameOf(bob) + ",10,5,0");
    EXPECT_EQ(eveEar.heard.at(1).fromNickname, NameOf(bob));
}

TEST_F(BackendChatTest, OnlyTheServerAnnouncesWorldLinesAndAResultMustBeTheSendersFight) {
    ChatRequests chat = CloudOf(bob).Of<ChatRequests>();
    const auto post = [&](const ChatDto& line) {
        return Await(chat.PostSendChatMessage(static_cast<int>(line.chatType), Json::Write(line), NO_ONE, "",
                                              NO_ONE, NO_ONE, {}));
    };
    // A result reads sender, opponent, winner. The sender comes first even where, as here, the
    // opponent was the attacker.
    const std::string bobBeatEve = NameOf(bob) + "," + NameOf(eve) + "," + NameOf(bob);
    backend->Operate([&](Context& context) {
        // One finished fight: Eve attacked Bob and attacker_won is 0, so Bob won.
        context.db.Run(
            "INSERT INTO covenant_fights (attacker, target, opponent, type, chat_type, started, is_end, "
            "ended, "
            "attacker_won) VALUES (?, ?, ?, 0, 0, ?, 1, ?, 0)",
            {eve.characterId, bob.characterId, bob.characterId, context.now, context.now});
    });

    // The four refusals in turn: a world line from a player, a fight with Ann that is not on
    // record, the recorded fight with the wrong winner, and a text with two fields in place of
    // three.
    EXPECT_FALSE(post(ParameterLine(ChatType::WorldSystem, NameOf(bob) + ",10,5,0")).IsSuccess());
    EXPECT_FALSE(post(ParameterLine(ChatType::PVPServer, NameOf(bob) + "," + NameOf(ann) + "," + NameOf(bob)))
                     .IsSuccess());
    EXPECT_FALSE(post(ParameterLine(ChatType::PVPServer, NameOf(bob) + "," + NameOf(eve) + "," + NameOf(eve)))
                     .IsSuccess());
    EXPECT_FALSE(post(ParameterLine(ChatType::PVPServer, "1,2")).IsSuccess());
    TakeErrors();
    // Eve attacked and lost: Bob may share his win over her.
    EXPECT_TRUE(post(ParameterLine(ChatType::PVPServer, bobBeatEve)).IsSuccess());
    EXPECT_THAT(HistoryOf(ann), ElementsAre(bobBeatEve));
}

TEST_F(BackendChatTest, AnInvasionsDuelIsOneOfTheSendersFights) {
    ChatRequests chat = CloudOf(bob).Of<ChatRequests>();
    const auto post = [&](const std::string& parameters) {
        const ChatDto line = ParameterLine(ChatType::PVPServer, parameters);
        return Await(chat.PostSendChatMessage(static_cast<int>(line.chatType), Json::Write(line), NO_ONE, "",
                                              NO_ONE, NO_ONE, {}))
            .IsSuccess();
    };
    // Bob invaded Eve's town and her defence won; Ann's defence against Bob is still being fought.
    backend->Operate([&](Context& context) {
        // The second parameter is the invader; the first fills both host and defender. Both rows
        // say that the defender won, so is_end is what sets the finished fight apart from the open
        // one.
        const auto fight = [&](const TestPlayer& invader, const TestPlayer& defender, int isEnd) {
            context.db.Run(
                "INSERT INTO invade_fights (uuid, kind, host, invader, defender, invader_debuff, "
                "invader_hp_start, started, is_end, ended, defender_won) VALUES ('raid', 0, ?1, ?2, ?1, 0, "
                "1, ?3, "
                "?4, ?3, 1)",
                {defender.characterId, invader.characterId, context.now, isEnd});
        };
        fight(bob, eve, 1);
        fight(bob, ann, 0);
    });

    // The first claims Bob as winner against the record. The second names the winner that Ann's
    // row holds, but that fight has not ended, so its result does not count yet.
    EXPECT_FALSE(post(NameOf(bob) + "," + NameOf(eve) + "," + NameOf(bob)));
    EXPECT_FALSE(post(NameOf(bob) + "," + NameOf(ann) + "," + NameOf(ann)));
    TakeErrors();
    // A defeat may be shared as well as a win, as long as the winner is named rightly.
    EXPECT_TRUE(post(NameOf(bob) + "," + NameOf(eve) + "," + NameOf(eve)));
}

TEST_F(BackendChatTest, AFlagBattleOrALabyrinthFightIsOneOfTheSendersFights) {
    ChatRequests chat = CloudOf(bob).Of<ChatRequests>();
    // Bob is the sender and the first name each time; a call gives the opponent and then the
    // winner.
    const auto post = [&](const TestPlayer& defender, const TestPlayer& winner) {
        const ChatDto line =
            ParameterLine(ChatType::PVPServer, NameOf(bob) + "," + NameOf(defender) + "," + NameOf(winner));
        return Await(chat.PostSendChatMessage(static_cast<int>(line.chatType), Json::Write(line), NO_ONE, "",
                                              NO_ONE, NO_ONE, {}))
            .IsSuccess();
    };
    // Bob took Eve's flag and lost at Ann's gate; Eve's win at Ann's gate was not his.
    backend->Operate([&](Context& context) {
        // Bob attacks, Eve defends and attacker_won is 1, so Bob took this one.
        context.db.Run(
            "INSERT INTO flag_battles (uuid, kind, field, region, attacker, defender, defender_troop, "
            "attacker_debuff, defender_debuff, hp_start, started, is_end, ended, attacker_won) "
            "VALUES ('flag', 0, 1, 1, ?1, ?2, 1, 0, 0, 100, ?3, 1, ?3, 1)",
            {bob.characterId, eve.characterId, context.now});
        // The season and the gate, both with id 1, that the gate fights below refer to.
        context.db.Run("INSERT INTO labyrinth_seasons (id, start, end, next_start) VALUES (1, 0, ?1, ?1)",
                       {context.now});
        context.db.Run(
            "INSERT INTO labyrinth_gates (id, season, number, server, barrier_end) "
            "VALUES (1, 1, 1, 1, 0)");
        const auto gateFight = [&](const std::string& uuid, const TestPlayer& attacker,
                                   const TestPlayer& defender, int attackerWon) {
            context.db.Run(
                "INSERT INTO labyrinth_battles (uuid, season, gate, attacker, defender, attacker_debuff, "
                "defender_debuff, hp_start, started, is_end, ended, attacker_won) "
                "VALUES (?1, 1, 1, ?2, ?3, 0, 0, 100, ?4, 1, ?4, ?5)",
                {uuid, attacker.characterId, defender.characterId, context.now, attackerWon});
        };
        gateFight("gate", bob, ann, 0);
        // Differs from Bob's fight in the attacker and the result. It shows that a fight is
        // matched by its two players and not by the gate: Eve's win here must not let Bob share a
        // result that names her as winner.
        gateFight("others", eve, ann, 1);
    });

    EXPECT_FALSE(post(ann, bob)) << "the gate's defence won";
    EXPECT_FALSE(post(eve, eve)) << "another's fight";
    TakeErrors();
    EXPECT_TRUE(post(eve, bob));
    EXPECT_TRUE(post(ann, ann));
}

TEST_F(BackendChatTest, APracticeFightIsSharedAgainstAProfileOpenedWithinTheHour) {
    // The two ways of loading another player's data that this test tells apart. Both return the
    // same kind of data, but only the first lets a practice fight be shared.
    constexpr int PROFILE = -1;
    constexpr int ARENA = 0;
    ChatRequests chat = CloudOf(bob).Of<ChatRequests>();
    const auto post = [&](const TestPlayer& opponent, const TestPlayer& winner) {
        const ChatDto line =
            ParameterLine(ChatType::PVPServer, NameOf(bob) + "," + NameOf(opponent) + "," + NameOf(winner));
        return Await(chat.PostSendChatMessage(static_cast<int>(line.chatType), Json::Write(line), NO_ONE, "",
                                              NO_ONE, NO_ONE, {}))
            .IsSuccess();
    };
    // Bob opened Eve's profile, from which a practice fight starts; Ann's he saw only for the arena.
    Await(CloudOf(bob).Save().LoadEnemyUserDataAll(eve.characterId, PROFILE, {}));
    Await(CloudOf(bob).Save().LoadEnemyUserDataAll(ann.characterId, ARENA, {}));
    // Counts the errors that would end a game, so that a refusal can be told from a failure of the
    // server.
    int serverErrors = 0;
    Req::OnServerError().Subscribe([&](int) { ++serverErrors; });

    // A practice fight leaves no result to compare with, so either of the two fighters may be
    // named as winner. Ann, who took no part, may not.
    EXPECT_TRUE(post(eve, eve));
    EXPECT_TRUE(post(eve, bob));
    EXPECT_FALSE(post(eve, ann));
    // Bob has loaded Ann's data too, but for the arena, which opens no practice fight.
    EXPECT_FALSE(post(ann, bob));
    // A sheet left open past the hour still starts a fight: its share is refused as by a rule.
    WallClock().Advance(TimeSpan::FromHours(2));
    EXPECT_FALSE(post(eve, bob));
    EXPECT_EQ(serverErrors, 0) << "a refused share ends no game";
}

/// The chat's limits hold what one account sends, and a line past them is a line not sent, which ends no
/// game: the announcements of a bulk reward come all at once.
TEST_F(BackendChatTest, ALinePastTheChatsLimitsIsNotSentAndEndsNoGame) {
    constexpr int BURST = 10;
    int serverErrors = 0;
    Req::OnServerError().Subscribe([&](int) { ++serverErrors; });
    int sent = 0;
    const auto announce = [&] {
        // The count of lines taken so far goes into the text, so no two accepted lines are alike.
        const ChatDto line = ParameterLine(ChatType::ServerSystem, Format("{0},10,5,{1}", NameOf(ann), sent));
        const bool isSent =
            Await(CloudOf(ann).Of<ChatRequests>().PostSendChatMessage(
                      static_cast<int>(line.chatType), Json::Write(line), NO_ONE, "", NO_ONE, NO_ONE, {}))
                .IsSuccess();
        sent += isSent;
        return isSent;
    };
    const auto burst = [&] {
        int taken = 0;
        // Tries eleven lines, one more than the limit. A result of exactly ten then shows both
        // that ten pass and that the next is refused.
        for (int i = 0; i <= BURST; ++i) {
            taken += announce();
        }
        return taken;
    };

    EXPECT_EQ(burst(), BURST) << "ten in ten seconds";
    EXPECT_TRUE(Send(bob, ChatType::Server, "still heard").IsSuccess()) << "another account";
    // Ten seconds clear the short limit, so the next ten pass: twenty in the minute so far, and
    // thirty after the next round.
    WallClock().Advance(TimeSpan::FromSeconds(10));
    EXPECT_EQ(burst(), BURST);
    WallClock().Advance(TimeSpan::FromSeconds(10));
    EXPECT_EQ(burst(), BURST);
    WallClock().Advance(TimeSpan::FromSeconds(10));
    // The short limit is clear again, but thirty lines lie within the last minute, so the longer
    // limit refuses this one.
    EXPECT_FALSE(announce()) << "thirty in a minute";
    WallClock().Advance(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(announce());

    // Three bursts of ten and the last line make 31, and Bob's single line makes 32. This stays
    // under the hundred that HistoryOf asks for.
    EXPECT_EQ(HistoryOf(eve).size(), static_cast<size_t>(sent + 1)) << "a refused line is not stored";
    EXPECT_EQ(serverErrors, 0);
}

/// A guild's or troop's news, as the game sends it after the act.
ChatDto NewsLine(ChatType type, const std::string& name, int form, int role) {
    // The three fields are the member's name, the form of the news and the role, with NO_NEWS_ROLE
    // where the form has none.
    return ParameterLine(type, Format("{0},{1},{2}", name, form, role));
}

/// Only what the guild's record tells passes as its news, naming the member as the record does, and none
/// reaches outsiders: a member may not pose as another or as the server.
TEST_F(BackendChatTest, AGuildsNewsIsOnlyWhatItsRecordTells) {
    const TestPlayer dan = SignUp("dan");
    const auto guildOf = [](const TestPlayer& player) { return CloudOf(player).Of<GuildRequests>(); };
    ASSERT_TRUE(Await(guildOf(ann).CreateGuild("Ashfall", {0, 0, 0}, {0, 0, 0}, {})).IsSuccess());
    const int guild = Await(guildOf(ann).GetMyGuild({})).info->id;
    ASSERT_TRUE(Await(guildOf(bob).JoinGuild(guild, {})).IsSuccess());
    ASSERT_TRUE(Await(guildOf(eve).JoinGuild(guild, {})).IsSuccess());
    constexpr int ELDER = static_cast<int>(GuildMemberRole::Elder);
    // These acts write the record that the cases are held against: three members joined, Bob was
    // made elder, and Eve was sent away.
    ASSERT_TRUE(Await(guildOf(ann).ChangePosition(guild, bob.characterId, ELDER, {})).IsSuccess());
    ASSERT_TRUE(Await(guildOf(ann).KickOut(guild, eve.characterId, {})).IsSuccess());
    constexpr GroupNewsForms FORMS = GUILD_NEWS_FORMS;
    constexpr int NONE = NO_NEWS_ROLE;

    struct Case {
        const TestPlayer* sender;
        std::string name;
        int form;
        int role;
        bool isTold;
    };
    // The name in small letters still finds Bob, and the readers get it as the record spells it.
    const std::string bobLower = ToLower(NameOf(bob));
    // The refused cases each break one thing: a role that was not given, an expulsion or a leaving
    // that did not happen, a form that does not exist, a name that is markup, and a sender from
    // outside the guild. Ann sends eight of the eleven, under the ten lines in ten seconds that
    // one account may send; with more rows of hers, a refusal could come from that limit instead.
    const Case cases[] = {
        {&ann, NameOf(bob), FORMS.roleChanged, ELDER, true},
        {&ann, bobLower, FORMS.roleChanged, ELDER, true},
        {&ann, NameOf(bob), FORMS.roleChanged, ELDER + 1, false},
        {&ann, NameOf(eve), FORMS.expelled, NONE, true},
        {&ann, NameOf(bob), FORMS.expelled, NONE, false},
        {&ann, NameOf(ann), FORMS.left, NONE, false},
        {&bob, NameOf(ann), FORMS.left, NONE, false},
        {&ann, NameOf(bob), FORMS.roleChanged + 100, ELDER, false},
        {&ann, "<color=red>Server</color>", FORMS.roleChanged, ELDER, false},
        {&dan, NameOf(bob), FORMS.roleChanged, ELDER, false},
        {&eve, NameOf(eve), FORMS.left, NONE, true},
    };
    std::vector<std::string> told;
    for (const Case& each : cases) {
        EXPECT_EQ(PostNews(*each.sender, NewsLine(ChatType::GuildSystem, each.name, each.form, each.role)),
                  each.isTold)
            << each.name << " " << each.form << " " << each.role;
        if (each.isTold) {
            // Put in front because the history runs newest first. The name in small letters is
            // swapped for the recorded spelling, so Bob's promotion stands in the list twice.
            told.insert(told.begin(), Format("{0},{1},{2}", each.name == bobLower ? NameOf(bob) : each.name,
                                             each.form, each.role));
        }
    }
    TakeErrors();

    // Eve was sent away, so her news that she left reaches the guild that she left.
    EXPECT_EQ(HistoryOf(bob), told);
    // Dan belongs to no guild, so he reads none of the news, nor does his own refused line appear.
    EXPECT_THAT(HistoryOf(dan), IsEmpty());

    WallClock().Advance(TimeSpan::FromMinutes(2));
    // The same news passed above. Two minutes later the expulsion is still true but too old to
    // announce.
    EXPECT_FALSE(PostNews(ann, NewsLine(ChatType::GuildSystem, NameOf(eve), FORMS.expelled, NONE)));
    TakeErrors();
}

TEST_F(BackendChatTest, ATroopsNewsIsOnlyWhatItsRecordTells) {
    const int troop = FoundTroopOfThree();
    ASSERT_TRUE(Await(TroopsOf(ann).ShockTroopKickOut(troop, eve.characterId, {})).IsSuccess());
    constexpr GroupNewsForms FORMS = SHOCK_TROOP_NEWS_FORMS;
    const ChatType type = ChatType::ShockTroopSystem;

    // Refused in turn: Ann has not left, Bob was not sent away, and a guild's form number does not
    // count under a troop's kind.
    EXPECT_FALSE(PostNews(bob, NewsLine(type, NameOf(ann), FORMS.left, NO_NEWS_ROLE)));
    EXPECT_FALSE(PostNews(bob, NewsLine(type, NameOf(bob), FORMS.expelled, NO_NEWS_ROLE)));
    EXPECT_FALSE(PostNews(bob, NewsLine(type, NameOf(ann), GUILD_NEWS_FORMS.expelled, NO_NEWS_ROLE)));
    TakeErrors();
    const std::string expelled = Format("{0},{1},{2}", NameOf(eve), FORMS.expelled, NO_NEWS_ROLE);
    EXPECT_TRUE(PostNews(ann, NewsLine(type, NameOf(eve), FORMS.expelled, NO_NEWS_ROLE)));
    // Bob announces his leaving after the act, when he is no longer a member. The line must still
    // go to the troop that he left, where Ann reads it.
    ASSERT_TRUE(Await(TroopsOf(bob).ShockTroopLeave(troop, {})).IsSuccess());
    const std::string left = Format("{0},{1},{2}", NameOf(bob), FORMS.left, NO_NEWS_ROLE);
    EXPECT_TRUE(PostNews(bob, NewsLine(type, NameOf(bob), FORMS.left, NO_NEWS_ROLE)));

    EXPECT_THAT(HistoryOf(ann), ElementsAre(left, expelled));
    // Eve was out before the news was sent, so she does not read even the line about herself.
    EXPECT_THAT(HistoryOf(eve), IsEmpty());
}

TEST_F(BackendChatTest, AWhisperStaysInTheHistoryUnderAFloodOfOtherLines) {
    constexpr int FLOOD = 5'001;
    Send(ann, ChatType::Whisper, "for bob", NameOf(bob));
    // The notices are sent inside the backend, so the limit on a player's own lines does not cut
    // the flood short.
    backend->Operate([](Context& context) {
        for (int line = 0; line < FLOOD; ++line) {
            Chat::SendNotice(context, ChatType::WorldNotice, "flood");
        }
    });

    // The whisper is older than 5,001 notices and the history is asked for with 100, so a plain
    // cut at the newest lines of all kinds would lose it.
    const std::vector<std::string> history = HistoryOf(bob);
    EXPECT_THAT(history, testing::Contains("for bob"));
    EXPECT_THAT(HistoryOf(eve), testing::Not(testing::Contains("for bob")));
}

TEST_F(BackendChatTest, AnAccountsNewStreamTakesTheOldestsPlaceAndLeavesOthersTheirs) {
    constexpr int STREAMS = 8;
    // Held by pointer because the callbacks refer to their ear: a vector of ears would move them
    // as it grows.
    std::vector<std::unique_ptr<Ear>> annEars;
    for (int stream = 0; stream < STREAMS; ++stream) {
        annEars.push_back(std::make_unique<Ear>());
        // Waits for each connection before the next begins, so the first ear is certainly the
        // oldest stream.
        Open(*annEars.back(), ann);
    }
    Ear bobEar;
    Open(bobEar, bob);
    // The wait ends when the oldest stream has been closed to make room. Ann's newest and Bob's,
    // which is another account's, go on hearing.
    EXPECT_TRUE(WaitFor([&] { return annEars.front()->isDisconnected; }));

    Send(ann, ChatType::Server, "heard");
    EXPECT_TRUE(WaitFor([&] { return !bobEar.heard.empty() && !annEars.back()->heard.empty(); }));
    EXPECT_FALSE(bobEar.isDisconnected);
}

/// The places of one backend's hub, taken by owners of their own installations unless named.
class ChatHubPlacesTest : public testing::Test {
protected:
    using Subscription = std::shared_ptr<ChatHub::Subscription>;

    // Ends the hub's work on this database while it still exists: the body of a destructor runs
    // before the members are destroyed.
    ~ChatHubPlacesTest() override { ChatHub::Close(db); }

    // Each account gets an installation of its own unless one is named, so that the share of an
    // installation plays no part in the tests about accounts. The result is null when no place is
    // given, and the place lasts as long as the pointer is held.
    Subscription Take(int account, const std::string& installation = "") {
        const std::string own = installation.empty() ? Format("installation {0}", account) : installation;
        return ChatHub::Subscribe(db, {.account = account, .installation = own},
                                  {.character = account, .server = 1});
    }

    // A refused place is a null pointer and one that had to make way is closed but still held, so
    // both are left out.
    static int OpenOf(const std::vector<Subscription>& held) {
        return static_cast<int>(
            std::ranges::count_if(held, [](const auto& one) { return one && !one->IsClosed(); }));
    }

    // Declared before the database, so it is made first and removed last, after the file in it has
    // been closed.
    TemporaryFolder folder;
    Database db{folder.PathOf("chat.db")};
};

/// One game that makes account after account in a burst holds no more places than one account does.
TEST_F(ChatHubPlacesTest, ManyAccountsOfOneInstallationHoldOnlyItsShare) {
    constexpr int ACCOUNTS = 8;
    constexpr int SHARE = 2;
    std::vector<Subscription> mallory;
    for (int account = 0; account < ACCOUNTS; ++account) {
        mallory.push_back(Take(account, "mallory"));
        // No account is refused: each newcomer of the same installation gets its place at the cost
        // of an older one.
        ASSERT_NE(mallory.back(), nullptr);
    }
    std::vector<Subscription> others;
    for (int account = ACCOUNTS; account < ACCOUNTS + 4; ++account) {
        others.push_back(Take(account));
        ASSERT_NE(others.back(), nullptr);
    }

    EXPECT_EQ(OpenOf(mallory), SHARE);
    // The newest stream stays, so the older ones are what made way.
    EXPECT_FALSE(mallory.back()->IsClosed());
    EXPECT_EQ(OpenOf(others), 4);
}

/// Every local game connects from one address, so the places go by account: accounts that hold two streams
/// each make way for those that hold none, and a game that goes frees its place at once.
/// However few accounts open all the streams that they may, the places are far more.
TEST_F(ChatHubPlacesTest, AFewAccountsWithAllTheirStreamsLeavePlacesForManyOthers) {
    constexpr int FEW = 8;
    constexpr int TRIES = 3;
    constexpr int OTHERS = 32;
    std::vector<Subscription> few;
    for (int account = 0; account < FEW; ++account) {
        for (int stream = 0; stream < TRIES; ++stream) {
            // The third stream closes one of the account's first two, so each account ends with
            // two.
            few.push_back(Take(account));
        }
    }
    std::vector<Subscription> others;
    for (int account = FEW; account < FEW + OTHERS; ++account) {
        others.push_back(Take(account));
    }

    // Sixteen streams of the few and 32 of the others are open together, so the test needs at
    // least 48 places.
    EXPECT_EQ(OpenOf(others), OTHERS);
    EXPECT_EQ(OpenOf(few), FEW * 2);
}

TEST_F(ChatHubPlacesTest, AnAccountWithoutAStreamFindsAPlaceAndAGoneGameFreesItsOwn) {
    constexpr int PLACES = static_cast<int>(HttpServer::MAX_STREAMS);
    // Two streams for each of half as many accounts fill the hub exactly, provided that the number
    // of places is even; the assertion below checks it.
    constexpr int GREEDY_ACCOUNTS = PLACES / 2;
    std::vector<Subscription> greedy;
    for (int account = 0; account < GREEDY_ACCOUNTS; ++account) {
        greedy.push_back(Take(account));
        greedy.push_back(Take(account));
    }
    ASSERT_EQ(OpenOf(greedy), PLACES);

    std::vector<Subscription> newcomers;
    // One newcomer for each greedy account. With eight places, four accounts hold two each and
    // four newcomers come; each takes a second stream, and the greedy keep one apiece.
    for (int account = GREEDY_ACCOUNTS; account < PLACES; ++account) {
        newcomers.push_back(Take(account));
        ASSERT_NE(newcomers.back(), nullptr);
    }
    EXPECT_EQ(OpenOf(greedy), GREEDY_ACCOUNTS);

    // Dropping the last pointer gives the place back at once, so the next account takes that one
    // and nobody has to make way.
    newcomers.front().reset();
    EXPECT_NE(Take(PLACES), nullptr);
    EXPECT_EQ(OpenOf(greedy), GREEDY_ACCOUNTS);
    // One less than came, for the stream just dropped. The stream taken in the check above is not
    // held and ends with its statement.
    EXPECT_EQ(OpenOf(newcomers), PLACES - GREEDY_ACCOUNTS - 1);
}

/// Issue 68: an account's only stream gave way to a newcomer that had called more lately, so that accounts
/// which called and listened pushed an honest game's stream off. No account's streams push off another's
/// last: with every place held by one stream an account, a newcomer is refused, and an account that holds one
/// makes room only in its own.
TEST_F(ChatHubPlacesTest, NoAccountsStreamPushesOffTheLastStreamOfAnother) {
    constexpr int PLACES = static_cast<int>(HttpServer::MAX_STREAMS);
    // Must lie above the number of places, or it would be one of the accounts that already hold a
    // stream.
    constexpr int NEWCOMER = 1000;
    std::vector<Subscription> held;
    for (int account = 0; account < PLACES; ++account) {
        held.push_back(Take(account));
    }

    EXPECT_EQ(Take(NEWCOMER), nullptr);
    EXPECT_EQ(OpenOf(held), PLACES);
    // The last holder asks again. It gets a place because its own older stream can go, which the
    // newcomer's request could not bring about.
    const Subscription again = Take(PLACES - 1);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(held.back()->IsClosed()) << "its own older stream";
    // The new stream is not among the held ones, so the count falls by one though the hub is full
    // again.
    EXPECT_EQ(OpenOf(held), PLACES - 1);
}

/// The call's transaction is undone after it moved a stream and pushed a line: neither happened.
TEST(ChatHubTest, AnUndoneCallNeitherMovesAStreamNorPushesItsLines) {
    constexpr int READER = 5;
    constexpr int GUILD = 3;
    const TemporaryFolder folder;
    Database db(folder.PathOf("chat.db"));
    const std::shared_ptr<ChatHub::Subscription> stream =
        ChatHub::Subscribe(db, {.account = 1}, {.character = READER, .server = 1});
    const ChatAudience guildLine{.type = ChatType::Guild, .server = 1, .sender = 9, .guild = GUILD};
    // Takes what is waiting, or waits up to 50 milliseconds for a line. An empty result is thus
    // the absence of a line within that time.
    const auto heard = [&] { return stream->Take(std::chrono::milliseconds(50)); };

    EXPECT_THROW(db.Transact([&] {
        // Both steps come before the throw, so they must wait for the commit before they touch the
        // streams.
        ChatHub::SetGuild(db, READER, GUILD);
        ChatHub::Publish(db, {.type = ChatType::Server, .server = 1, .sender = 9}, "undone");
        throw Error("refused");
    }),
                 Error);
    ChatHub::Publish(db, guildLine, "guild");
    // One check covers both effects: had the move held, the guild's line would be here, and had
    // the push gone out, "undone" would be.
    EXPECT_THAT(heard(), IsEmpty());

    // The same move, committed this time, lets the same line through, so the silence above was due
    // to the undone call.
    db.Transact([&] { ChatHub::SetGuild(db, READER, GUILD); });
    ChatHub::Publish(db, guildLine, "guild");
    EXPECT_THAT(heard(), ElementsAre("guild"));
    // Closed by hand, as this test has no fixture to do it, and before the database goes.
    ChatHub::Close(db);
}

/// A reader that never takes holds only the newest lines: 200 short ones, or as many long ones as 64 KB hold.
TEST(ChatHubTest, AStreamThatIsNotReadKeepsOnlyItsNewestLines) {
    struct Case {
        size_t lineBytes;
        size_t kept;
    };
    constexpr size_t SENT = 300;
    constexpr size_t MOST_LINES = 200;
    constexpr size_t MOST_BYTES = 64 * 1024;
    constexpr size_t LONG_LINE = 8 * 1024;
    const TemporaryFolder folder;
    Database db(folder.PathOf("chat.db"));
    // A long line is 8,192 bytes and the three digits of its number, 8,195 in all. Eight would
    // take 65,560 bytes, just over the 65,536 allowed, so seven stay: 64 / 8 - 1. Short lines have
    // four bytes and meet the limit of 200 lines first.
    for (const Case each : {Case{1, MOST_LINES}, Case{LONG_LINE, MOST_BYTES / LONG_LINE - 1}}) {
        const std::shared_ptr<ChatHub::Subscription> stream =
            ChatHub::Subscribe(db, {.account = 1}, {.character = 5, .server = 1});
        for (size_t line = 0; line < SENT; ++line) {
            ChatHub::Publish(db, {.type = ChatType::Server, .server = 1, .sender = 9},
                             Format("{0:D3}", line) + std::string(each.lineBytes, 'x'));
        }

        // Does not wait: the lines were pushed before this call, and the reader takes all that
        // were kept at once.
        const std::vector<std::string> waiting = stream->Take(std::chrono::milliseconds(0));
        ASSERT_EQ(waiting.size(), each.kept) << each.lineBytes;
        // Of 300 lines numbered from 0, the first one kept is 100 for the short lines and 293 for
        // the long, so the oldest were dropped.
        EXPECT_TRUE(waiting.front().starts_with(Format("{0:D3}", SENT - each.kept))) << each.lineBytes;
    }
    ChatHub::Close(db);
}

TEST(ChatAudienceTest, ALineIsReadByThoseItIsFor) {
    constexpr int ANN = 1;
    constexpr int BOB = 2;
    // Guild 0 is an id like any other, while -1 stands for no guild or troop.
    const ChatReader bob{.character = BOB, .server = 1, .guild = 0, .troop = 7};
    struct Case {
        ChatAudience audience;
        bool isRead;
    };
    // Server lines stay on their server, and the world's kinds cross it. A group's kinds, its news
    // and calls for help included, go by the group's id. A blocked line reaches its sender alone,
    // and that comes before the other rules: in the last case Bob reads his own although the
    // server and the guild differ.
    const std::vector<Case> cases{
        {{.type = ChatType::Server, .server = 1, .sender = ANN}, true},
        {{.type = ChatType::Server, .server = 2, .sender = ANN}, false},
        {{.type = ChatType::World, .server = 2, .sender = ANN}, true},
        {{.type = ChatType::WorldNotice, .server = 2}, true},
        {{.type = ChatType::WorldSystem, .server = 2, .sender = ANN}, true},
        {{.type = ChatType::Whisper, .server = 1, .sender = ANN, .addressee = BOB}, true},
        {{.type = ChatType::Whisper, .server = 1, .sender = ANN, .addressee = 3}, false},
        {{.type = ChatType::Guild, .server = 1, .sender = ANN, .guild = 0}, true},
        {{.type = ChatType::GuildSystem, .server = 1, .sender = ANN, .guild = 4}, false},
        {{.type = ChatType::HelpShockTroop, .server = 1, .sender = ANN, .troop = 7}, true},
        {{.type = ChatType::ShockTroop, .server = 1, .sender = ANN, .troop = -1}, false},
        {{.type = ChatType::Server, .server = 1, .sender = ANN, .isBlock = true}, false},
        {{.type = ChatType::Guild, .server = 2, .sender = BOB, .guild = -1, .isBlock = true}, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(IsReadBy(test.audience, bob), test.isRead) << static_cast<int>(test.audience.type);
    }
    // Both sides have no guild. The equal -1 must not make them members of one, or players without
    // a guild would hear each other.
    EXPECT_FALSE(
        IsReadBy({.type = ChatType::Guild, .sender = ANN, .guild = -1}, {.character = BOB, .guild = -1}));
}

}  // namespace
}  // namespace ember::backend

namespace ember::backend {
namespace {

using namespace vantel;

/// A backend whose world has grown its own players.
class BackendWorldChatTest : public BackendTest {
protected:
    static constexpr int WORLD_SIZE = 20;

    BackendWorldChatTest() : BackendTest(WORLD_SIZE) {}
};

/// A generated player's profile is read as any other, so a practice fight against it is shared as well.
TEST_F(BackendWorldChatTest, APracticeFightAgainstAGeneratedPlayerIsShared) {
    constexpr int PROFILE = -1;
    const TestPlayer bob = SignUp("bob");
    // An id from the middle of the generated players, who are numbered on from the first.
    const int generated = World::FIRST_CHARACTER_ID + WORLD_SIZE / 2;
    std::string opponent;
    // The generated player's name is asked of the backend, since the line must name the opponent
    // as the backend knows it.
    backend->Operate([&](Context& context) { opponent = Nicknames::Of(context, generated).name; });
    const std::string me = Format("Demon{0:D4}", bob.characterId);
    ChatRequests chat = CloudOf(bob).Of<ChatRequests>();
    const auto share = [&] {
        // Names the generated player as winner, and fills the text alone: paramStrings stays
        // empty, unlike in the lines of ParameterLine.
        const ChatDto line{.msg = me + "," + opponent + "," + opponent, .chatType = ChatType::PVPServer};
        return Await(chat.PostSendChatMessage(static_cast<int>(line.chatType), Json::Write(line), NO_ONE, "",
                                              NO_ONE, NO_ONE, {}))
            .IsSuccess();
    };

    // The same share is tried before and after the profile is opened, so the opening is what makes
    // it pass.
    EXPECT_FALSE(share());
    ASSERT_TRUE(Await(CloudOf(bob).Save().LoadEnemyUserDataAll(generated, PROFILE, {})).IsObject());
    EXPECT_TRUE(share());
}

}  // namespace
}  // namespace ember::backend
