#include "tests/screens/dead_ends/WalkFaults.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>

#include "tests/screens/dead_ends/CountControlWalk.h"
#include "tests/screens/dead_ends/GestureWalk.h"

namespace ember {
namespace {

/// Faults that the walks find and that are yet to be mended, by a piece of the node's path, with what they
/// are. The list may only shrink: a fault mended leaves it, and none joins it.
const std::map<std::string, std::string> KNOWN_FAULTS = {};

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
            ADD_FAILURE() << "On " << list.screen << ", the list " << list.list << ": " << list.fault;
        }
    }
    for (const GestureVerdict& gesture : walk.Gestures()) {
        std::cout << fmt::format("{} | {} of {} | {}\n", gesture.screen, gesture.gesture, gesture.control,
                                 gesture.seen.empty() ? "NOTHING" : gesture.seen);
        if (gesture.seen.empty() && !IsKnown(gesture.control) && !isMeantStill(gesture.control)) {
            ADD_FAILURE() << "On " << gesture.screen << ", a " << gesture.gesture << " of " << gesture.control
                          << " shows nothing";
        }
    }
    std::cout << walk.Summary() << "\n";
}

void ExpectCountsBounded(const CountControlWalk& walk) {
    for (const CountVerdict& count : walk.Verdicts()) {
        std::cout << fmt::format("{} | {} past its {} | {}\n", count.screen, count.control, count.end,
                                 count.fault.empty() ? "stays" : count.fault);
        if (!count.fault.empty() && !IsKnown(count.control)) {
            ADD_FAILURE() << "On " << count.screen << ", " << count.control << " " << count.fault;
        }
    }
    std::cout << walk.Summary() << "\n";
}

}  // namespace ember
