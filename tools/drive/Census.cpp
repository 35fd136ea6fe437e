/*
 * Takes one snapshot of engine counts, process memory and the player's day, and formats it as a
 * line of text. Take gathers the values when called and keeps no state between calls, so growth
 * shows only by comparing snapshots. NodesByScreen is a separate walk over the same node tree,
 * splitting the count by screen.
 */
#include "tools/drive/Census.h"

#include <fmt/format.h>

#include <fstream>

#include "core/time/TimeManager.h"
#include "engine/async/Signal.h"
#include "engine/async/TaskBase.h"
#include "engine/platform/Memory.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"

namespace ember {
namespace {

constexpr int64_t BYTES_PER_KB = 1024;
/// The node whose children are the layers of the screens.
constexpr std::string_view CANVAS_NAME = "UICanvas";

// Counts the node itself too, so a leaf gives 1 and a node with two leaf children gives 3.
int CountBelow(const Node& node) {
    int count = 1;
    for (const Node* child : node.ChildrenView()) {
        count += CountBelow(*child);
    }
    return count;
}

int CountNodes() {
    int count = 0;
    for (const Node* root : Node::Roots()) {
        count += CountBelow(*root);
    }
    return count;
}

/// A line of the process's status, such as "VmRSS:  123456 kB", in kilobytes; 0 where there is none.
int64_t StatusKb(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow the name directly, so a longer field name with the same beginning
        // does not match; the size check keeps that index in range.
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
            // For "VmRSS:  123456 kB" the text after the colon is parsed: stoll skips the blanks
            // and stops before the unit, giving 123456.
            return std::stoll(line.substr(name.size() + 1));
        }
    }
    return 0;
}

}  // namespace

std::map<std::string, int> Census::NodesByScreen() {
    std::map<std::string, int> counts;
    for (const Node* root : Node::Roots()) {
        const Node* canvas = root->Name() == CANVAS_NAME ? root : root->FindDescendant(CANVAS_NAME);
        if (!canvas) {
            continue;
        }
        for (const Node* layer : canvas->ChildrenView()) {
            for (const Node* screen : layer->ChildrenView()) {
                // Adds rather than assigns, so screens that share a name, in one layer or several,
                // are summed under one entry.
                counts[screen->Name()] += CountBelow(*screen);
            }
        }
    }
    return counts;
}

Census Census::Take() {
    Census census{
        .nodes = CountNodes(),
        .tasks = TaskBase::LiveCount(),
        .subscriptions = SignalBase::LiveSubscriptionCount(),
        .residentKb = StatusKb("VmRSS"),
        .peakResidentKb = StatusKb("VmHWM"),
        .heapKb = Memory::LiveHeapBytes() / BYTES_PER_KB,
    };
    if (const UserInfoManager* user = UserInfoManager::Find()) {
        census.serverDate = TimeManager::ServerTimeKstNow().ToString("yyyy-MM-dd");
        census.dayResetTicks = user->Records().missionResetTime;
    }
    return census;
}

std::string Census::ToLine() const {
    // An empty date is written as "-", so that its pair still has a value.
    return fmt::format(
        "nodes={} tasks={} subscriptions={} resident_kb={} peak_kb={} heap_kb={} date={} day_reset={}", nodes,
        tasks, subscriptions, residentKb, peakResidentKb, heapKb, serverDate.empty() ? "-" : serverDate,
        dayResetTicks);
}

}  // namespace ember
