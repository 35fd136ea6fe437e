#include <algorithm>
#include <cmath>
#include <iterator>

#include "backend/common/Contenders.h"
#include "backend/common/PairedFights.h"
#include "backend/common/Progress.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/routes/Invade.h"
#include "backend/routes/Labyrinth.h"
#include "backend/world/World.h"
#include "tables/shared/DemonTownRows.h"

// The towns that a player may raid, by tab, and the outcome of the player's own raids.

namespace ember::backend {
namespace {

using namespace vantel;
using namespace Invade;
using enum HttpMethod;
using PairedFights::TimeText;

constexpr int MAX_OUTCOME_UUIDS = 50;
/// The generated characters that a tab lists at most.
constexpr int WORLD_TARGETS_SCANNED = 200;

/// The characters of (key, character) pairs, the least key first.
template <class Key>
std::vector<int> InOrder(std::vector<std::pair<Key, int>> keyed) {
    std::ranges::sort(keyed);
    std::vector<int> characters;
    for (const auto& [key, characterId] : keyed) {
        characters.push_back(characterId);
    }
    return characters;
}

/// The generated towns nearest the player's power, as the arena chooses its opponents, so that a raid is
/// neither hopeless nor a walkover: on the player's server, or in the world tab on the others. The table's
/// stages, which may lag behind, pick the candidates; their powers as they stand now order them, and their
/// stages where the powers are alike.
std::vector<int> TownsNearInPower(Call& call, bool isWorld) {
    const int own = World::ServerOf(call, call.characterId);
    const int stage = Progress::StageOf(call, call.characterId);
    const std::vector<Row> candidates = isWorld
                                            ? call.db.Rows(
                                                  "SELECT character FROM world_characters WHERE server != ? "
                                                  "ORDER BY abs(stage - ?), character LIMIT ?",
                                                  {own, stage, WORLD_TARGETS_SCANNED})
                                            : call.db.Rows(
                                                  "SELECT character FROM world_characters WHERE server = ? "
                                                  "ORDER BY abs(stage - ?), character LIMIT ?",
                                                  {own, stage, WORLD_TARGETS_SCANNED});
    const double power = Progress::PowerOf(call, call.characterId);
    std::vector<std::pair<std::pair<double, int>, int>> byPower;
    for (const Row& row : candidates) {
        const int characterId = row.Int("character");
        const double powerGap = std::abs(Progress::PowerOf(call, characterId) - power);
        const int stageGap = std::abs(Progress::StageOf(call, characterId) - stage);
        byPower.push_back({{powerGap, stageGap}, characterId});
    }
    return InOrder(std::move(byPower));
}

/// The generated towns of the player's server, the highest stage first.
std::vector<int> ServerTownsByStage(Call& call) {
    const int own = World::ServerOf(call, call.characterId);
    std::vector<std::pair<int, int>> byStage;
    for (const Row& row : call.db.Rows("SELECT character FROM world_characters WHERE server = ? "
                                       "ORDER BY stage DESC, character LIMIT ?",
                                       {own, WORLD_TARGETS_SCANNED})) {
        const int characterId = row.Int("character");
        byStage.emplace_back(-Progress::StageOf(call, characterId), characterId);
    }
    return InOrder(std::move(byStage));
}

/// The towns of a tab: the other real players of the server with a mill, then the generated characters.
std::vector<int> TargetsOf(Call& call, int searchType) {
    std::vector<int> targets;
    if (searchType == DemonTownInvadeMyStatusDto::SHOCK_TROOP ||
        searchType == DemonTownInvadeMyStatusDto::GUILD) {
        return targets;  // nobody belongs to a guild or shock troop here
    }
    if (!IsWorld(searchType)) {
        for (const Row& row : call.db.Rows("SELECT character FROM demon_town_buildings WHERE building = ? "
                                           "AND character != ? AND (level > 0 OR (upgrade_end > 0 AND "
                                           "upgrade_end <= ?)) ORDER BY character",
                                           {LUMBER_MILL, call.characterId, call.now})) {
            targets.push_back(row.Int("character"));
        }
    }
    if (searchType == DemonTownInvadeMyStatusDto::SERVER_RANKING) {
        std::ranges::copy(ServerTownsByStage(call), std::back_inserter(targets));
        return targets;
    }
    std::ranges::copy(TownsNearInPower(call, IsWorld(searchType)), std::back_inserter(targets));
    return targets;
}

ResponseGetDemonTownInvadeList ListHead(Call& call) {
    const DemonTownInvadeConstData& rules = Rules(call);
    ResponseGetDemonTownInvadeList answer;
    const DateTime serverCoolDown = CoolDownEnd(call, call.characterId, false);
    const DateTime worldCoolDown = CoolDownEnd(call, call.characterId, true);
    answer.isInInvadeCoolDown = call.now < serverCoolDown;
    answer.invadeCoolDownEndTime = answer.isInInvadeCoolDown ? TimeText(serverCoolDown) : "";
    answer.isInWorldInvadeCoolDown = call.now < worldCoolDown;
    answer.worldInvadeCoolDownEndTime = answer.isInWorldInvadeCoolDown ? TimeText(worldCoolDown) : "";
    answer.invadeServerCount = CountToday(call, call.characterId, false);
    answer.invadeServerLimitCount = rules.invadeServerLimitCount;
    answer.invadeWorldCount = CountToday(call, call.characterId, true);
    answer.invadeWorldLimitCount = rules.invadeWorldLimitCount;
    for (const Row& raid :
         call.db.Rows("SELECT * FROM invade_raids WHERE invader = ? AND status = ? ORDER BY id",
                      {call.characterId, static_cast<int>(UNDER_WAY)})) {
        answer.myInvade.push_back(RaidOf(call, raid));
    }
    const Labyrinth::Season season = Labyrinth::CurrentSeason(call);
    // The world invasions follow the labyrinth's season.
    static_cast<DemonTownGroupSeasonDto&>(answer.seasonInfo) = Labyrinth::SeasonInfo(season);
    return answer;
}

ResponseGetDemonTownInvadeList TargetList(Call& call) {
    Settle(call);
    const int searchType = call.QueryInt("searchType");
    Require(searchType >= DemonTownInvadeMyStatusDto::RANDOM &&
                searchType <= DemonTownInvadeMyStatusDto::SERVER_RANKING,
            "No such search type");
    const PairedFights::Page page = PairedFights::PageOf(call);
    ResponseGetDemonTownInvadeList answer = ListHead(call);
    const std::vector<int> targets = TargetsOf(call, searchType);
    answer.totalCount = static_cast<int>(targets.size());
    for (int at = page.offset; at < std::min(answer.totalCount, page.offset + page.count); ++at) {
        answer.invadeStatus.push_back(TownOf(call, targets[static_cast<size_t>(at)]));
    }
    return answer;
}

/// The query's list of raid ids, a JSON array of texts.
std::vector<std::string> UuidsOf(const std::string& text) {
    std::vector<std::string> uuids;
    size_t at = 0;
    while ((at = text.find('"', at)) != std::string::npos) {
        const size_t end = text.find('"', at + 1);
        Require(end != std::string::npos, "The id list is not closed");
        uuids.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    Require(uuids.size() <= MAX_OUTCOME_UUIDS, "Too many ids");
    return uuids;
}

ResponseGetDemonTownInvadeList Outcome(Call& call) {
    Settle(call);
    ResponseGetDemonTownInvadeList answer = ListHead(call);
    answer.myInvade.clear();
    for (const std::string& uuid : UuidsOf(call.Query("invadeUuids"))) {
        const std::optional<Row> raid = call.db.First(
            "SELECT * FROM invade_raids WHERE uuid = ? AND invader = ?", {uuid, call.characterId});
        if (raid) {
            answer.myInvade.push_back(RaidOf(call, *raid));
        }
    }
    return answer;
}

DemonTownInvadeUserStatusDto Detail(Call& call) {
    Settle(call);
    const int target = call.QueryInt("targetCharacterId");
    if (!HasTown(call, target)) {
        throw Refusal::WithCode(NO_SUCH_TOWN, "The character has no town");
    }
    return TownOf(call, target);
}

DemonTownInvadeStatusDto BeingInvaded(Call& call) {
    Settle(call);
    return Invade::UnderWay(call, call.QueryInt("targetCharacterId"));
}

const Route ROUTES[] = {
    {GET, "/demon-town/{character}/invade/success", Access::OwnCharacter, Outcome},
    {GET, "/demon-town/{character}/invade/target", Access::OwnCharacter, TargetList},
    {GET, "/demon-town/{character}/invade/target/detail", Access::OwnCharacter, Detail},
    {GET, "/demon-town/{character}/invade/being-invaded", Access::OwnCharacter, BeingInvaded},
};

}  // namespace
}  // namespace ember::backend
