#include "tests/screens/dead_ends/LateAnswerWalk.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "engine/base/Errors.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "player/UserInfoManager.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tools/drive/AnswerGate.h"
#include "tools/drive/Driver.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The panels and popups open, by their keys: the keys of the look that stand for a screen.
std::vector<std::string> OpenScreens(const ScreenLook& look) {
    static const std::regex screen(R"(MainScene/UICanvas/(panelLayer|popupLayer)/[^/]+#\d+)");
    std::vector<std::string> screens;
    for (const auto& [key, seen] : look) {
        if (std::regex_match(key, screen) && key.find("/PopupBgObj#") == std::string::npos) {
            screens.push_back(key);
        }
    }
    return screens;
}

/// A screen's path, without which of its like it is.
std::string ScreenPath(const std::string& screenKey) {
    return screenKey.substr(0, screenKey.rfind('#'));
}

/// The main tabs that a walk leaves its screen for when it goes on to another: the first that its route
/// does not open.
constexpr const char* OTHER_SCREENS[] = {"tap tabSkill", "tap tabItem"};

std::string OtherScreen(const ScreenRoute& route) {
    for (const char* other : OTHER_SCREENS) {
        if (std::ranges::find(route.steps, other) == route.steps.end()) {
            return other;
        }
    }
    return OTHER_SCREENS[0];
}

/// The panels, the popups and the bars above them (the popups' status bar and the top bar over the panels,
/// the power strip among the notices), which an answer to an opening that was left must not change.
constexpr const char* SCREEN_LAYERS[] = {"MainScene/UICanvas/panelLayer", "MainScene/UICanvas/popupLayer",
                                         "MainScene/UICanvas/overPanelLayer", POWER_STRIP};

/// The battle power that the power strip counts to, which only a change of the state moves.
double BattlePower() {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? user->TotalStats().GetUserBattlePower() : 0;
}

/// How a route's step taps a control, and the content of a list, whose rows show one subject each.
constexpr std::string_view CONTROL_STEP = "control ";
constexpr std::string_view LIST_CONTENT = "/scrollContent/";

/// The route to the same screen for another subject, where a tap on a list's row opens it: the tap on the
/// same control of the row beside it.
std::optional<ScreenRoute> OtherSubject(const ScreenRoute& route) {
    if (route.steps.empty()) {
        return std::nullopt;
    }
    const std::string& last = route.steps.back();
    const size_t ordinal = last.rfind('#');
    if (!last.starts_with(CONTROL_STEP) || last.find(LIST_CONTENT) == std::string::npos ||
        ordinal == std::string::npos) {
        return std::nullopt;
    }
    const int row = std::stoi(last.substr(ordinal + 1));
    ScreenRoute other = route;
    other.steps.back() = fmt::format("{}{}", last.substr(0, ordinal + 1), row == 0 ? 1 : row - 1);
    return other;
}

/// Where the notices come up, over every screen.
constexpr const char* NOTICE_LAYER = "MainScene/UICanvas/alarmLayer";
/// The chat's newest line under every screen, which the other players' lines change at any moment.
constexpr const char* CHAT_LINE =
    "MainScene/UICanvas/viewLayer/mainView/UIViewController/BottomPanelRt/UIChatMiniPanel/_messageSlot";
/// The lumber mill's stock and its share of the store, which grow by themselves with the minutes of game
/// time that a tap and its refusal take, once in a while by more than a settle shows.
constexpr const char* MILL_STOCK =
    "MainScene/UICanvas/popupLayer/UIDemonTownLumberMillPopup/_reuseScrollView/scrollContent/"
    "ViewDemonTownLumberMillSlot/Column";

/// The bird that crosses the fight once its time has come while a stage plays: on the game clock, whatever
/// was tapped, so it may set off in any tap's wait.
constexpr const char* AD_BIRD =
    "MainScene/UICanvas/viewLayer/mainView/UIViewController/GamePanelRt/UIGamePanel/ADbird";

/// What changes by itself beside a refusal: the notice that tells of it, and what moves on its own clock.
const std::vector<std::string> BESIDE_A_REFUSAL = {NOTICE_LAYER, CHAT_LINE, MILL_STOCK, AD_BIRD};

