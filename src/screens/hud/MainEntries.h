#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

enum class MainTabType;
enum class QuickMenuType;

/// The buttons around the fight that lead to other screens.
enum class SideButtonType {
    MISSION,
    EVENT,
    RANKING_EVENT,
    ARTICLE,
    MAIL,
    AD_BUFF,
    BULK_UPGRADE,
    ADVENTURE_MAP,
    CHARACTER_INFO,
    BUFF_EFFECT_INFO,
    /// The season pass, on the page of its special pass; the close callback refreshes the opener.
    SEASON_PASS_GUIDE,
    /// Not a button: after the attendance popup, the summon events' own popup checks for a running event.
    SUMMON_EVENT_CHECK,
    /// The common information popup on the stats that the special looks give.
    SPECIAL_APPEARANCE_STATS,
};

/// What the offline reward button has just granted, for the popup that shows it.
struct OfflineRewardShown {
    int minutes = 0;
    int64_t exp = 0;
    OrderedMap<int64_t, Decimal> drops;
};

/// Where the main screen leads: the view of each main tab, and the screen behind each side button and
/// quick-menu entry. This is the one place that names them, so that a screen, once it is built, shows its own
/// entry by filling in its line of MainEntries.cpp. An entry without a view or an opener is hidden.
namespace MainEntries {

/// Opens a screen; the callbacks tell of its closing, as a push does.
using Opener = std::function<void(PanelCallbacks)>;
using OfflineRewardOpener = std::function<void(const OfflineRewardShown&)>;
/// Opens the information of one skill.
using SkillInfoOpener = std::function<void(int64_t skillId, PanelCallbacks)>;

/// The template of the view that the tab shows below the fight; empty while that view is not built.
std::string_view TabView(MainTabType tab);
bool HasTab(MainTabType tab);

/// Empty while the screen behind it is not built.
const Opener& SideButton(SideButtonType type);
const Opener& QuickMenu(QuickMenuType type);
const OfflineRewardOpener& OfflineRewardPopup();
const SkillInfoOpener& SkillInfoPopup();

/// Pushes the panel of that class; nothing when it cannot be had.
Opener Push(std::string_view className);

}  // namespace MainEntries
}  // namespace ember
