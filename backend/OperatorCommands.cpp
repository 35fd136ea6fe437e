/*
 * Lets an operator work on a data folder without a running `LocalBackend`: `OperateOn` assembles
 * the Context that a backend would otherwise supply and runs the given work in one transaction.
 * The other functions are such work: they pass the request to `Admissions` and write the outcome
 * to the caller's stream as plain or tab-separated lines. Two of them also return false when
 * `Admissions` turns the request down.
 */
#include "backend/OperatorCommands.h"

#include <ostream>
#include <random>

#include "backend/LocalBackend.h"
#include "backend/common/Server.h"
#include "backend/framework/HttpServer.h"
#include "backend/framework/Publication.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Admissions.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace ember::backend {
namespace {

constexpr std::string_view INVITATION_QUERY = "?invitation=";

std::string DateOf(DateTime time) {
    return time.ToString("yyyy-MM-dd HH:mm") + " UTC";
}

// The order decides: a used invitation names its account even when its time has since run out. The
// end is exclusive, so one that expires at 12:00 already reads as expired at 12:00.
std::string StateOf(const Admissions::InvitationEntry& invitation, DateTime now) {
    if (invitation.account != 0) {
        return Format("used by account {0}", invitation.account);
    }
    if (invitation.isRevoked) {
        return "taken back";
    }
    return invitation.expires > now ? "open until " + DateOf(invitation.expires)
                                    : "expired " + DateOf(invitation.expires);
}

}  // namespace

void OperatorCommands::OperateOn(const std::string& dataFolder, TimeSpan clockAhead,
                                 const std::function<void(Context&)>& work) {
    const Settings settings = Settings::Load(dataFolder);
    Database db(Files::PathInside(dataFolder, LocalBackend::DATABASE_FILE));
    // Fresh state for this run alone; it shares nothing in memory with a backend that serves the
    // same folder.
    Publication publication;
    ServiceState service;
    SeededRandom random(std::random_device{}());
    const std::string baseUrl;
    db.Transact([&] {
        // Must come before the work, whose queries need the tables that a new folder still lacks.
        Schema::UpgradeAll(db);
        Context context{db, publication, service, random, settings, baseUrl, Clock::UtcNow() + clockAhead};
        work(context);
    });
}

void OperatorCommands::Invite(Context& context, int days, const std::string& label, std::ostream& out) {
    const Admissions::Invitation invitation = Admissions::Invite(context, TimeSpan::FromDays(days), label);
    // The address carries the port of the last start. A backend started without a fixed port tries
    // that one first, so the printed line keeps working while the port stays free.
    if (const std::optional<int> port = Server::LastPort(context)) {
        out << Format("http://{0}:{1}{2}{3}{4}", HttpServer::HOST, *port, Server::CONFIG_PATH,
                      INVITATION_QUERY, invitation.code)
            << '\n';
    } else {
        out << invitation.code << '\n';
    }
}

void OperatorCommands::PrintInvitations(Context& context, std::ostream& out) {
    for (const Admissions::InvitationEntry& invitation : Admissions::ListInvitations(context)) {
        // Expiry is judged by the context's time, so a clock set two days ahead shows an
        // invitation with one day left as expired.
        out << Format("{0}\t{1}\tmade {2}\t{3}", invitation.id, invitation.label, DateOf(invitation.made),
                      StateOf(invitation, context.now))
            << '\n';
    }
}

void OperatorCommands::PrintPlayers(Context& context, std::ostream& out) {
    for (const Admissions::PlayerEntry& player : Admissions::ListPlayers(context)) {
        const std::string invited =
            player.invitation != 0 ? Format("invitation {0}", player.invitation) : "no invitation";
        // The last column brings its own tab, so the line of a player who is not shut out ends
        // after the third.
        out << Format("{0}\t{1}\t{2}{3}", player.account, Join(", ", player.nicknames), invited,
                      player.isShutOut ? "\tshut out" : "")
            << '\n';
    }
}

bool OperatorCommands::Revoke(Context& context, int invitationId, std::ostream& out) {
    if (!Admissions::Revoke(context, invitationId)) {
        out << Format("There is no open invitation {0}: it is used, taken back or was never made",
                      invitationId)
            << '\n';
        return false;
    }
    return true;
}

// Success prints nothing; the caller learns of it from the result alone.
bool OperatorCommands::ShutOut(Context& context, int accountId, bool isShutOut, std::ostream& out) {
    if (!Admissions::ShutOut(context, accountId, isShutOut)) {
        out << Format("There is no account {0}", accountId) << '\n';
        return false;
    }
    return true;
}

}  // namespace ember::backend