/// The fight's own display: its monsters with their bars, its damage numbers and its heads-up display.
/// Leaving a fight's result sets the fight running again at the game's own speed, so it moves on between
/// the refusal and the main view opened afresh, as it does before a player's eyes.
const std::vector<std::string> FIGHT_DISPLAY = {
    "MainScene/Game", "MainScene/UICanvas/gameLayer",
    "MainScene/UICanvas/viewLayer/mainView/UIViewController/GamePanelRt"};

/// What changes by itself beside a refusal met on leaving a fight's result, which the fight runs on from.
std::vector<std::string> BesideARefusalLeavingAResult() {
    std::vector<std::string> paths = BESIDE_A_REFUSAL;
    paths.insert(paths.end(), FIGHT_DISPLAY.begin(), FIGHT_DISPLAY.end());
    return paths;
}

/// Requests that the game sends on its own beside what a tap asked, whose refusal the player has no need to
/// hear of: the server arena asks for the day's reward at every load of its page, and only a grant shows; a
/// clear reports its progress to the running beast demon event's quests, which count it on the device first,
/// and reads the quests again. A refusal is judged on the request that the tap itself sends after them.
const std::regex OWN_REQUEST(
    R"(^/(server-arena/\d+/receive/reward|beast-demon-event/\d+/(clear/quest|daily-quest))$)");
/// More of them than one tap sends before its own.
constexpr int MOST_OWN_REQUESTS = 4;

bool IsOwnRequest(const std::string& path) {
    return std::regex_match(path, OWN_REQUEST);
}

/// The chat's requests: its stream opens again and reloads its history on a clock of its own, so one of them
/// can fall into any tap's wait. They are left out of what a tap sent.
constexpr const char* CHAT_REQUESTS = "/chat/";

/// The upload of the player's save. A choice kept on the device (a tick box, a toggle) sends only that: a
/// refused upload says so and is tried again later, and the choice rightly stays.
constexpr const char* SAVE_UPLOADS = "/character/";
constexpr std::string_view SAVE_DATA = "/data/";

bool IsSaveUpload(const std::string& path) {
    return path.starts_with(SAVE_UPLOADS) && path.find(SAVE_DATA) != std::string::npos;
}

/// The lucky pig's read of its event, which a spend of red gems sends while the event runs, as only the
/// server knows whether the spend filled a coin: the player goes on meanwhile, and a refused read keeps the
/// event as it was drawn. Its coins' own requests lie below it.
constexpr std::string_view LUCKY_PIG_REQUESTS = "/lucky-pig/";

bool IsLuckyPigRead(const std::string& path) {
    return path.starts_with(LUCKY_PIG_REQUESTS) &&
           path.find('/', LUCKY_PIG_REQUESTS.size()) == std::string::npos;
}

/// What the gate held while a tap waited, without the chat's own requests and the lucky pig's reads.
std::vector<std::string> HeldByTheTap(const AnswerGate& answers) {
    std::vector<std::string> paths = answers.Held();
    std::erase_if(paths, [](const std::string& path) {
        return path.starts_with(CHAT_REQUESTS) || IsLuckyPigRead(path);
    });
    return paths;
}

bool IsUnder(const std::string& key, const std::string& path) {
    if (path.empty() || !key.starts_with(path)) {
        return false;
    }
    return key.size() == path.size() || key[path.size()] == '/' || key[path.size()] == '#';
}

/// Without where the nodes lie and how big they are, which an animation moves by a little as it pleases.
ScreenLook WithoutPlaces(const ScreenLook& look) {
    ScreenLook content;
    for (const auto& [key, seen] : look) {
        content[key] = WithoutPlace(seen);
    }
    return content;
}

/// The first change of what the nodes show that is no node's that changes by itself, nor a clock that ran
/// on while the walk waited, nor one under the paths left out.
std::string FirstChange(const ScreenLook& before, const ScreenLook& after, const ScreenLook& restless,
                        const std::vector<std::string>& leftOut = {}) {
    for (const auto& [key, change] : ScreenChanges(WithoutPlaces(before), WithoutPlaces(after))) {
        const bool isLeftOut =
            std::ranges::any_of(leftOut, [&](const std::string& path) { return IsUnder(key, path); });
        const auto seen = before.find(key);
        const bool isRunningTime = seen != before.end() && ShowsRunningTime(seen->second);
        if (!restless.contains(key) && !isLeftOut && !isRunningTime) {
            return key + " " + change;
        }
    }
    return "";
}

