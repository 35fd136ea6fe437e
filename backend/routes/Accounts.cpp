#include "backend/routes/Accounts.h"

#include "backend/common/Characters.h"
#include "backend/common/ChatHub.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/framework/Throttle.h"
#include "backend/routes/Admissions.h"
#include "backend/routes/Invitations.h"
#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Settings.h"
#include "sdk/auth/AuthRecords.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr size_t TOKEN_BYTES = 32;

/// A game that logs in again may go on using its first token, so a login does not end the ones before it.
constexpr int SESSIONS_KEPT = 16;

/// A running game calls every few minutes, and one that starts logs in anew, so only a token that a game has
/// left behind runs out.
constexpr TimeSpan SESSION_IDLE_LIFETIME = TimeSpan::FromDays(30);

/// A game signs up once, and logs in once a start or when its login has run out. Sign-ups are counted by
/// installation, so that one game cannot use up those of the others behind its address.
constexpr RateLimit SIGN_UPS{"sign-up", 30, TimeSpan::FromMinutes(1)};
constexpr RateLimit LOGINS{"login", 30, TimeSpan::FromMinutes(1)};
/// A new player makes one character; a game that makes more accounts, each for its own character, is held to
/// a few an hour, since each keeps its account for good. They are counted by the source and the installation
/// that made the account, so that one game cannot use up the new players of the others on the same machine.
constexpr RateLimit NEW_PLAYERS{"new player", 60, TimeSpan::FromHours(1)};
/// A client that names a new installation each time is bounded by what it leaves behind instead: accounts
/// without a character, which a login or a link alone does not make a player's, are kept up to this many of
/// all addresses together (every local game has the same one), and a newer one takes the oldest's place once
/// that one is no longer fresh. A game makes its character a moment after it signs up, within the freshness,
/// so no flood of sign-ups and logins refuses a new player or takes its account.
constexpr int MAX_UNUSED_ACCOUNTS = 1000;
constexpr TimeSpan FRESH_ACCOUNT = TimeSpan::FromMinutes(1);
/// The fresh ones are bounded too, far beyond what a minute of the fastest flood makes, the oldest going.
constexpr int MAX_FRESH_UNUSED_ACCOUNTS = 20'000;

const Schema SCHEMA{"accounts",
                    {R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        uuid TEXT NOT NULL UNIQUE,
        is_banned INTEGER NOT NULL DEFAULT 0,
        version TEXT NOT NULL DEFAULT '',
        previous_version TEXT NOT NULL DEFAULT ''
    ) STRICT;

    CREATE TABLE providers (
        provider TEXT NOT NULL,
        key_digest TEXT NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts,
        PRIMARY KEY (provider, key_digest)
    ) STRICT;

    CREATE TABLE sessions (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        token_digest TEXT NOT NULL UNIQUE,
        account INTEGER NOT NULL REFERENCES accounts
    ) STRICT
)",
                     // 0 for a session from before this was kept: its next call sets it.
                     "ALTER TABLE sessions ADD COLUMN last_used INTEGER NOT NULL DEFAULT 0",
                     // The installation that made each account, as a digest, by which the chat shares its
                     // streams. Accounts made before it was kept have none.
                     R"(
    CREATE TABLE account_installations (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        installation TEXT NOT NULL
    ) STRICT
)",
                     // The accounts that have never logged in, by the address that made them.
                     R"(
    CREATE TABLE unused_accounts (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        address TEXT NOT NULL
    ) STRICT;
    CREATE INDEX unused_accounts_address ON unused_accounts (address, account)
)",
                     // Whether a link's key is one that the local sign-in makes. Of a link made before this
                     // was kept, nothing tells.
                     "ALTER TABLE providers ADD COLUMN is_local INTEGER NOT NULL DEFAULT 0",
                     // The few banned accounts, which a ranking place takes off from those ahead.
                     "CREATE INDEX banned_accounts ON accounts (id) WHERE is_banned",
                     // When each account without a character was made; 0 for one made before this was kept.
                     "ALTER TABLE unused_accounts ADD COLUMN created INTEGER NOT NULL DEFAULT 0",
                     // An account's logins and links, which deleting an account without a character reads.
                     R"(
    CREATE INDEX sessions_account ON sessions (account);
    CREATE INDEX providers_account ON providers (account)
)"}};

