#include "backend/routes/Invitations.h"

#include <regex>

#include "backend/common/Characters.h"
#include "backend/common/Contenders.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "sdk/cloud/invitation/InvitationRecords.h"
#include "tables/shared/CommunityRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// Friends' invitations. Each character's code is made from its id, so it needs no table of its own; a new
// character links one code, once, before its deadline, and the code's owner receives the rewards of the track
// in order as its count of linked friends reaches each goal, by mail and once each.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr const char* INVITE_CODE_PATTERN = "EMBER{0:D6}";
/// The code as the pattern writes it, in any case, as a player may type it; the digits are the owner's id.
const std::regex INVITE_CODE{"EMBER([0-9]{6,9})", std::regex::icase};
/// The row before the track's first, so that the first due is 0.
constexpr int NONE_RECEIVED = -1;
constexpr const char* REWARD_TAG = "friend invitation";
constexpr TextId REWARD_MAIL_TITLE{987011};
/// Longer than any code that the pattern writes.
constexpr size_t MAX_CODE_LENGTH = 32;

const Schema SCHEMA{"invitations", {R"(
    CREATE TABLE invitation_links (
        invitee INTEGER PRIMARY KEY REFERENCES characters,
        inviter INTEGER NOT NULL REFERENCES characters,
        linked_time TEXT NOT NULL
    ) STRICT;
    CREATE INDEX invitation_links_by_inviter ON invitation_links (inviter);
    CREATE TABLE invitation_rewards (
        character INTEGER PRIMARY KEY REFERENCES characters,
        last_received INTEGER NOT NULL
    ) STRICT;
    CREATE TABLE invitation_codes_kept (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        code TEXT NOT NULL
    ) STRICT
)"}};

struct LinkBody {
    std::string inviteCode;

    void Describe(Fields& f) { f.Required("inviteCode", inviteCode); }
};

std::optional<int> OwnerOf(const std::string& code) {
    std::smatch match;
    if (!std::regex_match(code, match, INVITE_CODE)) {
        return std::nullopt;
    }
    return std::stoi(match[1].str());
}

/// What a link needs of a character. It reads no name, which a character that is being made may lack yet.
struct Member {
    int id = 0;
    int accountId = 0;
    DateTime created;
};

std::optional<Member> MemberOf(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT account, created FROM characters WHERE id = ?", {characterId});
    if (!row) {
        return std::nullopt;
    }
    return Member{.id = characterId, .accountId = row->Int("account"), .created = row->Time("created")};
}

DateTime LinkLimitOf(Context& context, const Member& member) {
    return member.created.AddDays(context.Shared().friendInviteConstantData->inviteLimitDay);
}

/// One account is one friend, however many of its characters linked the code.
int InvitedCount(Context& context, int characterId) {
    return context.db
        .One(
            "SELECT count(DISTINCT characters.account) AS n FROM invitation_links JOIN characters ON "
            "characters.id = invitation_links.invitee WHERE invitation_links.inviter = ?",
            {characterId})
        .Int("n");
}

int LastReceived(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT last_received FROM invitation_rewards WHERE character = ?", {characterId});
    return row ? row->Int("last_received") : NONE_RECEIVED;
}

/// An account links once: a link of any of its characters holds for all.
bool IsLinked(Context& context, int accountId) {
    return context.db
        .First(
            "SELECT 1 FROM invitation_links JOIN characters ON characters.id = invitation_links.invitee "
            "WHERE characters.account = ?",
            {accountId})
        .has_value();
}

ResponseGetFriendInvite StatusOf(Call& call) {
    const Member character = MemberOf(call, call.characterId).value();
    return {
        .inviteCode = Format(INVITE_CODE_PATTERN, call.characterId),
        .alreadyLinked = IsLinked(call, character.accountId),
        .linkLimitDate = LinkLimitOf(call, character).ToString("o"),
        .invitedCount = InvitedCount(call, call.characterId),
        .lastReceivedRewardId = LastReceived(call, call.characterId),
    };
}

ResponseGetFriendInvite GetFriendInvite(Call& call) {
    return StatusOf(call);
}

/// Every reward whose goal the count has reached is received at once, in the track's order.
ResponseGetFriendInvite ReceiveReward(Call& call) {
    const int invited = InvitedCount(call, call.characterId);
    int last = LastReceived(call, call.characterId);
    const int before = last;
    for (const FriendInviteRewardData& row : call.Shared().friendInviteRewardData) {
        if (row.id != last + 1 || invited < row.goalAmount) {
            continue;
        }
        for (const int bundle : row.mailBundleIds) {
            Contenders::MailBundle(call, call.characterId, bundle, REWARD_TAG, 1, REWARD_MAIL_TITLE);
        }
        last = row.id;
    }
    if (last == before) {
        ResponseGetFriendInvite refused = StatusOf(call);
        refused.successCode = Invitations::NOTHING_TO_RECEIVE;
        return refused;
    }
    call.db.Run("INSERT INTO invitation_rewards VALUES (?, ?) ON CONFLICT DO UPDATE SET last_received = ?",
                {call.characterId, last, last});
    return StatusOf(call);
}

ResponseSuccessCodeBase LinkFriend(Call& call, const LinkBody& body) {
    return {.successCode = Invitations::Link(call, call.characterId, body.inviteCode)};
}

void LinkKeptCode(Context& context, const CharacterCreated& created) {
    const int accountId = MemberOf(context, created.characterId).value().accountId;
    const std::optional<Row> kept =
        context.db.First("SELECT code FROM invitation_codes_kept WHERE account = ?", {accountId});
    if (!kept) {
        return;
    }
    Invitations::ForgetKept(context, accountId);
    Invitations::Link(context, created.characterId, kept->Text("code"));
}

const Listener<CharacterCreated> ON_CREATED{LinkKeptCode};

const Route ROUTES[] = {
    {GET, "/invitation/{character}", Access::OwnCharacter, GetFriendInvite},
    {POST, "/invitation/{character}/receive/reward", Access::OwnCharacter, ReceiveReward},
    {POST, "/invitation/{character}/link/invite-code", Access::OwnCharacter, LinkFriend},
};

}  // namespace

