#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"

// How the battle field and the world battle field sort a region they just loaded by the two rankings asked
// for it.

namespace ember {

/// Every monster of the region is hidden until a ranking keeps it: the server leaves out of a ranking the
/// monsters that have gone from the map. A refused ranking says nothing of which have gone, so the monsters
/// it was asked for stay, unranked.
template <class Monster>
class RegionRankings {
public:
    using MonsterList = std::vector<std::shared_ptr<Monster>>;
    using MonstersById = OrderedMap<int, std::shared_ptr<Monster>>;

    explicit RegionRankings(const MonsterList& monsters) : hidden(monsters) {
        for (const std::shared_ptr<Monster>& monster : monsters) {
            (monster->IsBoss() ? bossIds : normalIds).push_back(monster->Id());
        }
    }

    /// The ordinary monsters, ranked by player.
    const std::vector<int>& NormalIds() const { return normalIds; }
    /// The bosses, ranked by shock troop.
    const std::vector<int>& BossIds() const { return bossIds; }

    /// Hands each entry of a ranking asked for `askedIds` to its monster; `rankedId` reads an entry's
    /// monster.
    template <class Answer, class RankedId>
    void Apply(const Answer& res, const std::vector<int>& askedIds, const MonstersById& byId,
               RankedId rankedId) {
        if (!res.IsSuccess()) {
            KeepUnranked(askedIds, byId);
            return;
        }
        for (const auto& ranking : res.details) {
            const std::shared_ptr<Monster>* monster = byId.Find(std::invoke(rankedId, ranking));
            if (monster) {
                (*monster)->UpdateRankingData(ranking);
                std::erase(hidden, *monster);
            }
        }
    }

    /// Takes off the map every monster that no ranking kept.
    void DropHidden(MonsterList& monsters, MonstersById& byId) const {
        for (const std::shared_ptr<Monster>& gone : hidden) {
            std::erase(monsters, gone);
            byId.Remove(gone->Id());
        }
    }

private:
    void KeepUnranked(const std::vector<int>& askedIds, const MonstersById& byId) {
        for (const int id : askedIds) {
            const std::shared_ptr<Monster>* monster = byId.Find(id);
            if (monster) {
                (*monster)->UpdateRankingData(std::nullopt);
                std::erase(hidden, *monster);
            }
        }
    }

    MonsterList hidden;
    std::vector<int> normalIds;
    std::vector<int> bossIds;
};

}  // namespace ember
