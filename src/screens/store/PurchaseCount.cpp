/*
 * Does the arithmetic of a count picker without keeping any state: `Step` and `FromSlider` may
 * leave the range of 1 to `maxCount`, and the caller passes their result through `Clamp`.
 */
#include "screens/store/PurchaseCount.h"

#include <algorithm>
#include <cmath>

namespace ember::PurchaseCount {

int Step(int count, int step, int maxCount) {
    switch (step) {
        case STEP_RESET:
            return 1;
        case STEP_ONE:
        case STEP_TEN:
            return count + step;
        case STEP_MAX:
            return maxCount;
        case STEP_MINUS_ONE:
            return count - 1;
        default:
            return count;
    }
}

int FromSlider(float value, int maxCount) {
    // nearbyint rounds half to even in the default rounding mode.
    return maxCount >= 1 ? static_cast<int>(std::nearbyint(value * static_cast<float>(maxCount))) : 0;
}

float SliderValue(int count, int maxCount) {
    return maxCount >= 1 ? static_cast<float>(count) / static_cast<float>(maxCount) : 0;
}

int Clamp(int count, int maxCount) {
    count = std::min(count, maxCount);
    // The floor comes after the cap, so a `maxCount` of 0 still gives 1.
    return count <= 0 ? 1 : count;
}

}  // namespace ember::PurchaseCount
