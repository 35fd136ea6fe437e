/*
 * Keeps invitations in a table and decides with them, or with the installation's id, who may sign
 * up. A sign-up passes three steps in order: Screen judges the policy and the code and writes
 * nothing, Claim uses the invitation up, and NoteAccount ties it to the new account. Refusals
 * leave as a thrown Refusal with status 403. The operator's lists and switches work on the same
 * rows, and on the accounts' ban.
 */
#include "backend/routes/Admissions.h"

#include "backend/common/Characters.h"
#include "backend/common/InvitationCodes.h"
#include "backend/framework/Refusal.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Accounts.h"
#include "backend/world/World.h"
#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Settings.h"

namespace ember::backend {
namespace {

// `used` stays null until Claim and `account` until NoteAccount. The code itself has no column.
// The partial index serves the join from accounts in ListPlayers.
const Schema SCHEMA{"admissions", {R"(
    CREATE TABLE sign_up_invitations (
        id INTEGER PRIMARY KEY,
        label TEXT NOT NULL,
        made INTEGER NOT NULL,
        expires INTEGER NOT NULL,
        used INTEGER,
        account INTEGER,
        is_revoked INTEGER NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX sign_up_invitations_account ON sign_up_invitations (account) WHERE account IS NOT NULL
)"}};

[[noreturn]] void RefuseUninvited(const std::string& reason) {
    throw Refusal(Status::Forbidden, reason);
}

bool IsOwnInstallation(const Context& context, const Request& request) {
    const std::string& own = context.settings.deviceId;
    // A backend without a device id of its own admits nobody by this rule, whatever the request
    // carries.
    return !own.empty() && Crypto::SecretsEqual(request.installation, own);
}

}  // namespace

Admissions::Invitation Admissions::Invite(Context& context, TimeSpan lifetime, const std::string& label) {
    const DateTime expires = context.now + lifetime;
    const int id =
        context.db
            .One("INSERT INTO sign_up_invitations (label, made, expires) VALUES (?, ?, ?) RETURNING id",
                 {label, context.now, expires})
            .Int("id");
    // The code is made from the row's id, so the row has to be inserted first.
    return {.id = id, .code = InvitationCodes::CodeOf(context, id), .expires = expires};
}

std::optional<int> Admissions::Screen(const Context& context, const Request& request,
                                      const std::string& invitation) {
    switch (context.service.signUps) {
        case SignUps::Open:
            return std::nullopt;
        case SignUps::OwnInstallation:
            if (!IsOwnInstallation(context, request)) {
                RefuseUninvited("This backend admits only its own game");
            }
            return std::nullopt;
        case SignUps::Invited:
            break;
    }
    // Only the code is judged here. Whether the invitation can still be used is left to Claim,
    // which decides and writes in one step.
    const std::optional<int> id = InvitationCodes::InvitationOf(context, invitation);
    if (!id) {
        RefuseUninvited("A sign-up needs an invitation of this backend's operator");
    }
    return id;
}

void Admissions::Claim(Context& context, int invitationId) {
    // The conditions stand in the same statement as the mark, so of two sign-ups with one code the
    // second changes no row and is refused. At the very moment of expiry the invitation is already
    // void.
    const int claimed = context.db.Run(
        "UPDATE sign_up_invitations SET used = ? "
        "WHERE id = ? AND used IS NULL AND NOT is_revoked AND expires > ?",
        {context.now, invitationId, context.now});
    if (claimed == 0) {
        RefuseUninvited("The invitation is used, taken back or past its expiry");
    }
}

void Admissions::NoteAccount(Context& context, int invitationId, int accountId) {
    context.db.Run("UPDATE sign_up_invitations SET account = ? WHERE id = ?", {accountId, invitationId});
}

std::vector<Admissions::InvitationEntry> Admissions::ListInvitations(Context& context) {
    std::vector<InvitationEntry> entries;
    for (const Row& row :
         context.db.Rows("SELECT id, label, made, expires, ifnull(account, 0) AS account, is_revoked "
                         "FROM sign_up_invitations ORDER BY id DESC")) {
        entries.push_back({.id = row.Int("id"),
                           .label = row.Text("label"),
                           .made = row.Time("made"),
                           .expires = row.Time("expires"),
                           .account = row.Int("account"),
                           .isRevoked = row.Bool("is_revoked")});
    }
    return entries;
}

std::vector<Admissions::PlayerEntry> Admissions::ListPlayers(Context& context) {
    // The left join keeps accounts made without an invitation, and those get 0.
    std::vector<PlayerEntry> players;
    // The world's own account, whose characters are generated, is nobody's.
    for (const Row& row : context.db.Rows(
             "SELECT accounts.id, is_banned, ifnull(invitation.id, 0) AS invitation FROM accounts "
             "LEFT JOIN sign_up_invitations invitation ON invitation.account = accounts.id "
             "WHERE accounts.id <> ? ORDER BY accounts.id",
             {World::ACCOUNT_ID})) {
        PlayerEntry player{.account = row.Int("id"),
                           .isShutOut = row.Bool("is_banned"),
                           .invitation = row.Int("invitation")};
        for (const vantel::Character& character : Characters::OfAccount(context, player.account)) {
            player.nicknames.push_back(character.nickname);
        }
        players.push_back(std::move(player));
    }
    return players;
}

bool Admissions::Revoke(Context& context, int invitationId) {
    // An expired invitation can still be taken back, as expiry is not asked here. A used one
    // cannot: its account is shut out instead.
    return context.db.Run(
               "UPDATE sign_up_invitations SET is_revoked = 1 "
               "WHERE id = ? AND used IS NULL AND NOT is_revoked",
               {invitationId}) > 0;
}

bool Admissions::ShutOut(Context& context, int accountId, bool isShutOut) {
    // SetBanned returns nothing, so an unknown account has to be found out beforehand.
    if (!context.db.First("SELECT 1 FROM accounts WHERE id = ?", {accountId})) {
        return false;
    }
    Accounts::SetBanned(context, accountId, isShutOut);
    return true;
}

}  // namespace ember::backend
