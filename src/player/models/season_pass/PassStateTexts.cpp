/*
 * Wraps a localized text in a colour to make the state line of a pass, green while it is held and
 * red when it is not. Both entry points share the same red line, so every kind of pass reads alike
 * once it is over.
 */
#include "player/models/season_pass/PassStateTexts.h"

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "tables/GameVariables.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"

namespace ember::Player {

namespace {

constexpr TextId INACTIVE_TEXT{16052};
constexpr TextId ACTIVE_TEXT{16053};
constexpr TextId TIME_LEFT_TEXT{16066};

std::string Green(const std::string& text) {
    return CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, text);
}

std::string Inactive() {
    return CommonUI::AddColorToString(GameVariables::HexColorString_BrightRed,
                                      Localization::Dev(INACTIVE_TEXT));
}

}  // namespace

std::string PassStateTexts::ActiveOrInactive(bool held) {
    return held ? Green(Localization::Dev(ACTIVE_TEXT)) : Inactive();
}

std::string PassStateTexts::TimeLeftOrInactive(DateTime end) {
    const DateTime now = TimeManager::ServerTimeKstNow();
    // Strictly later: an end equal to now is already inactive, so no zero time left is shown in
    // green.
    if (end > now) {
        return Green(Localization::Dev(TIME_LEFT_TEXT, CommonUI::GetRemainTimeText(end - now)));
    }
    return Inactive();
}

}  // namespace ember::Player