int Invitations::Link(Context& context, int characterId, const std::string& inviteCode) {
    const Member invitee = MemberOf(context, characterId).value();
    const std::optional<int> ownerId = OwnerOf(inviteCode);
    const std::optional<Member> owner = ownerId ? MemberOf(context, *ownerId) : std::nullopt;
    if (!owner) {
        return NO_SUCH_CODE;
    }
    if (owner->id == characterId) {
        return OWN_CODE;
    }
    if (owner->accountId == invitee.accountId) {
        return OWN_ACCOUNT;
    }
    if (IsLinked(context, invitee.accountId)) {
        return ALREADY_LINKED;
    }
    if (context.now > LinkLimitOf(context, invitee)) {
        return TOO_LATE;
    }
    context.db.Run("INSERT INTO invitation_links VALUES (?, ?, ?)",
                   {characterId, owner->id, context.now.ToString("o")});
    return LINKED;
}

void Invitations::KeepForFirstCharacter(Context& context, int accountId, const std::string& inviteCode) {
    if (inviteCode.empty() || inviteCode.size() > MAX_CODE_LENGTH ||
        !Characters::OfAccount(context, accountId).empty()) {
        return;
    }
    context.db.Run(
        "INSERT INTO invitation_codes_kept VALUES (?, ?) ON CONFLICT DO UPDATE SET code = excluded.code",
        {accountId, inviteCode});
}

void Invitations::ForgetKept(Context& context, int accountId) {
    context.db.Run("DELETE FROM invitation_codes_kept WHERE account = ?", {accountId});
}

}  // namespace ember::backend
