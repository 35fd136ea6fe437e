#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "backend/framework/Context.h"

/// What a guild and a troop hold of the requests to join them. The join list shows the first 50, so a group
/// holds no more, or a crowd of fresh accounts would bury an honest applicant where no master looks. A full
/// list makes way for an applicant who has come further than one who waits: the one who has come least, and
/// of those the one who came last, goes. An account's characters share one place on a list, the newest
/// request taking the place of the one before, and one rejection: a rejected account asks the same group
/// again only after a wait, so that neither a crowd that a master sends away in one go nor the same few
/// accounts' other characters can fill the list again at once.
namespace ember::backend::JoinRequests {

constexpr int MAX_PER_GROUP = 50;

/// A master who said no sees the same request no sooner than the next day.
constexpr TimeSpan REJECTED_WAIT = TimeSpan::FromDays(1);

/// The kinds of group, whose ids are counted apart.
enum class Group {
    Guild = 0,
    Troop = 1
};

/// Holds the next request of the applicant's account to the group back for `REJECTED_WAIT`.
void Reject(Context& context, Group group, int groupId, int applicant);

/// Refuses, by rule, an applicant of an account whose character the group rejected within `REJECTED_WAIT`.
void RequireNotRejected(Context& context, Group group, int groupId, int applicant);

/// Forgets the group's rejections, as it ends.
void ForgetGroup(Context& context, Group group, int groupId);

/// The request that must go for the applicant's to be kept: another character's of its account, or on a
/// full list the one of who has come least; absent when there is room, or when the applicant waits already.
/// `waiting` is the group's applicants, oldest first. Refuses, by rule, an applicant who has come no further
/// than any who waits on a full list.
std::optional<int> MakeRoom(Context& context, const std::vector<int>& waiting, int applicant);

/// Of the stages of those who wait, oldest first, the place of the one who goes for an applicant of that
/// stage; absent when nobody has come less far.
std::optional<size_t> PlaceToFree(const std::vector<int>& stages, int applicantStage);

}  // namespace ember::backend::JoinRequests
