#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/async/Task.h"
#include "tables/values/SummonData.h"

namespace ember::SkillStoneResults {

/// The stones that are held now and were not among those keys, counted by kind, the highest grade first.
std::vector<SummonData> NewStonesSince(const std::set<int64_t>& heldBefore);

/// Counts of the stones made, by kind, in the same order.
std::vector<SummonData> CountByKind(const std::vector<int64_t>& stoneIds);

/// Saves the stones and items that a composing changed, then shows what it made, or that it made nothing.
Task<> AsyncSaveAndShowComposed(std::vector<SummonData> made);

}  // namespace ember::SkillStoneResults
