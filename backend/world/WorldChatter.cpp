#include "backend/common/Server.h"
#include "backend/framework/Call.h"
#include "backend/framework/Refusal.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/world/World.h"
#include "backend/world/WorldChatLines.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "sdk/cloud/chat/ChatRecords.h"

// The world's talk: in steps of the clock, each drawn from a source seeded by the world's seed and the step,
// a few generated characters of the backend's own server say a line of `WorldChatLines` on the server's
// channel. Each line goes through the chat's send route as the speaker, so the chat stamps, limits
// and routes it as it does a player's.

namespace ember::backend {
namespace {

using namespace vantel;

constexpr TimeSpan STEP = TimeSpan::FromMinutes(10);
/// After an absence the world catches up an hour of talk at most, so a return is not a flood.
constexpr int MAX_STEPS_AT_ONCE = 6;
/// The lines of one step: none to this many, as the draw falls.
constexpr int MOST_LINES_A_STEP = 3;
constexpr uint64_t CHATTER_SALT = 0x6368'6174'7465'72ULL;
/// A chat line's look of the first appearance, which every character has.
constexpr int FIRST_AVATAR = 0;

const Schema SCHEMA{"world_chatter", {R"(
    CREATE TABLE world_chatter (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        step INTEGER NOT NULL
    ) STRICT
)"}};

int64_t StepOf(DateTime time) {
    return time.Ticks() / STEP.Ticks();
}

const Route& SendRoute() {
    static const std::vector<std::string> SEND_PATH = StepsOf("/chat/0/send");
    for (const Route* route : Route::All()) {
        if (route->Match(HttpMethod::POST, SEND_PATH)) {
            return *route;
        }
    }
    throw Error("The chat has no send route");
}

/// The speaker's line, sent as the game sends one; the chat's own refusals, such as its limit, keep it
/// unsaid.
void Say(Context& context, int characterId, const std::string& text) {
    const ChatDto line{.avatarId = FIRST_AVATAR, .msg = text, .chatType = ChatType::Server};
    const Request request{
        .method = HttpMethod::POST,
        .path = Format("/chat/{0}/send", characterId),
        .body = Json::Write(
            JsonObject{{"chatType", static_cast<int>(ChatType::Server)}, {"message", Json::Write(line)}}),
    };
    const Route& route = SendRoute();
    Call call{context, request, route.Match(request.method, StepsOf(request.path)).value()};
    call.characterId = characterId;
    try {
        route.Prepare(request)(call);
    } catch (const Refusal&) {
        // The chat refused it as it would a player's line, so it stays unsaid.
    }
}

void TalkOneStep(Context& context, RandomSource& random) {
    const std::vector<std::string>& lines = WorldChatLines::English();
    if (lines.empty()) {
        return;
    }
    const int count = random.Range(0, MOST_LINES_A_STEP + 1);
    for (int said = 0; said < count; ++said) {
        const std::optional<int> speaker = World::RandomCharacterOf(context, random, Server::ID);
        if (!speaker) {
            return;
        }
        Say(context, *speaker, lines[random.Range(0, static_cast<int>(lines.size()))]);
    }
}

}  // namespace

void World::Chatter(Context& context) {
    const int64_t now = StepOf(context.now);
    const std::optional<Row> last = context.db.First("SELECT step FROM world_chatter");
    if (last && last->Int64("step") >= now) {
        return;
    }
    const int64_t first = last ? std::max(last->Int64("step") + 1, now - MAX_STEPS_AT_ONCE + 1) : now;
    const uint64_t seed = Seed(context) ^ CHATTER_SALT;
    for (int64_t step = first; step <= now; ++step) {
        SeededRandom random(seed ^ static_cast<uint64_t>(step));
        TalkOneStep(context, random);
    }
    context.db.Run("REPLACE INTO world_chatter VALUES (1, ?)", {now});
}

}  // namespace ember::backend
