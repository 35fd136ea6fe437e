#include "backend/routes/ChatStamps.h"

#include <vector>

#include "backend/common/Nicknames.h"
#include "backend/common/PracticeFights.h"
#include "backend/framework/Refusal.h"
#include "backend/routes/Guilds.h"
#include "backend/routes/ShockTroops.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"

namespace ember::backend {
namespace {

using vantel::ChatDto;
using enum vantel::ChatType;

constexpr char PARAMETER_SEPARATOR = ',';
/// A result is shared from the record lists, which show far fewer.
constexpr int SHAREABLE_FIGHTS = 200;

// Where each list names its player, and how long it is.
constexpr size_t NAMED_PLAYER = 0;
constexpr size_t PVP_OPPONENT = 1;
constexpr size_t PVP_WINNER = 2;
constexpr size_t PVP_PARAMETERS = 3;
constexpr size_t ACQUISITION_PARAMETERS = 4;
constexpr size_t HELP_PARAMETERS = 3;
constexpr size_t GROUP_HELP_PARAMETERS = 4;
constexpr size_t NEWS_FORM = 1;
constexpr size_t NEWS_ROLE = 2;
constexpr size_t NEWS_PARAMETERS = 3;

constexpr int NO_GROUP = -1;
/// The game tells a group's news as soon as the server has answered the act.
constexpr TimeSpan NEWS_WINDOW = TimeSpan::FromMinutes(1);

/// The sender's ended fights against another player, of the arenas, the covenant, the towns' invasions, the
/// flag battles and the labyrinth's gates, newest first: the opponent, and whether the sender won.
std::vector<Row> FightsOf(Context& context, int senderId) {
    return context.db.Rows(
        "SELECT opponent, is_won FROM ("
        "  SELECT CASE WHEN attacker = ?1 THEN defender ELSE attacker END AS opponent,"
        "         attacker_won = (attacker = ?1) AS is_won, ended"
        "  FROM arena_fights WHERE (attacker = ?1 OR defender = ?1) AND is_end"
        "  UNION ALL"
        "  SELECT CASE WHEN attacker = ?1 THEN defender ELSE attacker END, attacker_won = (attacker = ?1), "
        "ended"
        "  FROM server_arena_fights WHERE (attacker = ?1 OR defender = ?1) AND is_end"
        "  UNION ALL"
        "  SELECT CASE WHEN attacker = ?1 THEN opponent ELSE attacker END, attacker_won = (attacker = ?1), "
        "ended"
        "  FROM covenant_fights WHERE (attacker = ?1 OR opponent = ?1) AND is_end"
        "  UNION ALL"
        "  SELECT CASE WHEN invader = ?1 THEN defender ELSE invader END, defender_won = (defender = ?1), "
        "ended"
        "  FROM invade_fights WHERE (invader = ?1 OR defender = ?1) AND is_end"
        "  UNION ALL"
        "  SELECT CASE WHEN attacker = ?1 THEN defender ELSE attacker END, attacker_won = (attacker = ?1), "
        "ended"
        "  FROM flag_battles WHERE (attacker = ?1 OR defender = ?1) AND is_end"
        "  UNION ALL"
        "  SELECT CASE WHEN attacker = ?1 THEN defender ELSE attacker END, attacker_won = (attacker = ?1), "
        "ended"
        "  FROM labyrinth_battles WHERE (attacker = ?1 OR defender = ?1) AND is_end"
        ") ORDER BY ended DESC LIMIT ?2",
        {senderId, SHAREABLE_FIGHTS});
}

bool IsOnRecord(Context& context, int senderId, const std::string& senderName,
                const std::vector<std::string>& parameters) {
    for (const Row& fight : FightsOf(context, senderId)) {
        const std::string opponent = Nicknames::Of(context, fight.Int("opponent")).name;
        const std::string& winner = fight.Bool("is_won") ? senderName : opponent;
        if (parameters[PVP_OPPONENT] == opponent && parameters[PVP_WINNER] == winner) {
            return true;
        }
    }
    return false;
}

/// A practice fight is the game's alone, so either side may have won it; its opponent is one whose profile
/// the sender has just opened.
bool IsPractice(Context& context, int senderId, const std::string& senderName,
                const std::vector<std::string>& parameters) {
    for (const int opponentId : PracticeFights::RecentOpponents(context, senderId)) {
        const std::string opponent = Nicknames::Of(context, opponentId).name;
        const std::string& winner = parameters[PVP_WINNER];
        if (parameters[PVP_OPPONENT] == opponent && (winner == senderName || winner == opponent)) {
            return true;
        }
    }
    return false;
}

void RequireLength(const std::vector<std::string>& parameters, size_t length) {
    if (parameters.size() != length) {
        throw Refusal(Status::BadRequest, "The line's parameters are not those of its kind");
    }
}

void Write(ChatDto& line, std::vector<std::string> parameters) {
    line.msg = Join(std::string(1, PARAMETER_SEPARATOR), parameters);
    line.paramStrings = line.msg;
}

/// Where a character stands in one kind of group, on the server's record.
struct Standing {
    int group = NO_GROUP;
    int role = vantel::NO_NEWS_ROLE;
    /// The group that it left within the news window.
    int leftGroup = NO_GROUP;
};

template <class Departure>
int RecentlyLeft(Context& context, const std::optional<Departure>& departure, int Departure::* group) {
    return departure && context.now < departure->left + NEWS_WINDOW ? (*departure).*group : NO_GROUP;
}

Standing GuildStanding(Context& context, int characterId) {
    const std::optional<Guilds::Membership> membership = Guilds::Of(context, characterId);
    return {.group = membership ? membership->guildId : NO_GROUP,
            .role = membership ? static_cast<int>(membership->role) : vantel::NO_NEWS_ROLE,
            .leftGroup = RecentlyLeft(context, Guilds::LastDeparture(context, characterId),
                                      &Guilds::Departure::guildId)};
}

Standing TroopStanding(Context& context, int characterId) {
    const std::optional<TroopMembership> membership = ShockTroops::MembershipOf(context, characterId);
    return {.group = membership ? membership->troopId : NO_GROUP,
            .role = membership ? static_cast<int>(membership->role) : vantel::NO_NEWS_ROLE,
            .leftGroup = RecentlyLeft(context, ShockTroops::LastDeparture(context, characterId),
                                      &ShockTroops::Departure::troopId)};
}

/// A group's news as the record tells it: the sender left its group, a member was sent away from the
/// sender's group, or holds the role that the line names there. Returns the group that hears it.
int GroupOfNews(Context& context, int senderId, int namedId, const std::vector<std::string>& parameters,
                const vantel::GroupNewsForms& forms, Standing (*standingOf)(Context&, int)) {
    const std::optional<int> form = TryParseInt(parameters[NEWS_FORM]);
    const std::optional<int> role = TryParseInt(parameters[NEWS_ROLE]);
    const Standing sender = standingOf(context, senderId);
    const Standing named = standingOf(context, namedId);
    const bool isRoleless = role == vantel::NO_NEWS_ROLE;
    if (form == forms.left && isRoleless && namedId == senderId && sender.leftGroup != NO_GROUP) {
        return sender.leftGroup;
    }
    if (sender.group == NO_GROUP) {
        throw Refusal::ByRule("The sender is in no group whose news it could tell");
    }
    if (form == forms.expelled && isRoleless && named.leftGroup == sender.group) {
        return sender.group;
    }
    if (form == forms.roleChanged && role && named.group == sender.group && named.role == *role) {
        return sender.group;
    }
    throw Refusal::ByRule("The group's record does not tell this news");
}

/// Names the member as the record does, and sends the news to the group that it tells of.
void StampGroupNews(Context& context, int senderId, std::vector<std::string>& parameters,
                    vantel::ChatDto& line, ChatAudience& audience) {
    RequireLength(parameters, NEWS_PARAMETERS);
    const std::optional<int> namedId = Nicknames::CharacterNamed(context, parameters[NAMED_PLAYER]);
    if (!namedId) {
        throw Refusal::ByRule("The news names nobody");
    }
    parameters[NAMED_PLAYER] = Nicknames::Of(context, *namedId).name;
    if (line.chatType == GuildSystem) {
        audience.guild =
            GroupOfNews(context, senderId, *namedId, parameters, vantel::GUILD_NEWS_FORMS, GuildStanding);
        line.guildId = audience.guild;
    } else {
        audience.troop = GroupOfNews(context, senderId, *namedId, parameters, vantel::SHOCK_TROOP_NEWS_FORMS,
                                     TroopStanding);
        line.shockTroopId = audience.troop;
    }
}

}  // namespace

// A fight or a group's news that the record does not hold is refused by rule, not as a fault: a sound game
// sends one when a sheet stayed open past the practice window, or when another game changed the group first.
void ChatStamps::Stamp(Context& context, const std::string& senderName, ChatDto& line,
                       ChatAudience& audience) {
    const int senderId = audience.sender;
    std::vector<std::string> parameters = Split(line.msg, PARAMETER_SEPARATOR);
    switch (line.chatType) {
        case WorldSystem:
            throw Refusal(Status::Forbidden, "Only the server announces to every server");
        case ServerSystem:
            RequireLength(parameters, ACQUISITION_PARAMETERS);
            break;
        case PVPServer:
        case PVPGuild:
            RequireLength(parameters, PVP_PARAMETERS);
            parameters[NAMED_PLAYER] = senderName;
            if (!IsOnRecord(context, senderId, senderName, parameters) &&
                !IsPractice(context, senderId, senderName, parameters)) {
                throw Refusal::ByRule("The result is not one of the sender's fights");
            }
            break;
        case HelpServer:
            RequireLength(parameters, HELP_PARAMETERS);
            break;
        case HelpGuild:
        case HelpShockTroop:
            RequireLength(parameters, GROUP_HELP_PARAMETERS);
            break;
        case GuildSystem:
        case ShockTroopSystem:
            StampGroupNews(context, senderId, parameters, line, audience);
            Write(line, std::move(parameters));
            return;
        default:
            return;
    }
    parameters[NAMED_PLAYER] = senderName;
    Write(line, std::move(parameters));
}

}  // namespace ember::backend
