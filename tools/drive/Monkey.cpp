#include "tools/drive/Monkey.h"

#include <fmt/format.h>

#include <iostream>
#include <ranges>

#include "core/input/InputManager.h"
#include "engine/async/Ref.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/NodeWidgets.h"
#include "engine/widgets/PointerEvent.h"
#include "player/UserInfoManager.h"
#include "player/records/NegativeCounts.h"
#include "tools/drive/AutoModes.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/HiddenRedDots.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/Reach.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/BackKey.h"

namespace ember {
namespace {

using EventType = DisplayEvent::Type;

/// Panels in which every control leads out of the account: the last questions before signing out or
/// deleting it.
constexpr std::string_view FORBIDDEN_PANELS[] = {
    "UIAccountLogOutPopup",
    "UIAccountDeleteConfirmPopup",
};

struct ForbiddenHandler {
    std::string_view owner;
    std::string_view handler;
};

/// Handlers that quit the game, sign the player out, switch accounts or delete the account.
constexpr ForbiddenHandler FORBIDDEN_HANDLERS[] = {
    {"UIAccountSettingPopup", "OnClickLogOut"},
    {"UIAccountSettingPopup", "OnClickReset"},
    {"UIPlatformLoginBtn", "OnClick"},
    {"GetOutScene", "OnQuitClick"},
    {"UITermsOfUsePopup", "OnExitBtnClick"},
    {"UILoadFromServerPopup", "OnQuitBtnClick"},
    {"UIShowInfoFromServerPopup", "OnQuitBtnClick"},
    {"UICheatUserPopup", "OnQuitBtnClick"},
};

constexpr std::string_view EXIT_SCENE = "GetOutScene";

/// Shares of the turns, in hundredths: the rest are back keys.
constexpr int TAP_SHARE = 75;
constexpr int DRAG_SHARE = 15;
constexpr int DRAG_STEPS = 6;
/// The farthest that a drag goes, as a share of the canvas's side.
constexpr float DRAG_REACH = 0.4F;

/// How many controls a turn looks at closely when none is in reach at its middle.
constexpr int THOROUGH_TRIES = 8;
constexpr int MOST_FRAMES_BETWEEN_TURNS = 4;
/// One turn in this many is followed by a longer rest, for requests, tweens and notices to end.
constexpr int TURNS_PER_REST = 40;
constexpr int LONGEST_REST_SECONDS = 3;
constexpr int TURNS_PER_CHECK = 100;
/// A lock that outlasts this once the monkey has stopped is left on for good.
constexpr double LOCK_PATIENCE_SECONDS = 60;

bool IsForbiddenPanel(const Node& node) {
    return std::ranges::any_of(FORBIDDEN_PANELS, [&](std::string_view panel) {
        const ComponentType* type = ComponentType::Find(panel);
        return type && std::ranges::any_of(node.Components(), type->isBaseOf);
    });
}

bool LiesInForbiddenPanel(const Node& node) {
    for (const Node* step = &node; step; step = step->Parent()) {
        if (IsForbiddenPanel(*step)) {
            return true;
        }
    }
    return false;
}

bool IsForbidden(const BoundHandler& bound) {
    const Component* target = bound.target.Get();
    if (!target) {
        return false;
    }
    const std::string owner = TypeName(typeid(*target));
    return std::ranges::any_of(FORBIDDEN_HANDLERS, [&](const ForbiddenHandler& forbidden) {
        return forbidden.owner == owner && forbidden.handler == bound.method.name;
    });
}

bool CallsForbiddenHandler(const Node& node) {
    bool isForbidden = false;
    ForEachEnabled<Button>(node, [&](const Button& button) {
        isForbidden = isForbidden || std::ranges::any_of(button.clicked.Bound(), IsForbidden);
    });
    return isForbidden;
}

bool IsInputLocked() {
    return Input::IsLocked() || InputManager::IsLocked();
}

/// The back key with no panel open asks whether to quit, and so does it while training runs.
bool MayPressBack() {
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    return stack && !stack->IsEmpty() && !IsTrainingRunning();
}

std::string DescribeTopHit(Vector2 point) {
    const Node* hit = TopHit(point);
    return hit ? hit->Path() : fmt::format("nothing at {:.0f},{:.0f}", point.x, point.y);
}

}  // namespace

bool IsForbiddenControl(const Node& node) {
    return LiesInForbiddenPanel(node) || CallsForbiddenHandler(node);
}

std::vector<Node*> PressableControls() {
    std::vector<Node*> controls;
    for (Node* root : Node::Roots()) {
        for (Node* node : VisibleSubtree(*root)) {
            if (PressTaker(node) == node && !IsForbiddenControl(*node)) {
                controls.push_back(node);
            }
        }
    }
    return controls;
}

Monkey::Monkey(Driver& driver, uint64_t seed)
    : driver(driver), dice(seed), startScene(Scenes::ActiveName()) {}

MonkeyTally Monkey::Play(int turns) {
    int turn = 0;
    try {
        while (++turn <= turns) {
            PlayTurn(turn);
        }
        Check(turns);
        ExpectInputFreed();
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("at turn {}, after {}: {}", turn, lastMove, error.what()));
    }
    return tally;
}

