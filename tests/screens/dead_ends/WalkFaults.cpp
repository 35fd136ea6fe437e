#include "tests/screens/dead_ends/WalkFaults.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/screens/dead_ends/CountControlWalk.h"
#include "tests/screens/dead_ends/GestureWalk.h"

namespace ember {
namespace {

/// Faults that the walks find and that are yet to be mended, by a piece of the node's path, with what they
/// are. The list may only shrink: a fault mended leaves it, and none joins it.
const std::map<std::string, std::string> KNOWN_FAULTS = {};

/// A fault that the walks newly found when they came to scroll lists and walk each shape of a panel: the walk
/// that finds it, and a piece of its line. Kept apart from the lists of known faults, which may not grow,
/// until it is mended or its screen is judged otherwise.
struct NewlyFoundFault {
    const char* walk;
    const char* line;
};

const std::vector<NewlyFoundFault> NEWLY_FOUND_FAULTS = {};

/// The newly found faults that the walk met.
std::set<const NewlyFoundFault*> newlyFoundMet;

/// The walk that runs, by the name of its case.
std::string CurrentWalk() {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    return test.substr(test.rfind('/') + 1);
}

bool IsKnown(const std::string& node) {
    return std::ranges::any_of(
        KNOWN_FAULTS, [&](const auto& known) { return node.find(known.first) != std::string::npos; });
}

}  // namespace

void ExpectGesturesDone(const GestureWalk& walk, bool (*isMeantStill)(const std::string& control)) {
    for (const ListVerdict& list : walk.Lists()) {
        std::cout << fmt::format("{} | {} | {} swipes | {}\n", list.screen, list.list, list.swipes,
                                 list.fault.empty() ? "at its end" : list.fault);
        if (!list.fault.empty() && !IsKnown(list.list)) {
            FailUnlessNewlyFound(fmt::format("On {}, the list {}: {}", list.screen, list.list, list.fault));
        }
    }
    for (const GestureVerdict& gesture : walk.Gestures()) {
        std::cout << fmt::format("{} | {} of {} | {}\n", gesture.screen, gesture.gesture, gesture.control,
                                 gesture.seen.empty() ? "NOTHING" : gesture.seen);
        if (gesture.seen.empty() && !IsKnown(gesture.control) && !isMeantStill(gesture.control)) {
            FailUnlessNewlyFound(fmt::format("On {}, a {} of {} shows nothing", gesture.screen,
                                             gesture.gesture, gesture.control));
        }
    }
    std::cout << walk.Summary() << "\n";
}

void ExpectCountsBounded(const CountControlWalk& walk) {
    for (const CountVerdict& count : walk.Verdicts()) {
        std::cout << fmt::format("{} | {} past its {} | {}\n", count.screen, count.control, count.end,
                                 count.fault.empty() ? "stays" : count.fault);
        if (!count.fault.empty() && !IsKnown(count.control)) {
            FailUnlessNewlyFound(fmt::format("On {}, {} {}", count.screen, count.control, count.fault));
        }
    }
    std::cout << walk.Summary() << "\n";
}

void FailUnlessNewlyFound(const std::string& line) {
    const std::string walk = CurrentWalk();
    bool isNewlyFound = false;
    for (const NewlyFoundFault& fault : NEWLY_FOUND_FAULTS) {
        if (fault.walk == walk && line.find(fault.line) != std::string::npos) {
            newlyFoundMet.insert(&fault);
            isNewlyFound = true;
        }
    }
    if (!isNewlyFound) {
        ADD_FAILURE() << line;
        return;
    }
    std::cout << "newly found: " << line << "\n";
}

void ExpectNewlyFoundStillFound() {
    const std::string walk = CurrentWalk();
    for (const NewlyFoundFault& fault : NEWLY_FOUND_FAULTS) {
        if (fault.walk == walk && !newlyFoundMet.contains(&fault)) {
            ADD_FAILURE() << "The walk no longer finds \"" << fault.line
                          << "\": take it off the newly found faults";
        }
    }
    newlyFoundMet.clear();
}

}  // namespace ember