struct UnlinkBody {
    std::string providerKey;

    void Describe(Fields& f) { f.Required("providerKey", providerKey); }
};

std::string Digest(const std::string& secret) {
    return Encoding::ToHex(Crypto::Sha256(secret));
}

/// Finding a provider must give the password back, so it cannot be kept as a digest.
std::string PasswordOf(const Context& context, const std::string& uuid) {
    return Digest(uuid + context.settings.tokenKey);
}

void RequireProvider(const std::string& name) {
    const std::optional<LoginProviderKey> provider = TryParseEnum<LoginProviderKey>(name);
    Require(provider && *provider != LoginProviderKey::Undefined && EnumName(*provider) == name,
            "There is no such provider");
}

Row Authenticate(Call& call, const std::string& uuid, const std::string& password) {
    std::optional<Row> account = call.db.First("SELECT id, is_banned FROM accounts WHERE uuid = ?", {uuid});
    if (!account || !Crypto::SecretsEqual(password, PasswordOf(call, uuid))) {
        throw Refusal(Status::Unauthorized, "The account or its password is wrong");
    }
    return std::move(*account);
}

/// The local sign-in's one account of an installation stands in for a Google account, and its key carries a
/// stamp of this data folder's key; no other provider has a stand-in here, and a key of another folder's
/// game, or an older version's without a stamp, is one that the backend cannot tell from a made-up one.
bool IsLocalSignIn(const Context& context, const std::string& provider, std::string_view key) {
    return provider == EnumName(LoginProviderKey::Gmail) &&
           LocalSignInKeys::IsStamped(key, context.settings.tokenKey);
}

std::optional<Row> FindOwner(Call& call, const std::string& provider, const std::string& key) {
    return call.db.First(
        "SELECT id, uuid FROM providers JOIN accounts ON id = account WHERE provider = ? AND key_digest = ?",
        {provider, Digest(key)});
}

/// The one in play, since the game makes another only after giving the last one up. Blank without any.
Character NewestCharacter(Call& call, int accountId) {
    const std::vector<Character> characters = Characters::OfAccount(call, accountId);
    return characters.empty() ? Character() : characters.back();
}

/// Its first character makes an account a new player's, which no flood of sign-ups takes its place, and
/// counts towards the pace of the source and installation that made it.
void NoteNewPlayer(Context& context, const CharacterCreated& created) {
    const std::optional<Row> unused = context.db.First(
        "SELECT account, address, ifnull(installation, '') AS installation FROM unused_accounts "
        "LEFT JOIN account_installations USING (account) "
        "WHERE account = (SELECT account FROM characters WHERE id = ?)",
        {created.characterId});
    if (!unused) {
        return;
    }
    Throttle::Count(context, NEW_PLAYERS, unused->Text("address") + " " + unused->Text("installation"));
    context.db.Run("DELETE FROM unused_accounts WHERE account = ?", {unused->Int("account")});
}

