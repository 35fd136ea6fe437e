#pragma once

namespace ember {

/// The count pickers of the purchase popups: buttons that step the count, and a slider over 1 to the most
/// that may be chosen. The count is always at least 1, even when nothing can be had.
namespace PurchaseCount {

// The steps that the count buttons pass.
constexpr int STEP_RESET = 0;
constexpr int STEP_ONE = 1;
constexpr int STEP_TEN = 10;
constexpr int STEP_MAX = 999;
constexpr int STEP_MINUS_ONE = -1;

/// The count after a button, before it is clamped. An unknown step changes nothing.
int Step(int count, int step, int maxCount);

/// The slider's share of the most, rounded half to even; 0 without a most.
int FromSlider(float value, int maxCount);

/// Where the slider stands for a count.
float SliderValue(int count, int maxCount);

/// At most `maxCount`, and then at least 1.
int Clamp(int count, int maxCount);

}  // namespace PurchaseCount

}  // namespace ember
