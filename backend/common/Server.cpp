#include "backend/common/Server.h"

#include "backend/common/InvitationCodes.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "engine/platform/Settings.h"
#include "sdk/cloud/account/AccountRecords.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr const char* NAME = "local";
constexpr const char* INVITATION_QUERY = "invitation";

const Schema SCHEMA{"server", {R"(
    CREATE TABLE server (
        id INTEGER PRIMARY KEY,
        opened INTEGER NOT NULL,
        port INTEGER NOT NULL
    ) STRICT
)"}};

/// An invited link's configuration also hands the friend's game the keys that it signs and unscrambles with:
/// every game that joins holds them, so they are no secret of the operator's, and a game needs nothing but
/// the link.
ResponseConfig GetConfig(Call& call) {
    const std::string& url = call.baseUrl;
    ResponseConfig config{
        .gameWebServices = {{NAME, url, NAME, url, url}},
        .authWebServer = {url},
        .purchaseWebServer = {url},
        .sharedStorage = {NAME, url, url},
    };
    const auto invitation = call.request.query.find(INVITATION_QUERY);
    if (invitation != call.request.query.end() && InvitationCodes::InvitationOf(call, invitation->second)) {
        config.sdkKey = call.settings.sdkKey;
        config.fileKey = call.settings.fileKey;
    }
    return config;
}

ResponseGetGameStatusData GetGameStatus(Call& call) {
    return call.service.gameStatus;
}

ResponseServerCreatedTimeDto GetCreatedTime(Call& call) {
    return {call.db.One("SELECT opened FROM server").IsoTime("opened")};
}

const Route ROUTES[] = {
    {GET, Server::CONFIG_PATH, Access::Open, GetConfig, Turn::AtOnce},
    {GET, "/game-status", Access::Open, GetGameStatus},
    {GET, "/character/{character}/server/createdTime", Access::OwnCharacter, GetCreatedTime},
};

}  // namespace

std::optional<int> Server::LastPort(Context& context) {
    const std::optional<Row> server = context.db.First("SELECT port FROM server");
    return server ? std::optional(server->Int("port")) : std::nullopt;
}

void Server::NoteStart(Context& context, int port) {
    context.db.Run("INSERT INTO server VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET port = excluded.port",
                   {ID, context.now, port});
}

}  // namespace ember::backend