constexpr std::string_view SCENE_KEY = "scene";

/// A node with no words, picture or colour of its own: a frame that only holds others.
bool DrawsNothing(const std::string& seen) {
    return WithoutPlace(seen) == "\"\"";
}

/// A late answer may change the state, and so what the main view draws of it, as what the player holds;
/// but it may not take the scene over, nor change the panel or popup that the player went on to. The bars
/// above it are judged apart, against the screen opened afresh.
std::string ChangeOnTheNextScreen(const ScreenLook& left, const ScreenLook& answered,
                                  const ScreenLook& restless) {
    const std::vector<std::string> screens = OpenScreens(left);
    const std::string next = screens.empty() ? "" : ScreenPath(screens.back());
    for (const auto& [key, change] : ScreenChanges(WithoutPlaces(left), WithoutPlaces(answered))) {
        const bool isOnTheNextScreen = key == SCENE_KEY || IsUnder(key, next);
        if (!restless.contains(key) && isOnTheNextScreen) {
            return key + " " + change;
        }
    }
    return "";
}

/// The layers that a confirmation brings its own nodes to, beside the popup itself.
constexpr const char* POPUP_LAYERS[] = {"MainScene/UICanvas/popupLayer", "MainScene/UICanvas/overPanelLayer"};

/// The nodes that a refusal left as they were before the tap but that the screen below, opened afresh,
/// shows otherwise: its lists scrolled back to their tops, and frames that draw nothing where a popup moved
/// them. What the confirmation brought along is judged still, as it must go with it.
ScreenLook LeftAsTheyWere(const ScreenLook& before, const ScreenLook& refused, const ScreenLook& afresh) {
    const ScreenLook was = WithoutPlaces(before);
    const ScreenLook is = WithoutPlaces(refused);
    const ScreenLook fresh = WithoutPlaces(afresh);
    const auto lookOf = [](const ScreenLook& look, const std::string& key) {
        const auto found = look.find(key);
        return found == look.end() ? std::optional<std::string>() : found->second;
    };
    ScreenLook left;
    for (const ScreenLook* look : {&was, &is, &fresh}) {
        for (const auto& [key, seen] : *look) {
            const std::optional<std::string> then = lookOf(was, key);
            const std::optional<std::string> now = lookOf(is, key);
            const bool isBrought =
                std::ranges::any_of(POPUP_LAYERS, [&](const char* layer) { return IsUnder(key, layer); });
            const bool isFrame = (!then || DrawsNothing(*then)) && (!now || DrawsNothing(*now));
            if (then == now && lookOf(fresh, key) != then && (!isBrought || isFrame)) {
                left[key] = seen;
            }
        }
    }
    return left;
}

constexpr std::string_view MAIN_SCENE = "MainScene";
/// The fight and its heads-up display stay in view beside every screen, so no tap there can be left.
constexpr std::string_view FIGHT_VIEW = "/GamePanelRt/";
/// A file that the game downloads, as an article, which no game rule refuses.
constexpr std::string_view FILE_ENDING = ".json";

/// The key of the panel that stands in front, of those open in the look of the screen as it is now; empty
/// when none is. The keys run by their names, so only the stack tells which one is in front.
std::string FrontOf(const ScreenLook& look) {
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    const UIManagedPanel* front = stack ? stack->GetLastPanel() : nullptr;
    if (!front) {
        return "";
    }
    const std::vector<std::string> screens = OpenScreens(look);
    const auto found = std::ranges::find(screens, front->GetNode().Path(), ScreenPath);
    return found == screens.end() ? "" : *found;
}

bool IsOpen(const ScreenLook& look, const std::string& screen) {
    const std::vector<std::string> screens = OpenScreens(look);
    return std::ranges::find(screens, screen) != screens.end();
}

/// Where a fight's result stands in front of the panels, outside their stack, while it shows.
constexpr const char* RESULT_LAYER = "MainScene/UICanvas/overPanelLayer";

/// The path of the fight's result in front; empty when none is.
std::string ResultInFront() {
    const std::string front = FrontScreenPath();
    return IsUnder(front, RESULT_LAYER) ? front : "";
}

bool IsShown(const ScreenLook& look, const std::string& path) {
    return std::ranges::any_of(look, [&](const auto& entry) { return IsUnder(entry.first, path); });
}

}  // namespace

