#include "tests/screens/dead_ends/CountControlWalk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>

#include "engine/json/JsonValue.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/save/SaveCodec.h"
#include "tables/wording/AmountTexts.h"
#include "tests/screens/dead_ends/Finger.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/Reach.h"

namespace ember {
namespace {

using Role = CountControlWalk::Role;
using Control = CountControlWalk::Control;
using Look = std::map<std::string, std::string>;

/// The count buttons of the templates, by their names.
const std::map<std::string, Role> COUNT_BUTTONS = {
    {"countMax", Role::TOP},      {"maxButton", Role::TOP},    {"_buttonMax", Role::TOP},
    {"countMost", Role::TOP},     {"countPlus", Role::UP},     {"countPlusTen", Role::UP},
    {"increaseButton", Role::UP}, {"_buttonPlus", Role::UP},   {"countOne", Role::UP},
    {"countTen", Role::UP},       {"countMinus", Role::DOWN},  {"decreaseButton", Role::DOWN},
    {"_buttonMinus", Role::DOWN}, {"countMin", Role::BOTTOM},  {"minButton", Role::BOTTOM},
    {"_buttonMin", Role::BOTTOM}, {"countZero", Role::BOTTOM},
};

/// A count's slider and typed field are named for what they count, where a gauge is not.
const std::regex TYPED_COUNT(R"(count|amount|quantity)", std::regex::icase);

/// The popup or panel that a node lies in.
const std::regex SCREEN_OF(R"(^MainScene/UICanvas/(panelLayer|popupLayer)/[^/]+)");

/// Presses past an end, more than any rounding of a step would excuse.
constexpr int PAST_PRESSES = 3;
/// A count with no max or min button is brought to its end by its steps, at most this many.
constexpr int MOST_STEPS = 120;
/// Between two presses of a step, longer than a button takes to be pressed again.
constexpr double BETWEEN_PRESSES_SECONDS = 0.2;
/// A slider's thumb is dragged this many of its widths past its end.
constexpr float SLIDER_OVERSHOOT = 2;

const std::vector<std::string> TYPED_PAST_THE_TOP = {"99999999999"};
const std::vector<std::string> TYPED_PAST_THE_BOTTOM = {"0", "-5"};
/// Letters must change nothing but the field, and raise no error.
constexpr const char* TYPED_LETTERS = "abc";

/// Screens whose max button gives what the player can pay for, short of the count's own top, the maximum
/// that the screen shows: a count above what is held turns its price red, and its action says that it lacks
/// the rest. There the count is brought to its top by its slider, which the other controls are pressed
/// past; the max button is pressed past its own amount.
const std::set<std::string> MAX_BUTTON_SHORT_OF_THE_TOP = {"UIDemonTownGolemInputPopup"};

const char* Named(Role end) {
    return end == Role::TOP ? "top" : "bottom";
}

std::string ScreenOf(const std::string& path) {
    std::smatch match;
    return std::regex_search(path, match, SCREEN_OF) ? match.str() : "";
}

std::optional<Role> RoleOf(const Node& node) {
    if (const auto found = COUNT_BUTTONS.find(node.Name()); found != COUNT_BUTTONS.end()) {
        return found->second;
    }
    if (!std::regex_search(node.Name(), TYPED_COUNT)) {
        return std::nullopt;
    }
    const auto* slider = node.GetComponent<Slider>();
    if (slider && slider->Interactable()) {
        return Role::SLIDER;
    }
    if (node.GetComponent<TextInput>()) {
        return Role::TYPED;
    }
    return std::nullopt;
}

/// The count controls in reach, those of one screen at a time: the first screen's whose has any.
std::vector<Control> CountControls() {
    std::vector<Control> controls;
    std::string screen;
    for (Node* root : Node::Roots()) {
        for (Node* node : VisibleSubtree(*root)) {
            const std::optional<Role> role = RoleOf(*node);
            const std::string path = node->Path();
            if (!role || !ReachablePoint(*node) || (!screen.empty() && ScreenOf(path) != screen)) {
                continue;
            }
            screen = ScreenOf(path);
            const bool isNew =
                std::ranges::none_of(controls, [&](const Control& c) { return c.path == path; });
            if (isNew) {
                controls.push_back({path, *role});
            }
        }
    }
    return controls;
}

const Control* First(const std::vector<Control>& controls, Role role) {
    const auto found = std::ranges::find(controls, role, &Control::role);
    return found == controls.end() ? nullptr : &*found;
}

bool IsMaxButtonShortOfTheTop(const std::string& path) {
    const std::string screen = ScreenOf(path);
    const std::string panel = screen.substr(screen.rfind('/') + 1);
    return MAX_BUTTON_SHORT_OF_THE_TOP.contains(panel);
}

/// The control that brings the count to an end at once, for the control to be pressed past it: the max or
/// min button, or the slider where the max button stops short of the top; none where only steps do.
const Control* JumpTo(const std::vector<Control>& controls, Role end, const Control* pressedPast) {
    const bool isToTheSlidersEnd = end == Role::TOP && pressedPast && pressedPast->role != Role::TOP &&
                                   IsMaxButtonShortOfTheTop(pressedPast->path);
    if (const Control* slider = First(controls, Role::SLIDER); slider && isToTheSlidersEnd) {
        return slider;
    }
    return First(controls, end);
}

/// The paths of the nodes that hold a running clock: what lies beside it moves as its words widen or narrow.
std::vector<std::string> HoldersOfClocks(const Look& seen) {
    std::vector<std::string> holders;
    for (const auto& [key, look] : seen) {
        const size_t last = key.rfind('/');
        if (ShowsRunningTime(look) && last != std::string::npos) {
            holders.push_back(key.substr(0, last + 1));
        }
    }
    return holders;
}

/// What the screen of the controls shows, without what changes by itself: the restless nodes, the clocks,
/// which run on from one opening to the next, and where the nodes beside a clock lie.
Look LookAt(const std::string& screen, const Look& restless) {
    const Look seen = LookAtScreen();
    const std::vector<std::string> holders = HoldersOfClocks(seen);
    Look look;
    for (const auto& [key, shown] : seen) {
        if (!key.starts_with(screen) || restless.contains(key) || ShowsRunningTime(shown)) {
            continue;
        }
        const bool isBesideAClock =
            std::ranges::any_of(holders, [&](const std::string& holder) { return key.starts_with(holder); });
        look[key] = isBesideAClock ? WithoutPlace(shown) : shown;
    }
    return look;
}

std::string FirstChange(const Look& before, const Look& after) {
    const Look changes = ScreenChanges(before, after);
    return changes.empty() ? "" : changes.begin()->first + " " + changes.begin()->second;
}

Role StepBackFrom(Role end) {
    return end == Role::TOP ? Role::DOWN : Role::UP;
}

/// The buttons that carry out what a count chose, by the names that the templates give them.
const std::set<std::string> ACTION_BUTTONS = {"ConfirmBtn",   "ManufactureBtn", "_buttonDuctility",
                                              "_buttonCraft", "_buttonUpgrade", "_buttonUse"};
/// The texts that show a count, by their names; a count's slider shows it by its thumb.
const std::set<std::string> COUNT_TEXTS = {"CountText", "_textCount", "_textDuctilityCount",
                                           "_textCraftAmount", "_textAmount"};
const std::regex FIRST_NUMBER(R"(\d+)");
/// What a held count may differ by after its share of the action has been taken, by rounding.
constexpr double TAKEN_TOLERANCE = 1e-6;

Node* FirstInScreen(const std::string& screen, const std::function<bool(Node&)>& isWanted) {
    for (Node* root : Node::Roots()) {
        for (Node* node : VisibleSubtree(*root)) {
            if (ScreenOf(node->Path()) == screen && isWanted(*node)) {
                return node;
            }
        }
    }
    return nullptr;
}

/// The count that the screen of the controls shows: a count text's first number, or its slider's place.
std::optional<double> ShownCount(const std::string& screen) {
    const Node* text = FirstInScreen(screen, [](Node& node) { return COUNT_TEXTS.contains(node.Name()); });
    if (text) {
        std::smatch match;
        const std::string words = WordsOf(*text);
        if (std::regex_search(words, match, FIRST_NUMBER)) {
            return std::stod(match.str());
        }
    }
    const Node* slider = FirstInScreen(
        screen, [](Node& node) { return node.GetComponent<Slider>() && RoleOf(node) == Role::SLIDER; });
    if (slider) {
        return slider->GetComponent<Slider>()->Value();
    }
    return std::nullopt;
}

/// Every item that the player holds, by its held count, as the save writes them.
std::map<int64_t, double> HeldItems() {
    std::map<int64_t, double> held;
    const UserInfoManager* user = UserInfoManager::Find();
    if (!user) {
        return held;
    }
    const JsonValue items = JsonValue::Parse(SaveCodec::Write(user->Records(), LocalSaveDataType::ITEM));
    if (const JsonValue* map = items.Find("ItemMap"); map && map->IsObject()) {
        for (const auto& [id, item] : map->AsObject()) {
            if (const JsonValue* count = item.Find("Count"); count && count->IsNumber()) {
                held[std::stoll(id)] = std::stod(count->AsNumber().text);
            }
        }
    }
    return held;
}

/// What each held count lost between the two.
std::map<int64_t, double> Taken(const std::map<int64_t, double>& before,
                                const std::map<int64_t, double>& after) {
    std::map<int64_t, double> taken;
    for (const auto& [id, count] : before) {
        const auto found = after.find(id);
        const double left = found == after.end() ? 0 : found->second;
        if (left < count - TAKEN_TOLERANCE) {
            taken[id] = count - left;
        }
    }
    return taken;
}

std::string Described(const std::map<int64_t, double>& taken) {
    std::string words;
    for (const auto& [id, count] : taken) {
        words += fmt::format("{}item {} x {}", words.empty() ? "" : ", ", id, count);
    }
    return words.empty() ? "nothing" : words;
}

bool IsDigit(char letter) {
    return std::isdigit(static_cast<unsigned char>(letter)) != 0;
}

/// Whether the words hold the figure whole, not as a part of a longer number.
bool HoldsFigure(const std::string& words, const std::string& figure) {
    for (size_t at = words.find(figure); at != std::string::npos; at = words.find(figure, at + 1)) {
        const size_t end = at + figure.size();
        const bool startsANumber = at == 0 || !IsDigit(words[at - 1]);
        const bool endsANumber = end == words.size() || !IsDigit(words[end]);
        if (startsANumber && endsANumber) {
            return true;
        }
    }
    return false;
}

/// Whether the words show the amount as a price, a count or a plain figure is worded.
bool ShowsAmount(const std::string& words, double amount) {
    const std::string figures[] = {CommonUI::GetCostText(amount), CommonUI::GetCountText(Decimal(amount)),
                                   fmt::format("{}", std::llround(amount))};
    return amount == 0 || std::ranges::any_of(
                              figures, [&](const std::string& figure) { return HoldsFigure(words, figure); });
}

bool IsInProportion(double shownAt, double takenAt, double shownTo, double takenTo) {
    return std::abs(takenAt * shownTo - takenTo * shownAt) <=
           TAKEN_TOLERANCE * std::max(1.0, takenTo * shownAt);
}

}  // namespace

void CountControlWalk::Visit(const ScreenRoute& route) {
    if (!screens.Reopen(route)) {
        leftOut.push_back(fmt::format("{}: it did not open again", route.name));
        return;
    }
    const std::vector<Control> controls = CountControls();
    if (controls.empty() || !panelsSeen.insert(ScreenOf(controls.front().path)).second) {
        return;
    }
    ++screensWithCounts;
    for (const Control& control : controls) {
        switch (control.role) {
            case Role::TOP:
            case Role::UP:
                PressPast(route, controls, control, Role::TOP);
                break;
            case Role::DOWN:
            case Role::BOTTOM:
                PressPast(route, controls, control, Role::BOTTOM);
                break;
            case Role::SLIDER:
                PressPast(route, controls, control, Role::TOP);
                PressPast(route, controls, control, Role::BOTTOM);
                break;
            case Role::TYPED:
                TypePast(route, controls, control);
                break;
        }
    }
    JudgeAction(route, controls);
}

std::optional<CountControlWalk::Taking> CountControlWalk::TakeAt(const ScreenRoute& route,
                                                                 const std::vector<Control>& controls,
                                                                 Role end) {
    const Control* toEnd = First(controls, end) ? First(controls, end)
                                                : First(controls, end == Role::TOP ? Role::UP : Role::DOWN);
    if (!toEnd || !ToEnd(route, controls, end)) {
        return std::nullopt;
    }
    for (int press = 0; press < PAST_PRESSES; ++press) {
        Press(*toEnd, end);
    }
    world.Settle();
    const std::string screen = ScreenOf(toEnd->path);
    Node* action = FirstInScreen(screen, [](Node& node) { return ACTION_BUTTONS.contains(node.Name()); });
    const std::optional<Vector2> point = action ? ReachablePoint(*action) : std::nullopt;
    if (!point) {
        return std::nullopt;
    }
    const std::optional<double> shown = ShownCount(screen);
    std::string words;
    for (const auto& [key, seen] : LookAt(screen, {})) {
        words += seen + "\n";
    }
    const std::map<int64_t, double> before = HeldItems();
    const std::string save = aside.PathOf("before_the_action.json");
    world.Run("state " + save);
    TapAt(world.GetDriver(), *point);
    world.Settle();
    Taking taking{shown, Taken(before, HeldItems()), words};
    // The state as it was, so that the walk goes on where it stood.
    world.Run("load " + save);
    screens.ComeBack();
    return taking;
}

void CountControlWalk::JudgeAction(const ScreenRoute& route, const std::vector<Control>& controls) {
    const std::optional<Taking> bottom = TakeAt(route, controls, Role::BOTTOM);
    const std::optional<Taking> top = TakeAt(route, controls, Role::TOP);
    const std::string screen = ScreenOf(controls.front().path);
    if (!bottom || !top || !bottom->shown || !top->shown) {
        leftOut.push_back(fmt::format("{}: no action or no count shown to compare it with", screen));
        return;
    }
    if (bottom->taken.empty() && top->taken.empty()) {
        leftOut.push_back(fmt::format("{}: its action took nothing at either end", screen));
        return;
    }
    ++actionsJudged;
    CountVerdict verdict{route.name, "its action", "both ends", ""};
    const auto fault = [&](const std::string& what) {
        verdict.fault = fmt::format("showing {} it took {}, showing {} it took {}: {}", *bottom->shown,
                                    Described(bottom->taken), *top->shown, Described(top->taken), what);
    };
    if (*bottom->shown == 0 && !bottom->taken.empty()) {
        fault("a count of 0 took something");
    } else if (*bottom->shown > 0) {
        std::map<int64_t, double> items = bottom->taken;
        items.insert(top->taken.begin(), top->taken.end());
        for (const auto& [id, unused] : items) {
            const double atBottom = bottom->taken.contains(id) ? bottom->taken.at(id) : 0;
            const double atTop = top->taken.contains(id) ? top->taken.at(id) : 0;
            const bool isPriceShown = ShowsAmount(bottom->words, atBottom) && ShowsAmount(top->words, atTop);
            if (!IsInProportion(*bottom->shown, atBottom, *top->shown, atTop) && !isPriceShown) {
                fault(fmt::format("item {} is not taken in proportion to the count", id));
                break;
            }
        }
    }
    verdicts.push_back(verdict);
}

bool CountControlWalk::Press(const Control& control, Role towards) {
    Node* node = FindReachable(control.path);
    const std::optional<Vector2> point = node ? ReachablePoint(*node) : std::nullopt;
    if (!point) {
        return false;
    }
    if (control.role == Role::SLIDER) {
        const float width = UnmaskedRect(*node).width * SLIDER_OVERSHOOT;
        // A slider pressed towards an end: its thumb dragged far past it.
        SwipeFrom(world.GetDriver(), *point, {towards == Role::TOP ? width : -width, 0});
    } else {
        TapAt(world.GetDriver(), *point);
    }
    world.GetDriver().Wait(BETWEEN_PRESSES_SECONDS);
    return true;
}

bool CountControlWalk::ToEnd(const ScreenRoute& route, const std::vector<Control>& controls, Role end,
                             const Control* pressedPast) {
    if (!screens.Reopen(route)) {
        return false;
    }
    if (const Control* jump = JumpTo(controls, end, pressedPast)) {
        const bool pressed = Press(*jump, end);
        world.Settle();
        return pressed;
    }
    const Control* step = First(controls, end == Role::TOP ? Role::UP : Role::DOWN);
    if (!step) {
        return false;
    }
    const std::string screen = ScreenOf(step->path);
    for (int steps = 0; steps < MOST_STEPS; ++steps) {
        const Look before = LookAt(screen, {});
        if (!Press(*step, end) || LookAt(screen, {}) == before) {
            world.Settle();
            return true;
        }
    }
    return false;
}

void CountControlWalk::PressPast(const ScreenRoute& route, const std::vector<Control>& controls,
                                 const Control& control, Role end) {
    CountVerdict verdict{route.name, control.path, Named(end)};
    if (!ToEnd(route, controls, end, &control)) {
        leftOut.push_back(
            fmt::format("{}: {} could not be brought to its {}", route.name, control.path, Named(end)));
        return;
    }
    const std::string screen = ScreenOf(control.path);
    const Look opened = LookAt(screen, {});
    world.Settle();
    const Look restless = ScreenChanges(opened, LookAt(screen, {}));
    const Look atEnd = LookAt(screen, restless);
    for (int press = 0; press < PAST_PRESSES; ++press) {
        if (!Press(control, end)) {
            break;
        }
    }
    world.Settle();
    if (const std::string change = FirstChange(atEnd, LookAt(screen, restless)); !change.empty()) {
        verdict.fault = fmt::format("pressed past its {}, {}", Named(end), change);
        verdicts.push_back(verdict);
        return;
    }
    const Control* back = First(controls, StepBackFrom(end));
    if (!back) {
        verdicts.push_back(verdict);
        return;
    }
    Press(*back, end);
    world.Settle();
    const Look afterPast = LookAt(screen, restless);
    if (ToEnd(route, controls, end, &control) && Press(*back, end)) {
        world.Settle();
        if (const std::string change = FirstChange(LookAt(screen, restless), afterPast); !change.empty()) {
            verdict.fault = fmt::format("pressed past its {}, a step back with {} counts from beyond it: {}",
                                        Named(end), back->path, change);
        }
    }
    verdicts.push_back(verdict);
}

void CountControlWalk::TypePast(const ScreenRoute& route, const std::vector<Control>& controls,
                                const Control& field) {
    const std::string screen = ScreenOf(field.path);
    for (const Role end : {Role::TOP, Role::BOTTOM}) {
        if (!ToEnd(route, controls, end)) {
            leftOut.push_back(
                fmt::format("{}: {} could not be brought to its {}", route.name, field.path, Named(end)));
            continue;
        }
        const Look opened = LookAt(screen, {});
        world.Settle();
        const Look restless = ScreenChanges(opened, LookAt(screen, {}));
        const Look atEnd = LookAt(screen, restless);
        for (const std::string& typed : end == Role::TOP ? TYPED_PAST_THE_TOP : TYPED_PAST_THE_BOTTOM) {
            world.Run(fmt::format("type {} {}", field.path, typed));
            world.Settle();
            CountVerdict verdict{route.name, fmt::format("{} typed {}", field.path, typed), Named(end)};
            Look typedLook = LookAt(screen, restless);
            // The field itself shows what was typed.
            std::erase_if(typedLook, [&](const auto& entry) { return entry.first.starts_with(field.path); });
            Look endLook = atEnd;
            std::erase_if(endLook, [&](const auto& entry) { return entry.first.starts_with(field.path); });
            if (const std::string change = FirstChange(endLook, typedLook); !change.empty()) {
                verdict.fault = fmt::format("typed past its {}, {}", Named(end), change);
            }
            verdicts.push_back(verdict);
        }
    }
    world.Run(fmt::format("type {} {}", field.path, TYPED_LETTERS));
    world.Settle();
}

std::string CountControlWalk::Summary() const {
    const auto faults =
        std::ranges::count_if(verdicts, [](const CountVerdict& verdict) { return !verdict.fault.empty(); });
    std::string summary = fmt::format(
        "counts: {} screens with count controls, {} controls pressed past an end, {} of them leaving it or "
        "counting where nothing shows, {} actions pressed at both ends and compared with the count shown; "
        "left out: what an action gives, held outside the items (a food, a soul, a rune), or takes only "
        "from the server, and:",
        screensWithCounts, verdicts.size(), faults, actionsJudged);
    for (const std::string& reason : leftOut) {
        summary += "\n  " + reason;
    }
    return summary;
}

}  // namespace ember