std::string StartSession(Call& call, int accountId) {
    const std::string token = Encoding::ToHex(Crypto::RandomBytes(TOKEN_BYTES));
    call.db.Run("INSERT INTO sessions (token_digest, account, last_used) VALUES (?, ?, ?)",
                {Digest(token), accountId, call.now});
    call.db.Run(
        "DELETE FROM sessions WHERE id IN "
        "(SELECT id FROM sessions WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {accountId, SESSIONS_KEPT});
    return token;
}

/// Such an account holds nothing but its own rows, since everything else belongs to a character: its logins,
/// its links and the invitation that it keeps for the character it never made.
void DeleteUnusedAccount(Context& context, int accountId) {
    context.db.Run("DELETE FROM unused_accounts WHERE account = ?", {accountId});
    context.db.Run("DELETE FROM account_installations WHERE account = ?", {accountId});
    context.db.Run("DELETE FROM sessions WHERE account = ?", {accountId});
    context.db.Run("DELETE FROM providers WHERE account = ?", {accountId});
    Invitations::ForgetKept(context, accountId);
    context.db.Run("DELETE FROM accounts WHERE id = ?", {accountId});
}

/// The most that one step of the upkeep deletes, so that however many a flood left, each step costs a few
/// milliseconds: each sign-up adds one at most, so the steps of the calls that follow catch up with any.
constexpr int UNUSED_ACCOUNTS_A_STEP = 200;

/// Deletes the oldest of the accounts beyond the newest `kept`, only those made before `madeBefore`, within
/// the step's bound; answers how many it deleted.
int DeleteBeyond(Context& context, int kept, DateTime madeBefore, int most) {
    const std::vector<Row> beyond = context.db.Rows(
        "SELECT account FROM unused_accounts "
        "WHERE account <= (SELECT account FROM unused_accounts ORDER BY account DESC LIMIT 1 OFFSET ?) "
        "AND created <= ? ORDER BY account LIMIT ?",
        {kept, madeBefore, most});
    for (const Row& row : beyond) {
        DeleteUnusedAccount(context, row.Int("account"));
    }
    return static_cast<int>(beyond.size());
}

void NoteUnusedAccount(Call& call, int accountId) {
    call.db.Run("INSERT INTO unused_accounts (account, address, created) VALUES (?, ?, ?)",
                {accountId, call.request.remoteAddress, call.now});
}

ResponsePostUser CreateAccount(Call& call, const SignUpBody& body) {
    // Before anything else: an uninvited sign-up costs nothing at the database.
    const std::optional<int> invitation = Admissions::Screen(call, call.request, body.invitation);
    Require(!body.version.empty(), "The version is missing");
    if (invitation) {
        Admissions::Claim(call, *invitation);
    }
    Throttle::Count(call, SIGN_UPS, call.request.remoteAddress + " " + Digest(call.request.installation));

    const std::string uuid = Encoding::NewUuid();
    const int accountId =
        call.db.One("INSERT INTO accounts (uuid) VALUES (?) RETURNING id", {uuid}).Int("id");
    if (invitation) {
        Admissions::NoteAccount(call, *invitation, accountId);
    }
    call.db.Run("INSERT INTO account_installations VALUES (?, ?)",
                {accountId, Digest(call.request.installation)});
    NoteUnusedAccount(call, accountId);
    return {.userUuid = uuid, .password = PasswordOf(call, uuid), .isService = call.service.isService};
}

ResponsePostUser ReportDevice(Call& call, const PatchUserBody&) {
    return {.isService = call.service.isService};
}

ResponsePostAuthProviderFind FindProvider(Call& call, const ProviderFindBody& body) {
    RequireProvider(body.providerKey);

    const std::optional<Row> account = FindOwner(call, body.providerKey, body.providerValue.value_or(""));
    if (!account) {
        return {};
    }
    return {
        .userId = account->Int("id"),
        .userUuid = account->Text("uuid"),
        .password = PasswordOf(call, account->Text("uuid")),
        .characterNickname = NewestCharacter(call, account->Int("id")).nickname,
    };
}

ResponsePostAuthProviderLink LinkProvider(Call& call, const ProviderLinkWithInviterBody& body) {
    const std::string key = body.providerValue.value_or("");
    RequireProvider(body.providerKey);
    Require(!IsBlank(key), "The provider's key is missing");
    const int accountId = Authenticate(call, body.userUuid, body.password).Int("id");

    const std::optional<Row> owner = FindOwner(call, body.providerKey, key);
    if (!owner) {
        call.db.Run("INSERT INTO providers VALUES (?, ?, ?, ?)",
                    {body.providerKey, Digest(key), accountId, IsLocalSignIn(call, body.providerKey, key)});
    } else if (owner->Int("id") != accountId) {
        throw Refusal(Status::Conflict, "The provider is linked to another account");
    }
    Invitations::KeepForFirstCharacter(call, accountId, body.inviteCode);
    return {};
}

ResponseBase UnlinkProvider(Call& call, const UnlinkBody& body) {
    RequireProvider(body.providerKey);

    const int removed = call.db.Run("DELETE FROM providers WHERE account = ? AND provider = ?",
                                    {call.accountId, body.providerKey});
    if (removed == 0) {
        throw Refusal::ByRule("The provider is not linked");
    }
    return {};
}

ResponsePostAuthLogin LogIn(Call& call, const LoginBody& body) {
    const Row account = Authenticate(call, body.userUuid, body.password);
    const int accountId = account.Int("id");
    Throttle::Count(call, LOGINS, body.userUuid);
    call.db.Run("UPDATE accounts SET previous_version = version, version = ? WHERE id = ?",
                {body.version, accountId});

    const Character character = NewestCharacter(call, accountId);
    return {
        .accessToken = StartSession(call, accountId),
        .userId = accountId,
        .isBanned = account.Bool("is_banned"),
        .characterId = character.id,
        .nickname = character.nickname,
    };
}

ResponseGetCheaterData CheckBan(Call& call) {
    if (call.QueryInt("userId") != call.accountId) {
        throw Refusal(Status::Forbidden, "That is another account");
    }

    const Row account = call.db.One("SELECT is_banned FROM accounts WHERE id = ?", {call.accountId});
    const Character character = NewestCharacter(call, call.accountId);
    return {
        .isBanned = account.Bool("is_banned"), .characterId = character.id, .nickname = character.nickname};
}

const Listener<CharacterCreated> ON_CHARACTER{NoteNewPlayer};

const Route ROUTES[] = {
    {POST, "/user", Access::Signed, CreateAccount},
    {POST, "/auth/provider/find", Access::Signed, FindProvider},
    {POST, "/auth/provider/link", Access::Signed, LinkProvider},
    {POST, "/auth/login", Access::Signed, LogIn},
    {PATCH, "/user", Access::Account, ReportDevice},
    {POST, "/auth/provider/unlink", Access::Account, UnlinkProvider},
    {GET, "/user/ban/check", Access::AnyAccount, CheckBan},
};

}  // namespace

