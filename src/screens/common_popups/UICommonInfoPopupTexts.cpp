/*
 * Turns stat values into the popup's short strings, cutting surplus decimals instead of rounding
 * them up, so 12.39 reads as 12.3.
 */
#include "screens/common_popups/UICommonInfoPopupTexts.h"

#include "core/math/Numbers.h"
#include "engine/base/Format.h"

namespace ember::info_popup {

std::string ShortStatText(double value) {
    return value < PLAIN_VALUE_LIMIT ? ToString(Common::GetTruncateValue(value, 1)) : ToString(value, "n0");
}

std::string RangeValueText(double value) {
    return ToString(Common::GetTruncateValue(value, RANGE_DECIMALS));
}

}  // namespace ember::info_popup
