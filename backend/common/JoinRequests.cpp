#include "backend/common/JoinRequests.h"

#include <algorithm>

#include "backend/common/Progress.h"
#include "backend/framework/Refusal.h"

namespace ember::backend::JoinRequests {

std::optional<int> MakeRoom(Context& context, const std::vector<int>& waiting, int applicant) {
    if (std::ssize(waiting) < MAX_PER_GROUP || std::ranges::find(waiting, applicant) != waiting.end()) {
        return std::nullopt;
    }
    // Oldest first, so the last of the least advanced is the newest of them.
    std::optional<int> least;
    int leastStage = 0;
    for (const int character : waiting) {
        const int stage = Progress::StageOf(context, character);
        if (!least || stage <= leastStage) {
            least = character;
            leastStage = stage;
        }
    }
    if (Progress::StageOf(context, applicant) <= leastStage) {
        throw Refusal::ByRule("The group's join list is full of applicants who have come as far");
    }
    return least;
}

}  // namespace ember::backend::JoinRequests