bool LateAnswerWalk::OpenAfresh(const ScreenRoute& route) {
    // An answer may take the game to a scene of its own, as a summon's, where the walk's routes do not start:
    // the player then comes back to the game.
    world.Settle();
    if (Scenes::ActiveName() != MAIN_SCENE || !UIPanelStackManager::Find()) {
        walk.ComeBack();
    }
    return walk.OpenAfresh(route);
}

void LateAnswerWalk::Walk() {
    bool hasGoneOn = false;
    std::set<std::string> judged;
    for (const TapVerdict& tap : walk.Taps()) {
        // As the tap was made: with the scroll that brought its control in reach.
        const ScreenRoute route{tap.screen, tap.steps};
        const bool isInFight = tap.control.find(FIGHT_VIEW) != std::string::npos;
        if (tap.requests <= 0 || !judged.insert(tap.control).second) {
            continue;
        }
        if (isInFight) {
            leftOut.push_back(tap.screen + " " + tap.control);
            continue;
        }
        try {
            // The refusal first: the backend never hears of it, so the tap meets the state that the walk's
            // tap met. A late answer carries the tap out, and a tap that chose a tab then sends nothing
            // again.
            JudgeRefusal(route, tap.control);
            JudgeLate(route, tap.control, Leaving::AGAIN);
            if (!hasGoneOn) {
                JudgeLate(route, tap.control, Leaving::ON);
                hasGoneOn = true;
            }
        } catch (const InvalidOperationError& error) {
            // The game left its main scene on the way back to the main view, as after a summon.
            unreached.push_back(fmt::format("{} {}: {}", tap.screen, tap.control, error.what()));
            walk.ComeBack();
        }
    }
    OpenAfresh({"main view", {}});
}

void LateAnswerWalk::PassOwnRequests() {
    AnswerGate& answers = world.GetDriver().Answers();
    for (int passed = 0; passed < MOST_OWN_REQUESTS; ++passed) {
        const std::vector<std::string> paths = answers.Held();
        if (paths.empty() || !std::ranges::all_of(paths, IsOwnRequest)) {
            return;
        }
        answers.AnswerLate();
        world.Settle();
    }
}

std::string LateAnswerWalk::TapHeld(const ScreenRoute& route, const std::string& control) {
    AnswerGate& answers = world.GetDriver().Answers();
    if (!OpenAfresh(route)) {
        unreached.push_back(route.name + " " + control);
        return "";
    }
    world.Settle();
    answers.SetHolding(true);
    const bool isTapped = walk.TapAgain(control);
    world.Settle();
    // Only what the tap sent is held: what leaving the screen sends goes through.
    answers.SetHolding(false);
    const std::vector<std::string> paths = HeldByTheTap(answers);
    if (!isTapped || paths.empty()) {
        unreached.push_back(route.name + " " + control);
        answers.AnswerLate();
        world.Settle();
        return "";
    }
    held += static_cast<int>(paths.size());
    return Join(" ", paths);
}

void LateAnswerWalk::Leave(const ScreenRoute& route, Leaving leaving) {
    ++screensLeft;
    if (leaving == Leaving::AGAIN) {
        world.Run("back");
    } else {
        world.CloseAll();
        world.Run(OtherScreen(route));
    }
    world.Settle();
}

bool LateAnswerWalk::OpenTheScreenBelow(const ScreenRoute& route, const ScreenLook& leftByTheTap) {
    const std::vector<std::string> left = OpenScreens(leftByTheTap);
    ScreenRoute below = route;
    while (!below.steps.empty()) {
        below.steps.pop_back();
        if (!OpenAfresh(below)) {
            return false;
        }
        const std::string front = FrontOf(LookAtScreen());
        if (front.empty() || std::ranges::find(left, front) != left.end()) {
            break;
        }
    }
    if (OpenScreens(LookAtScreen()) == left) {
        return true;
    }
    // A shortcut that opens a list with its entry's details over it: the list stands below them.
    if (!OpenAfresh(route)) {
        return false;
    }
    world.Run("back");
    world.Settle();
    return true;
}

ScreenLook LateAnswerWalk::SteadyLook(ScreenLook& restless) {
    const ScreenLook first = LookAtScreen();
    world.Settle();
    ScreenLook steady = LookAtScreen();
    restless = ScreenChanges(first, steady);
    return steady;
}

