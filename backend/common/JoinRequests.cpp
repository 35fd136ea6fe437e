#include "backend/common/JoinRequests.h"

#include <algorithm>

#include "backend/common/Progress.h"
#include "backend/framework/Refusal.h"

namespace ember::backend::JoinRequests {

std::optional<int> MakeRoom(Context& context, const std::vector<int>& waiting, int applicant) {
    if (std::ssize(waiting) < MAX_PER_GROUP || std::ranges::find(waiting, applicant) != waiting.end()) {
        return std::nullopt;
    }
    std::vector<int> stages;
    for (const int character : waiting) {
        stages.push_back(Progress::StageOf(context, character));
    }
    const std::optional<size_t> place = PlaceToFree(stages, Progress::StageOf(context, applicant));
    if (!place) {
        throw Refusal::ByRule("The group's join list is full of applicants who have come as far");
    }
    return waiting[*place];
}

std::optional<size_t> PlaceToFree(const std::vector<int>& stages, int applicantStage) {
    // The last of the lowest is the newest of them.
    const auto lowest = std::ranges::min_element(stages.rbegin(), stages.rend());
    if (lowest == stages.rend() || *lowest >= applicantStage) {
        return std::nullopt;
    }
    return static_cast<size_t>(std::distance(lowest, stages.rend()) - 1);
}

}  // namespace ember::backend::JoinRequests