void Accounts::ForgetUnused(Context& context) {
    const int deleted =
        DeleteBeyond(context, MAX_UNUSED_ACCOUNTS, context.now - FRESH_ACCOUNT, UNUSED_ACCOUNTS_A_STEP);
    if (deleted < UNUSED_ACCOUNTS_A_STEP) {
        DeleteBeyond(context, MAX_FRESH_UNUSED_ACCOUNTS, DateTime::MaxValue(),
                     UNUSED_ACCOUNTS_A_STEP - deleted);
    }
}

std::optional<Session> Accounts::LookUpSession(Context& context, const std::string& accessToken) {
    const std::optional<Row> row = context.db.First(
        "SELECT id, account FROM sessions WHERE token_digest = ? AND (last_used = 0 OR last_used > ?)",
        {Digest(accessToken), context.now - SESSION_IDLE_LIFETIME});
    return row ? std::optional(Session{row->Int("id"), row->Int("account")}) : std::nullopt;
}

std::optional<Session> Accounts::FindSession(Context& context, const std::string& accessToken) {
    const std::optional<Session> session = LookUpSession(context, accessToken);
    if (session) {
        context.db.Run("UPDATE sessions SET last_used = ? WHERE id = ?", {context.now, session->id});
    }
    return session;
}

bool Accounts::IsBanned(Context& context, int accountId) {
    return context.db.One("SELECT is_banned FROM accounts WHERE id = ?", {accountId}).Bool("is_banned");
}

void Accounts::SetBanned(Context& context, int accountId, bool isBanned) {
    context.db.Run("UPDATE accounts SET is_banned = ? WHERE id = ?", {isBanned, accountId});
    if (isBanned) {
        ChatHub::EndStreamsOf(context.db, accountId);
    }
}

std::optional<std::string> Accounts::InstallationOf(Context& context, int accountId) {
    const std::optional<Row> row =
        context.db.First("SELECT installation FROM account_installations WHERE account = ?", {accountId});
    return row ? std::optional(row->Text("installation")) : std::nullopt;
}

bool Accounts::HasLocalLink(Context& context, int accountId) {
    return context.db.First("SELECT 1 FROM providers WHERE account = ? AND is_local = 1", {accountId})
        .has_value();
}

std::vector<int> Accounts::AllAccountIds(Context& context) {
    std::vector<int> ids;
    for (const Row& row : context.db.Rows("SELECT id FROM accounts ORDER BY id")) {
        ids.push_back(row.Int("id"));
    }
    return ids;
}

}  // namespace ember::backend
