/*
 * Collects a line of text for each owned entry whose count is below zero, by running one template
 * over seven maps of the player's records.
 */
#include "player/records/NegativeCounts.h"

#include <fmt/format.h>

#include "engine/base/Decimal.h"
#include "player/records/PlayerRecords.h"

namespace ember {
namespace {

// Stays above AddNegatives: an int argument brings no namespace to search, so the template finds
// only overloads declared before it.
std::string Written(int count) {
    return std::to_string(count);
}

std::string Written(const Decimal& count) {
    return count.ToString();
}

// Works for int and Decimal counts alike, as Written is chosen by the type of Count. A skill 7
// with Count -2 adds "skill 7: -2"; a Count of 0 adds nothing.
template <class Map>
void AddNegatives(std::string_view kind, const Map& map, std::vector<std::string>& found) {
    for (const auto& [id, owned] : map) {
        if (owned.Count < 0) {
            found.push_back(fmt::format("{} {}: {}", kind, id, Written(owned.Count)));
        }
    }
}

}  // namespace

std::vector<std::string> FindNegativeCounts(const PlayerRecords& records) {
    std::vector<std::string> found;
    AddNegatives("item", records.itemMap, found);
    AddNegatives("doll", records.dollMap, found);
    AddNegatives("skill", records.skillMap, found);
    AddNegatives("food", records.foodInfoMap, found);
    AddNegatives("artifact", records.artifactMap, found);
    AddNegatives("phantom", records.phantomGroupData.PhantomMap, found);
    AddNegatives("bond", records.monsterRelationshipMap, found);
    return found;
}

}  // namespace ember