void LateAnswerWalk::JudgeLate(const ScreenRoute& route, const std::string& control, Leaving leaving) {
    const std::string requests = TapHeld(route, control);
    if (requests.empty()) {
        return;
    }
    const std::string tapped = FrontOf(LookAtScreen());
    // A scene of its own, as a summon's, holds the player as a lock does.
    const bool isLocked = RefusalWorld::IsInputLocked() || Scenes::ActiveName() != MAIN_SCENE;
    if (!isLocked) {
        // A tap on the main view leaves it only for another screen: its back key asks whether to quit.
        Leave(route, tapped.empty() ? Leaving::ON : leaving);
    }
    ScreenLook restless;
    ScreenLook left = SteadyLook(restless);
    if (isLocked || (!tapped.empty() && IsOpen(left, tapped))) {
        // The screen keeps the player while it waits, so the answer comes to its own screen.
        stayed.push_back(route.name + " " + control);
        world.GetDriver().Answers().AnswerLate();
        world.Settle();
        return;
    }
    const bool isOpenedAgain = leaving == Leaving::AGAIN && !tapped.empty();
    ScreenRoute reopened = route;
    if (isOpenedAgain) {
        const std::optional<ScreenRoute> other = OtherSubject(route);
        const bool isOtherOpen = other && ReopenWhileHeld(*other) && IsOpen(LookAtScreen(), tapped);
        if (isOtherOpen) {
            reopened = *other;
        }
        const bool isReopened = isOtherOpen || ReopenWhileHeld(route);
        left = SteadyLook(restless);
        if (!isReopened || !IsOpen(left, tapped)) {
            // Its opening asks the server too, and the game sends one request at a time.
            waitedToOpen.push_back(route.name + " " + control);
            world.GetDriver().Answers().AnswerLate();
            world.Settle();
            return;
        }
    }
    const std::string noticeBefore = RefusalWorld::LastNotice();
    const double powerBefore = BattlePower();
    world.GetDriver().Answers().AnswerLate();
    world.Settle();
    const ScreenLook answered = LookAtScreen();

    const bool isAnotherSubject = reopened.steps != route.steps;
    const char* how = isAnotherSubject ? "again, another subject" : (isOpenedAgain ? "again" : "on");
    AnswerVerdict verdict{route.name, control, requests, how, ""};
    const std::vector<std::string> screensLeftOpen = OpenScreens(left);
    const std::vector<std::string> screensAnswered = OpenScreens(answered);
    const std::string notice = RefusalWorld::LastNotice();
    if (screensAnswered != screensLeftOpen) {
        verdict.fault = fmt::format("the screens open went from [{}] to [{}]", Join(", ", screensLeftOpen),
                                    Join(", ", screensAnswered));
    } else if (!notice.empty() && notice != noticeBefore) {
        verdict.fault = fmt::format("the notice \"{}\" came up", notice);
    } else {
        // The power strip comes up with a change of the power, which follows the state.
        const bool isPowerChanged = BattlePower() != powerBefore;
        const ScreenRoute inFront = isOpenedAgain ? reopened : ScreenRoute{route.name, {OtherScreen(route)}};
        verdict.fault = isOpenedAgain ? "" : ChangeOnTheNextScreen(left, answered, restless);
        if (verdict.fault.empty()) {
            verdict.fault = ChangeInFront(inFront, left, answered, restless, isPowerChanged);
        }
    }
    verdicts.push_back(verdict);
}

bool LateAnswerWalk::ReopenWhileHeld(const ScreenRoute& route) {
    try {
        return walk.OpenAfresh(route);
    } catch (const DriveError&) {
        // A step of the route found its screen waiting, behind the answer held.
        return false;
    }
}

