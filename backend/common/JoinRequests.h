#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "backend/framework/Context.h"

/// What a guild and a troop hold of the requests to join them. The join list shows the first 50, so a group
/// holds no more, or a crowd of fresh accounts would bury an honest applicant where no master looks. A full
/// list makes way for an applicant who has come further than one who waits: the one who has come least, and
/// of those the one who came last, goes.
namespace ember::backend::JoinRequests {

constexpr int MAX_PER_GROUP = 50;

/// The request that must go for the applicant's to be kept; absent when there is room, or when the applicant
/// waits already. `waiting` is the group's applicants, oldest first. Refuses, by rule, an applicant who has
/// come no further than any who waits on a full list.
std::optional<int> MakeRoom(Context& context, const std::vector<int>& waiting, int applicant);

/// Of the stages of those who wait, oldest first, the place of the one who goes for an applicant of that
/// stage; absent when nobody has come less far.
std::optional<size_t> PlaceToFree(const std::vector<int>& stages, int applicantStage);

}  // namespace ember::backend::JoinRequests
