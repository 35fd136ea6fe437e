#include "tests/screens/dead_ends/WalkReach.h"

#include <fmt/format.h>

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/RegisteredComponents.h"
#include "engine/scene/Templates.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {
namespace {

constexpr const char* DEVELOPERS_GALLERY =
    "a gallery of the drive tool, where developers look at pieces side by side; the game never opens it";
constexpr const char* TITLE_SCENE =
    "shown by the title scene as the game starts or fails to, before the main scene where the walks begin";

constexpr const char* NO_GUILD_PAGES =
    "the guild's own pages open for a member, and the walk of a founded guild does not come to this one";
constexpr const char* IN_NO_TROOP = "the walks' players are in no troop, so only the troops' search page shows";
constexpr const char* NO_BATTLE_FIELD_FIGHT =
    "it opens from a fight on the battle field or a flag held, and the walks fight there and hold none";
constexpr const char* NO_EVENT_RUNS =
    "it opens from an event that is not running, or not open to the walks' players, on their clock";
constexpr const char* NO_RESULT_PLAYED =
    "it shows the end of a bulk action or a fight that no walk plays through to its end";
constexpr const char* NO_VIP_TRADE = "the trading post opens for a VIP, and the walks' players are none";
constexpr const char* NO_ROUTE_YET =
    "no walk's route leads to it yet: the walks' players lack what opens it, or the screen that opens it is "
    "deeper than the walks follow";

/// The walk that walks each panel class. A walk fails when it no longer walks a class named under it; a
/// class that it walks and that no line names is printed as a line to add.
const std::map<std::string, std::string> PANEL_WALKS = {};

/// Panel classes that no walk reaches, with why a player cannot open them there.
const std::map<std::string, std::string> OUT_OF_THE_WALKS = {};

/// Panel classes that a player can open and that no walk reaches yet, with what the walks lack for them. The
/// list may only shrink: a walk that comes to walk one fails until the class moves to its panels.
const std::map<std::string, std::string> YET_TO_BE_WALKED = {};

}  // namespace

std::set<std::string> GamePanelClasses() {
    std::set<std::string> panels;
    for (const std::string_view name : RegisteredComponentNames()) {
        const ComponentType* type = ComponentType::Find(name);
        if (!Templates::Exists(name) || !type->create) {
            continue;
        }
        const std::unique_ptr<Component> made(type->create());
        if (dynamic_cast<UIManagedPanel*>(made.get())) {
            panels.emplace(name);
        }
    }
    return panels;
}

const std::map<std::string, std::string>& PanelWalks() {
    return PANEL_WALKS;
}

const std::map<std::string, std::string>& PanelsOutOfTheWalks() {
    return OUT_OF_THE_WALKS;
}

const std::map<std::string, std::string>& PanelsYetToBeWalked() {
    return YET_TO_BE_WALKED;
}

ReachVerdict JudgeReach(const std::string& walk, const std::set<std::string>& walked) {
    ReachVerdict verdict;
    for (const auto& [panel, owner] : PANEL_WALKS) {
        if (owner == walk && !walked.contains(panel)) {
            verdict.lost.push_back(panel);
        }
    }
    for (const std::string& panel : walked) {
        if (OUT_OF_THE_WALKS.contains(panel) || YET_TO_BE_WALKED.contains(panel)) {
            verdict.namedOut.push_back(panel);
        } else if (!PANEL_WALKS.contains(panel)) {
            verdict.unnamed.push_back(fmt::format("    {{\"{}\", \"{}\"}},", panel, walk));
        }
    }
    return verdict;
}

}  // namespace ember
