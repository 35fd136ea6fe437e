#include "backend/routes/ChatStamps.h"

#include <vector>

#include "backend/framework/Refusal.h"
#include "backend/routes/Nicknames.h"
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

/// The sender's ended fights against another player, of the arenas and the covenant, newest first: the
/// opponent, and whether the sender won.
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

void RequireLength(const std::vector<std::string>& parameters, size_t length) {
    if (parameters.size() != length) {
        throw Refusal(Status::BadRequest, "The line's parameters are not those of its kind");
    }
}

void Write(ChatDto& line, std::vector<std::string> parameters) {
    line.msg = Join(std::string(1, PARAMETER_SEPARATOR), parameters);
    line.paramStrings = line.msg;
}

}  // namespace

void ChatStamps::Stamp(Context& context, int senderId, const std::string& senderName, ChatDto& line) {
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
            if (!IsOnRecord(context, senderId, senderName, parameters)) {
                throw Refusal(Status::Forbidden, "The result is not one of the sender's fights");
            }
            break;
        case HelpServer:
            RequireLength(parameters, HELP_PARAMETERS);
            break;
        case HelpGuild:
        case HelpShockTroop:
            RequireLength(parameters, GROUP_HELP_PARAMETERS);
            break;
        default:
            // A member's join, leave or new role names that member, whom the guild's own lines announce.
            return;
    }
    parameters[NAMED_PLAYER] = senderName;
    Write(line, std::move(parameters));
}

}  // namespace ember::backend