void Monkey::PlayTurn(int turn) {
    if (Engine::HasQuit()) {
        throw DriveError("the game quit");
    }
    if (Scenes::ActiveName() != startScene) {
        std::cout << fmt::format("monkey: at turn {}, after {}, the game went to {}\n", turn, lastMove,
                                 Scenes::ActiveName());
        lastMove = "going back in from " + std::string(Scenes::ActiveName());
        // The exit scene asks the player to start the game again, as after a change of language.
        if (Scenes::ActiveName() == EXIT_SCENE) {
            driver.Restart();
        }
        EnterMainScene(driver);
    }
    Turn();
    Pause();
    // A run of draws may last only a few turns, so each turn looks for one.
    ExpectAutoModesStoppable(turn);
    ExpectRedDotsSeen(turn);
    if (turn % TURNS_PER_CHECK == 0) {
        Check(turn);
    }
}

void Monkey::Turn() {
    const int roll = Pick(0, 99);
    const bool isDone = roll < TAP_SHARE ? Tap() : roll < TAP_SHARE + DRAG_SHARE ? Drag() : Back();
    if (!isDone) {
        ++tally.idles;
    }
}

bool Monkey::Tap() {
    const std::optional<Vector2> point = PointOnAControl();
    if (!point) {
        return false;
    }
    Touch(*point);
    lastMove = "a tap on " + DescribeTopHit(*point);
    driver.Send({EventType::PointerDown, Screen::CanvasToScreen(*point)});
    driver.Send({EventType::PointerUp, Screen::CanvasToScreen(*point)});
    ++tally.taps;
    return true;
}

bool Monkey::Drag() {
    const std::optional<Vector2> onControl = Pick(0, 1) == 0 ? PointOnAControl() : std::nullopt;
    const Vector2 start = onControl.value_or(AnyPoint());
    // A drag that ends where it began is a tap.
    if (const Node* taker = PressTaker(TopHit(start)); taker && IsForbiddenControl(*taker)) {
        return false;
    }
    const Vector2 reach = Screen::CanvasSize() * DRAG_REACH;
    const Vector2 offset{reach.x * (PickShare() * 2 - 1), reach.y * (PickShare() * 2 - 1)};

    Touch(start);
    lastMove = fmt::format("a drag from {} by {:.0f},{:.0f}", DescribeTopHit(start), offset.x, offset.y);
    driver.Send({EventType::PointerDown, Screen::CanvasToScreen(start)});
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        const Vector2 point = start + offset * (static_cast<float>(step) / DRAG_STEPS);
        driver.Send({EventType::PointerMove, Screen::CanvasToScreen(point)});
    }
    driver.Send({EventType::PointerUp, Screen::CanvasToScreen(start + offset)});
    ++tally.drags;
    return true;
}

void Monkey::Touch(Vector2 point) {
    if (const Node* taker = PressTaker(TopHit(point))) {
        touched.insert(taker->Path());
        tally.controls = static_cast<int>(touched.size());
    }
}

bool Monkey::Back() {
    if (!MayPressBack()) {
        return false;
    }
    lastMove = "the back key";
    driver.Send({.type = EventType::KeyDown, .key = DisplayEvent::Key::Back});
    ++tally.backs;
    return true;
}

void Monkey::Pause() {
    if (Pick(1, TURNS_PER_REST) == 1) {
        driver.Wait(Pick(1, LONGEST_REST_SECONDS));
        return;
    }
    for (int frame = Pick(1, MOST_FRAMES_BETWEEN_TURNS); frame > 0; --frame) {
        driver.Step();
    }
}

void Monkey::ExpectAutoModesStoppable(int turn) const {
    if (const std::string unstoppable = UnstoppableAutoMode(); !unstoppable.empty()) {
        throw DriveError(fmt::format("at turn {}, after {}, {}", turn, lastMove, unstoppable));
    }
}

void Monkey::ExpectRedDotsSeen(int turn) const {
    if (const std::vector<std::string> hidden = FindHiddenRedDots(); !hidden.empty()) {
        throw DriveError(fmt::format("at turn {}, after {}, red dots are on under nodes that are off: {}",
                                     turn, lastMove, fmt::join(hidden, ", ")));
    }
}

void Monkey::Check(int turn) {
    const UserInfoManager* user = UserInfoManager::Find();
    if (!user) {
        return;
    }
    if (const std::vector<std::string> negatives = FindNegativeCounts(user->Records()); !negatives.empty()) {
        throw DriveError(
            fmt::format("by turn {}, counts fell below zero: {}", turn, fmt::join(negatives, ", ")));
    }
}

void Monkey::ExpectInputFreed() {
    if (!driver.WaitUntil([] { return !IsInputLocked(); }, LOCK_PATIENCE_SECONDS)) {
        throw DriveError(
            fmt::format("the input is still locked {} seconds after the last turn", LOCK_PATIENCE_SECONDS));
    }
}

std::optional<Vector2> Monkey::PointOnAControl() {
    // Most controls lie under a window or a popup, so a quick look at the middle of each comes first, in an
    // order of chance, and a thorough one at a few only if that finds none.
    std::vector<Node*> controls = PressableControls();
    std::ranges::shuffle(controls, dice);
    for (const Node* control : controls) {
        if (const std::optional<Vector2> point = ReachableCentre(*control)) {
            return point;
        }
    }
    for (const Node* control : controls | std::views::take(THOROUGH_TRIES)) {
        if (const std::optional<Vector2> point = ReachablePoint(*control)) {
            return point;
        }
    }
    return std::nullopt;
}

Vector2 Monkey::AnyPoint() {
    return Screen::CanvasSize() * Vector2{PickShare(), PickShare()};
}

int Monkey::Pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(dice);
}

float Monkey::PickShare() {
    return std::uniform_real_distribution<float>(0, 1)(dice);
}

}  // namespace ember