std::string LateAnswerWalk::ChangeInFront(const ScreenRoute& route, const ScreenLook& left,
                                          const ScreenLook& answered, const ScreenLook& restless,
                                          bool isPowerChanged) {
    std::vector<std::string> changed;
    for (const auto& [key, change] : ScreenChanges(WithoutPlaces(left), WithoutPlaces(answered))) {
        const bool isAbovePanels =
            std::ranges::any_of(SCREEN_LAYERS, [&](const char* layer) { return IsUnder(key, layer); });
        const bool isPowerShown = isPowerChanged && IsUnder(key, POWER_STRIP);
        const auto seen = left.find(key);
        const bool isRunningTime = seen != left.end() && ShowsRunningTime(seen->second);
        if (key == SCENE_KEY ||
            (isAbovePanels && !isPowerShown && !restless.contains(key) && !isRunningTime)) {
            changed.push_back(key);
        }
    }
    if (changed.empty()) {
        return "";
    }
    // An answer may change the state, and the screen follows it: only what a fresh opening shows otherwise is
    // the answer's doing.
    if (!walk.OpenAfresh(route)) {
        return "";
    }
    ScreenLook restlessAfresh;
    const ScreenLook afresh = WithoutPlaces(SteadyLook(restlessAfresh));
    const ScreenLook shown = WithoutPlaces(answered);
    const auto lookOf = [](const ScreenLook& look, const std::string& key) {
        const auto found = look.find(key);
        return found == look.end() ? std::string("gone") : found->second;
    };
    for (const std::string& key : changed) {
        if (!restlessAfresh.contains(key) && lookOf(shown, key) != lookOf(afresh, key)) {
            return fmt::format("{} {} -> {}, afresh {}", key, lookOf(WithoutPlaces(left), key),
                               lookOf(shown, key), lookOf(afresh, key));
        }
    }
    return "";
}

void LateAnswerWalk::JudgeRefusal(const ScreenRoute& route, const std::string& control) {
    if (!OpenAfresh(route)) {
        unreached.push_back(route.name + " " + control);
        return;
    }
    ScreenLook restless;
    const ScreenLook before = SteadyLook(restless);
    const std::string front = FrontOf(before);
    const std::string result = ResultInFront();
    AnswerGate& answers = world.GetDriver().Answers();
    answers.SetHolding(true);
    const bool isTapped = walk.TapAgain(control);
    world.Settle();
    PassOwnRequests();
    answers.SetHolding(false);
    const std::vector<std::string> paths = HeldByTheTap(answers);
    const bool isFile =
        std::ranges::any_of(paths, [](const std::string& path) { return path.ends_with(FILE_ENDING); });
    if (!isTapped || paths.empty() || isFile) {
        if (!isFile) {
            unreached.push_back(route.name + " " + control + " (refused)");
        }
        answers.AnswerLate();
        world.Settle();
        return;
    }
    held += static_cast<int>(paths.size());
    const ScreenLook waiting = LookAtScreen();
    answers.AnswerRefused();
    world.Settle();
    const ScreenLook refused = LookAtScreen();
    // What the refusal gives back, the counter that shows it flashes.
    for (const std::string& flash : FlashesShowing()) {
        restless[flash] = refused.contains(flash) ? refused.at(flash) : "";
    }

    AnswerVerdict verdict{route.name, control, Join(" ", paths), "refused", ""};
    if (RefusalWorld::LastNotice().empty()) {
        verdict.fault = "nothing said that it was refused";
    }
    // A confirmation closes on its tap, before the answer: a refusal then goes back to the screen below it,
    // as that screen opens afresh. Leaving a fight's result closes every panel for the fight, so the main
    // view lies below it.
    const bool isResultLeft = !result.empty() && !IsShown(waiting, result);
    const bool isClosedOnTap =
        isResultLeft || (!front.empty() && !IsOpen(waiting, front) && !route.steps.empty());
    ScreenLook expected = before;
    if (isClosedOnTap) {
        const bool isBelowOpen =
            isResultLeft ? OpenAfresh({"main view", {}}) : OpenTheScreenBelow(route, waiting);
        if (!isBelowOpen) {
            unreached.push_back(route.name + " " + control);
            return;
        }
        ScreenLook restlessBelow;
        expected = SteadyLook(restlessBelow);
        restless.insert(restlessBelow.begin(), restlessBelow.end());
        const ScreenLook left = LeftAsTheyWere(before, refused, expected);
        restless.insert(left.begin(), left.end());
    }
    const bool isSaveOnly = std::ranges::all_of(paths, IsSaveUpload);
    const std::vector<std::string> beside = isResultLeft ? BesideARefusalLeavingAResult() : BESIDE_A_REFUSAL;
    if (const std::string change = FirstChange(expected, refused, restless, beside);
        !change.empty() && !isSaveOnly) {
        verdict.fault += (verdict.fault.empty() ? "" : "; ") + std::string("the screen changed: ") + change;
    }
    verdicts.push_back(verdict);
}

}  // namespace ember
