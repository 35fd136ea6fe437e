/*
 * Finds a companion by reward kind and id and copies what a reward shows into a summary.
 * FindCompanion picks the id map of the kind's model; most kinds go straight through SummaryIn,
 * while looks and beast demons have functions of their own that adjust one field afterwards. An
 * unknown id and a kind without a case both end as an empty optional, so a caller has one result
 * to test.
 */
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/ego/Ego.h"
#include "player/models/orbs/Orb.h"
#include "player/models/soul/Soul.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/models/wing/Wing.h"
#include "tables/ports/Companions.h"

// What a reward shows of a companion, from the cache of its kind's model.

namespace ember {

namespace {

/// The cache of that id in a model's id map; null for an id that it does not know.
template <class Map>
auto* CacheIn(Map& map, int id) {
    // Two checks are needed: the map may have no entry for the id, and an entry may hold an empty
    // pointer. The result is borrowed, as the map's entry keeps the ownership.
    auto* cache = map->Find(id);
    return cache && *cache ? cache->get() : nullptr;
}

// Fits any cache that has Name, Grade and ResName. IsPiece is left at its default.
template <class Cache>
CompanionSummary SummaryOf(const Cache& cache) {
    return {.Name = cache.Name(), .Grade = cache.Grade(), .ResName = cache.ResName()};
}

template <class Map>
std::optional<CompanionSummary> SummaryIn(Map& map, int id) {
    const auto* cache = CacheIn(map, id);
    return cache ? std::optional(SummaryOf(*cache)) : std::nullopt;
}

std::optional<CompanionSummary> AppearanceSummary(int id) {
    const Player::SpecialAppearanceCache* cache =
        CacheIn(Player::SpecialAppearance::SpecialAppearanceIdMap, id);
    if (!cache) {
        return std::nullopt;
    }
    CompanionSummary summary = SummaryOf(*cache);
    // A look is drawn from the public atlas.
    summary.ResName = cache->SpecialResName();
    return summary;
}

std::optional<CompanionSummary> BeastDemonSummary(int id) {
    const Player::BeastDemonCache* cache = CacheIn(Player::BeastDemon::BeastDemonIdMap, id);
    if (!cache) {
        return std::nullopt;
    }
    CompanionSummary summary = SummaryOf(*cache);
    // A beast demon that is not complete is shown as a piece; its name, grade and sprite stay
    // those of the whole one.
    summary.IsPiece = !cache->IsComplete();
    return summary;
}

}  // namespace

std::optional<CompanionSummary> FindCompanion(MailType kind, int id) {
    switch (kind) {
        case MailType::Soul:
            return SummaryIn(Player::Soul::SoulIdMap, id);
        case MailType::Wing:
            return SummaryIn(Player::Wing::WingIdMap, id);
        case MailType::Orb:
            return SummaryIn(Player::Orb::OrbIdMap, id);
        case MailType::Ego:
            return SummaryIn(Player::Ego::EgoIdMap, id);
        case MailType::Carriage:
            return SummaryIn(Player::Carriage::CarriageIdMap, id);
        case MailType::SpecialAppearance:
            return AppearanceSummary(id);
        case MailType::BeastDemon:
            return BeastDemonSummary(id);
        default:
            return std::nullopt;
    }
}

}  // namespace ember
