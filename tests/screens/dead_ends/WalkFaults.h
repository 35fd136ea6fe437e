#pragma once

#include <string>

namespace ember {

class CountControlWalk;
class GestureWalk;

/// Prints what the walk found and left out, and fails on each list that a finger cannot swipe to its end and
/// each hold or drag that shows nothing, but for the faults known and the controls that are meant to show
/// nothing.
void ExpectGesturesDone(const GestureWalk& walk, bool (*isMeantStill)(const std::string& control));
/// Prints what the walk found and left out, and fails on each count control that, pressed past an end,
/// leaves the count's bounds or counts where nothing shows it, but for the faults known.
void ExpectCountsBounded(const CountControlWalk& walk);

/// Fails the walk with the line, unless it holds a fault that the walks newly found once they reached
/// further, and that is yet to be taken on: that one is printed.
void FailUnlessNewlyFound(const std::string& line);
/// Fails each newly found fault of the walk that it no longer finds: mended, it leaves the list.
void ExpectNewlyFoundStillFound();

}  // namespace ember
