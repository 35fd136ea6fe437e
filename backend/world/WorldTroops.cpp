#include <algorithm>

#include "backend/common/Server.h"
#include "backend/routes/ShockTroopShared.h"
#include "backend/routes/ShockTroops.h"
#include "backend/world/World.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/platform/Assets.h"

// The world's own shock troops, founded once with the world from its seed: most generated characters of a
// server join one, a few lead one, a troop's experience follows its members' stages as the world grows, and
// its master lets in whoever asks while there is room.

namespace ember::backend {
namespace {

using namespace vantel;

constexpr const char* NAMES_FILE = "names/ShockTroopNames.txt";
/// About one in this many of the characters who join leads a troop.
constexpr int CHARACTERS_PER_TROOP = 25;
constexpr double SHARE_IN_TROOPS = 0.7;
constexpr double SHARE_BY_REQUEST = 0.3;
constexpr int EXP_PER_STAGE = 2;
constexpr size_t MARK_LAYERS = 3;
constexpr uint64_t TROOP_SEED = 0x7400'0000'0000'0001;

std::vector<std::string> TroopNames() {
    std::vector<std::string> names;
    for (const std::string& line : SplitLines(Assets::Read(NAMES_FILE))) {
        std::string name = Trim(line);
        if (!name.empty() && !name.starts_with('#')) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

/// Past the list, a name takes a number.
std::string DrawName(Context& context, RandomSource& random, const std::vector<std::string>& names) {
    const std::string& name = names[random.Range(0, static_cast<int>(names.size()))];
    std::string drawn = name;
    for (int number = 2; ShockTroops::IsNameTaken(context, drawn); ++number) {
        drawn = Format("{0}{1}", name, number);
    }
    return drawn;
}

int DrawIndex(Context& context, RandomSource& random, GuildMarkType type) {
    return random.Range(0, std::max(ShockTroops::MarkRowCount(context, type), 1));
}

std::string DrawMarks(Context& context, RandomSource& random) {
    std::vector<ShockTroopMarkUnitDto> marks;
    for (size_t layer = 0; layer < MARK_LAYERS; ++layer) {
        const int markId = DrawIndex(context, random, static_cast<GuildMarkType>(layer));
        marks.push_back({.markId = markId, .colorId = DrawIndex(context, random, GuildMarkType::Color)});
    }
    return Json::Write(marks);
}

void FoundGeneratedTroop(Context& context, RandomSource& random, const std::vector<int>& members,
                         int serverId, const std::string& name) {
    const int joinType = random.Range(0.0, 1.0) < SHARE_BY_REQUEST ? ShockTroopUnitDto::JOIN_BY_REQUEST
                                                                   : ShockTroopUnitDto::JOIN_AUTOMATIC;
    ShockTroops::FoundTroop(context,
                            {.serverId = serverId,
                             .name = name,
                             .joinType = joinType,
                             .marks = DrawMarks(context, random),
                             .isWorld = true},
                            members);
}

std::vector<int> Joining(Context& context, RandomSource& random, int serverId) {
    std::vector<int> joining;
    for (const Row& row : context.db.Rows(
             "SELECT character FROM world_characters WHERE server = ? ORDER BY character", {serverId})) {
        if (random.Range(0.0, 1.0) < SHARE_IN_TROOPS) {
            joining.push_back(row.Int("character"));
        }
    }
    return joining;
}

}  // namespace

void ShockTroops::PopulateWorld(Context& context, uint64_t seed) {
    if (context.db.First("SELECT 1 FROM shock_troops WHERE is_world = 1")) {
        return;
    }
    // Apart from the characters' own draws, so that an older world gets the troops that a new one would.
    SeededRandom random(seed ^ TROOP_SEED);
    const std::vector<std::string> names = TroopNames();
    const int largest = std::min(CHARACTERS_PER_TROOP, std::max(MaxMemberCount(context, 0), 1));
    for (int serverId = Server::ID; serverId < Server::ID + World::SERVER_COUNT; ++serverId) {
        const std::vector<int> joining = Joining(context, random, serverId);
        for (size_t first = 0; first + CHARACTERS_PER_TROOP <= joining.size();
             first += CHARACTERS_PER_TROOP) {
            const auto start = joining.begin() + static_cast<ptrdiff_t>(first);
            const int size = random.Range(1, largest + 1);
            FoundGeneratedTroop(context, random, {start, start + size}, serverId,
                                DrawName(context, random, names));
        }
    }
    GrowWorld(context, {.isWhole = true});
}

/// A generated member's stage is the one that the world's last growth stored. Only the troops that a moved
/// character is in, or that one left, have a sum that changed.
void ShockTroops::GrowWorld(Context& context, const Guilds::WorldMoves& moves) {
    context.db.Run(
        "UPDATE shock_troops SET exp = max(exp_base + ?1 * (SELECT COALESCE(SUM(w.stage), 0) FROM "
        "shock_troop_members m JOIN world_characters w ON w.character = m.character WHERE m.troop = "
        "shock_troops.id), 0) WHERE is_world = 1 AND (?2 OR id IN (SELECT troop FROM shock_troop_members "
        "WHERE character IN (SELECT value FROM json_each(?3))) OR id IN (SELECT troop FROM "
        "shock_troop_departures WHERE left_at >= ?4))",
        {EXP_PER_STAGE, moves.isWhole, moves.CharactersJson(), moves.since});
    for (const Row& troop : context.db.Rows("SELECT DISTINCT r.troop FROM shock_troop_requests r JOIN "
                                            "shock_troops t ON t.id = r.troop WHERE t.is_world = 1 "
                                            "ORDER BY r.troop")) {
        AdmitWaiting(context, troop.Int("troop"));
    }
}

}  // namespace ember::backend
