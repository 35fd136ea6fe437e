#include "tests/screens/dead_ends/ScreenWalk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ranges>
#include <regex>
#include <set>

#include "core/scene/Routines.h"
#include "engine/async/Ref.h"
#include "engine/async/Time.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/NodeWidgets.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/beast_demon/BeastDemonCache.h"
#include "player/records/PlayerRecords.h"
#include "player/save/SaveCodec.h"
#include "screens/chat/UIChatMiniPanel.h"
#include "screens/hud/IViewBase.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/hud/UIResValue.h"
#include "screens/hud/UISideButtonColumns.h"
#include "screens/hud/UIViewController.h"
#include "screens/tutorial/UITutorialPanel.h"
#include "session/save/SaveNames.h"
#include "tests/screens/dead_ends/Finger.h"
#include "tests/screens/dead_ends/ListFrames.h"
#include "tools/drive/AutoModes.h"
#include "tools/drive/Commands.h"
#include "tools/drive/HiddenRedDots.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/Reach.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/SpriteAnimator.h"
#include "ui/effects/UIFlashTimer.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr std::string_view CONTROL_STEP = "control ";
/// A step of a route that turns the wheel over a list, by its key: `scroll KEY NOTCHES`, towards its end for
/// fewer than 0.
constexpr std::string_view SCROLL_STEP = "scroll ";
/// A step of a route that lets the fight's clock run for so many seconds and stops it again, as the stage's
/// fade after a start that the route makes: `thawed SECONDS`.
constexpr std::string_view THAWED_STEP = "thawed ";
/// A step of a route that taps a side button of the main view by its name, in the side buttons' drawer when
/// it is folded there: `side button NAME`. The drawer keeps its state across the walk's closing of every
/// panel.
constexpr std::string_view SIDE_BUTTON_STEP = "side button ";
constexpr const char* DRAWER_TOGGLE = "sideButtonsToggle";
/// A step of a route that taps a node that an offer shows until the walk buys it: `offered NODE`. Once
/// bought, the route no longer leads to its screen.
constexpr std::string_view OFFERED_STEP = "offered ";
constexpr std::string_view MAIN_SCENE = "MainScene";
/// The longest that a toast stays.
constexpr double NOTICE_PATIENCE_SECONDS = 10;
/// Where the fight and its heads-up display lie, which stay in view beside the main tabs' views.
constexpr std::string_view FIGHT_VIEW = "/GamePanelRt/";
/// How many panels deep the walk follows what the taps open.
constexpr size_t MOST_STEPS = 5;
/// How many shapes of one panel class the walk walks: an item's popup with use buttons and one without, a
/// confirmation with one button and with two. More are the same controls on other rows.
constexpr int MOST_SHAPES = 3;
/// How many pages past its frame the walk scrolls a list: enough for a menu's entries and a short list's
/// rows, where a longer list repeats the kinds of row that the first pages show.
constexpr int MOST_PAGES = 4;
/// A page moves the list by this share of its frame, so that a row cut by the frame's edge comes in whole.
constexpr float PAGE_SHARE = 0.8f;
/// Where to try for a point over a list, as shares of its frame's sides.
constexpr std::array TRIED_SHARES{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// What a player sees of a node.
std::string Describe(const Node& node) {
    const Rect rect = UnmaskedRect(node);
    std::string seen = fmt::format("at {:.0f},{:.0f} size {:.0f}x{:.0f} \"{}\"", std::round(rect.Min().x),
                                   std::round(rect.Min().y), std::round(rect.Size().x),
                                   std::round(rect.Size().y), WordsOf(node));
    ForEachEnabled<Image>(node, [&](const Image& image) { seen += " " + image.GetSprite().Name(); });
    // A check mark or a tab may change no more than its colour.
    ForEachEnabled<Graphic>(node,
                            [&](const Graphic& graphic) { seen += " " + graphic.GetColor().ToHexRgba(); });
    if (const auto* control = node.GetComponent<Control>(); control && !control->Interactable()) {
        seen += " disabled";
    }
    return seen;
}

/// Every node in view, under a key that stays the same when the screen is opened again: its path, and which
/// of the nodes with that path it is.
std::vector<std::pair<std::string, Node*>> KeyedNodes() {
    std::vector<std::pair<std::string, Node*>> keyed;
    std::map<std::string, int> ordinals;
    for (Node* root : Node::Roots()) {
        for (Node* node : VisibleSubtree(*root)) {
            const std::string path = node->Path();
            keyed.emplace_back(fmt::format("{}#{}", path, ordinals[path]++), node);
        }
    }
    return keyed;
}

using Sight = std::map<std::string, std::string>;

/// What the player sees, and what the game handed to the device: a page in the browser, a copied text.
Sight Look() {
    Sight sight;
    for (const auto& [key, node] : KeyedNodes()) {
        sight[key] = Describe(*node);
    }
    const auto& device = dynamic_cast<const VirtualDevice&>(Device::Current());
    sight["browser"] = fmt::format("{} pages", device.openedUrls.size());
    sight["clipboard"] = device.clipboard;
    sight["scene"] = Scenes::ActiveName();
    return sight;
}

/// What changed between two looks, by key: what it was, and what it became.
Sight Changes(const Sight& before, const Sight& after) {
    Sight changes;
    for (const auto& [key, seen] : before) {
        const auto found = after.find(key);
        if (found == after.end()) {
            changes[key] = "gone";
        } else if (found->second != seen) {
            changes[key] = seen + " -> " + found->second;
        }
    }
    for (const auto& [key, seen] : after) {
        if (!before.contains(key)) {
            changes[key] = "new " + seen;
        }
    }
    return changes;
}

/// Why the flashes of the bar's counters are left out, as the tweens that play them are no flash timer.
constexpr const char* BAR_FLASH =
    "a counter of the bar flashes as it comes into view or its count moves, and the flash goes by itself";

/// What a fresh opening, or one after the game started again from its save, may show otherwise without a
/// fault, left out of the comparison:
/// - a text that shows a time span or a clock, which runs on while the panel is opened again, as the minutes
///   played that a mission counts;
const std::regex RUNNING_TIME(R"(\d+\s*(?:[dhms]|min)\b|\d+:\d\d)");
/// - a sprite animation, as an avatar's idle frames, whose frame depends on when it started;
/// - a flash that the tap lent to mark what it changed, which goes by itself a moment later;
/// - these nodes, by the end of their paths, with why.
const std::map<std::string, std::string> LEFT_OUT_OF_REBUILD = {
    {"UICraftAllPopup/Stack/Column/AutoUpgradingText",
     "it sums up the pieces that the last crafting made, which a fresh opening has not done "
     "and the save does not hold"},
    {"UICharacterView/InfoPage/Row/Column/Box/ExpText",
     "the idle fight earns experience in the second that the game plays as it starts again"},
    {"ViewGuildMemberSlot/Row/Column/_textState",
     "a member's last access is a running time that reads \"Just now\" within the first minute, and the "
     "player's own moves on with every answer"},
    {"PopupTopStatusBar/ResValues/Column/resValue1/resFlash1", BAR_FLASH},
    {"PopupTopStatusBar/ResValues/Column/resValue2/resFlash2", BAR_FLASH},
    {"PopupTopStatusBar/ResValues/Column/resValue3/resFlash3", BAR_FLASH},
};

const char* const BATTLE_FIELD_STEPS =
    "the battle field's maps move in steps of the backend's clock, with spawns, the world's fights and their "
    "ranks, and flags offered, and the open map is meant to stand as it was drawn until the player opens it "
    "again: it loads its region's monsters again as they leave and as its tab is turned, and its flags as "
    "the player's own flag times run out, while the tabs' counts and crowns come only with an opening and "
    "the rings' colours with a load of the monsters; a fresh opening after a step shows the next one";

/// Screens' parts whose every node is left out, with why.
const std::map<std::string, std::string> SUBTREES_LEFT_OUT_OF_REBUILD = {
    {"UIChatDetailPanel/windowArea/windowBody/Stack/chatTab/_heightRoot/Stack",
     "the chat's stream and its history come on a clock of their own, as the chat connects and reloads"},
    {"UIBattleFieldPanel/windowArea/windowBody", BATTLE_FIELD_STEPS},
    {"UIWorldBattleFieldPanel/windowArea/windowBody", BATTLE_FIELD_STEPS},
};

/// Lists that an opening places by the state and that a change leaves where the player has them, by the end
/// of their paths, with why: a fresh opening, or one after a start, is put back where the list stood before
/// it is compared, so that the rows are judged and not the place.
const std::map<std::string, std::string> LISTS_PLACED_BY_AN_OPENING = {
    {"UIEventInfoPanel/windowArea/windowBody/ScrollView",
     "an opening shows the first goal with a reward left, and a reward taken leaves the goals where the "
     "player has them, under the finger that took it"},
};

bool IsPlacedByAnOpening(const std::string& key) {
    const std::string path = key.substr(0, key.rfind('#'));
    return std::ranges::any_of(LISTS_PLACED_BY_AN_OPENING | std::views::keys,
                               [&](const std::string& end) { return path.ends_with(end); });
}

/// Where the content of each list that an opening places stands, by its key.
using ListPlaces = std::map<std::string, Vector2>;

ListPlaces PlacesOfListsPlacedByAnOpening() {
    ListPlaces places;
    for (const auto& [key, node] : KeyedNodes()) {
        const auto* list = node->GetComponent<ScrollView>();
        if (list && IsPlacedByAnOpening(key)) {
            places[key] = list->ContentPosition();
        }
    }
    return places;
}

bool IsFlashing(const Node& node) {
    const auto* flash = node.GetComponentInParent<UIFlashTimer>();
    return flash && flash->IsArmed();
}

bool IsLeftOutOfRebuild(const std::string& key, const Node& node) {
    const std::string path = key.substr(0, key.rfind('#'));
    const bool isNamed = std::ranges::any_of(LEFT_OUT_OF_REBUILD | std::views::keys,
                                             [&](const std::string& end) { return path.ends_with(end); });
    const bool isInNamedPart =
        std::ranges::any_of(SUBTREES_LEFT_OUT_OF_REBUILD | std::views::keys, [&](const std::string& part) {
            return path.ends_with(part) || path.find(part + "/") != std::string::npos;
        });
    return isNamed || isInNamedPart || node.GetComponent<SpriteAnimator>() || IsFlashing(node) ||
           std::regex_search(WordsOf(node), RUNNING_TIME);
}

/// The nodes of the panel whose key starts with the path, by their keys, leaving out those that change by
/// themselves and those that a fresh opening may show otherwise.
Sight PanelContent(const std::string& panelPath, const std::set<std::string>& restless) {
    Sight content;
    for (const auto& [key, node] : KeyedNodes()) {
        const bool isInPanel = key.starts_with(panelPath + "/") || key.starts_with(panelPath + "#");
        if (isInPanel && !restless.contains(key) && !IsLeftOutOfRebuild(key, *node)) {
            content[key] = LookOf(*node);
        }
    }
    return content;
}

/// The paths of the panels and popups in view, which a fresh opening by the route shows again.
std::vector<std::string> ShownPanelPaths() {
    static const std::regex screen(R"(MainScene/UICanvas/(panelLayer|popupLayer)/[^/]+#\d+)");
    std::vector<std::string> paths;
    for (const auto& [key, node] : KeyedNodes()) {
        const bool isScreen = std::regex_match(key, screen) && key.find("/PopupBgObj#") == std::string::npos;
        if (isScreen && std::ranges::find(paths, node->Path()) == paths.end()) {
            paths.push_back(node->Path());
        }
    }
    return paths;
}

/// Where the bars above the panels lie, lifted over the windows and under the popups' notices.
constexpr const char* BARS_LAYER = "MainScene/UICanvas/overPanelLayer";

/// What each screen in view shows, by its path: the one in front, and every panel that shows under it.
using ScreenSights = std::map<std::string, Sight>;

ScreenSights ScreensContent(const std::string& frontPath, const std::set<std::string>& restless) {
    ScreenSights screens{{frontPath, PanelContent(frontPath, restless)}};
    for (const std::string& path : ShownPanelPaths()) {
        if (!screens.contains(path)) {
            screens[path] = PanelContent(path, restless);
        }
    }
    return screens;
}

/// The bars above the panels, without a panel that lies on their layer, as a fight's result: that one is
/// compared as a screen of its own.
Sight BarsAbove(const ScreenSights& screens, const std::set<std::string>& restless) {
    Sight bars = PanelContent(BARS_LAYER, restless);
    std::erase_if(bars, [&](const auto& entry) {
        return std::ranges::any_of(screens | std::views::keys, [&](const std::string& path) {
            return entry.first.starts_with(path + "/") || entry.first.starts_with(path + "#");
        });
    });
    return bars;
}

/// Which currencies the bars above the panels show, by the icon of each counter: what the panel in front gave
/// them, which no redraw of a panel below may change.
Sight BarCurrencies() {
    Sight currencies;
    for (const auto& [key, node] : KeyedNodes()) {
        if (key.starts_with(std::string(BARS_LAYER) + "/") && node->GetComponentInParent<UIResValue>()) {
            ForEachEnabled<Image>(*node,
                                  [&](const Image& image) { currencies[key] += image.GetSprite().Name(); });
        }
    }
    return currencies;
}

/// The panel in front as it came there, before any redraw after it.
FrontArrival ArriveAt(const std::string& front) {
    return {front, PanelContent(front, {}), BarCurrencies()};
}

/// The side buttons stand in their row, or fold into its drawer where the row has no room; which one a button
/// takes follows the buttons that came before it since the start. Its marks are judged wherever it stands,
/// folded ones too, and the toggle's dot, which carries the folded ones', is left to them.
const std::regex SIDE_BUTTON_PLACE(
    R"(/GamePanelNormalSideUI/(sideButtons|sideButtonsDrawerView/scrollContent/sideButtonsDrawer)/)");
constexpr const char* SIDE_BUTTON = "/GamePanelNormalSideUI/side button/";
constexpr std::string_view SIDE_BUTTONS_TOGGLE = "/GamePanelNormalSideUI/sideButtons/sideButtonsToggle/";
constexpr std::string_view SIDE_BUTTONS_DRAWER = "sideButtonsDrawer";

std::string MarkOf(const Node& node, const UIReddot& dot) {
    return LookOf(node) + (dot.IsRedDotOn() ? " lit" : " dark");
}

/// The dots of the buttons folded into the closed drawer, which would show once it opens.
void AddFoldedDots(Sight& marks) {
    for (const UIReddot* dot : Node::FindComponents<UIReddot>(Inactive::INCLUDE)) {
        const Node& node = dot->GetNode();
        const std::string path = node.Path();
        if (node.ActiveInHierarchy() || path.find(SIDE_BUTTONS_DRAWER) == std::string::npos) {
            continue;
        }
        bool isFolded = true;
        for (const Node* up = &node; up && up->Name() != SIDE_BUTTONS_DRAWER; up = up->Parent()) {
            isFolded = isFolded && up->ActiveSelf();
        }
        if (isFolded) {
            marks[std::regex_replace(path, SIDE_BUTTON_PLACE, SIDE_BUTTON) + "#0"] = MarkOf(node, *dot);
        }
    }
}

/// The red dots, and the counts of the currencies, outside every panel: on the main view's tabs, side
/// buttons and status bar, and on the top bar that stands over the windows.
Sight MainViewMarks() {
    static const std::regex panelOrFight(R"(MainScene/UICanvas/(panelLayer|popupLayer|gameLayer)/.*)");
    Sight marks;
    for (const auto& [key, node] : KeyedNodes()) {
        if (std::regex_match(key, panelOrFight) || key.find(SIDE_BUTTONS_TOGGLE) != std::string::npos) {
            continue;
        }
        if (const auto* dot = node->GetComponent<UIReddot>()) {
            marks[std::regex_replace(key, SIDE_BUTTON_PLACE, SIDE_BUTTON)] = MarkOf(*node, *dot);
        } else if (node->GetComponent<Text>() && node->GetComponentInParent<UIResValue>()) {
            marks[key] = LookOf(*node);
        }
    }
    AddFoldedDots(marks);
    return marks;
}

/// Records that count on by themselves as the clock runs, whatever the tap did: the missions and the
/// achievements count the time played and the gold that the idle fight earns.
const std::set<LocalSaveDataType> TICKING_RECORDS = {LocalSaveDataType::MISSION,
                                                     LocalSaveDataType::ACHIEVEMENT};

/// Every save record of the player, as uploaded: what a tap changed of the game's state, where a scroll, a
/// tab or a choice of what to look at changes nothing.
std::string SavedStateOf(PlayerRecords records) {
    // Every answer moves the last connection to the server's time, whatever was tapped.
    records.userSubDataInfo.LastConnectedGameTime = 0;
    std::string state;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        if (!TICKING_RECORDS.contains(type)) {
            state += SaveCodec::Write(records, type) + "\n";
        }
    }
    return state;
}

std::string SavedState() {
    const UserInfoManager* user = UserInfoManager::Find();
    return user ? SavedStateOf(user->Records()) : "";
}

/// The beast demons that the server holds and the save does not, whole and in pieces: a route that crafts
/// one on its way spends nothing of the save.
std::string HeldBeastDemons() {
    std::string held = fmt::format("{} whole;", Player::BeastDemon::ObtainBeastDemons->size());
    for (const std::shared_ptr<Player::BeastDemonCache>& kind : *Player::BeastDemon::BeastDemons) {
        held += fmt::format(" {}:{}", kind->Id(), kind->Count());
    }
    return held;
}

/// The saved state less what an opening writes of itself and no player sees: the upload that a route's
/// opening sends stamps the save with its own time.
std::string StateThatAnOpeningKeeps() {
    const UserInfoManager* user = UserInfoManager::Find();
    if (!user) {
        return "";
    }
    PlayerRecords records = user->Records();
    records.userUploadTimeData.UploadTime = 0;
    return SavedStateOf(std::move(records)) + HeldBeastDemons();
}

bool IsTappable(Node& node) {
    const auto* control = node.GetComponent<Control>();
    return PressTaker(&node) == &node && !IsForbiddenControl(node) && (!control || control->Interactable()) &&
           ReachablePoint(node);
}

/// The controls that a finger can reach now, by their keys.
std::vector<std::string> TappableControls() {
    std::vector<std::string> controls;
    for (const auto& [key, node] : KeyedNodes()) {
        if (IsTappable(*node)) {
            controls.push_back(key);
        }
    }
    return controls;
}

Node* FindControl(const std::string& control) {
    for (const auto& [key, node] : KeyedNodes()) {
        if (key == control) {
            return node;
        }
    }
    return nullptr;
}

bool IsTab(const std::string& control) {
    const Node* node = FindControl(control);
    return node && node->GetComponent<UITabButton>();
}

/// The looks of a button that draws itself on or off, as the sides of a switch do.
const UIButton* TwoLooksOf(const Node& node) {
    const auto* look = node.GetComponent<UIButton>();
    const bool hasTwo = look && look->TargetImage && !look->TabOnSpriteName.empty() &&
                        look->TabOnSpriteName != look->TabOffSpriteName;
    return hasTwo ? look : nullptr;
}

bool IsDrawnOn(const UIButton& look) {
    return look.TargetImage->GetSprite().Name() == look.TabOnSpriteName;
}

/// A choice that a button draws with its on look is chosen already when it is one side of a switch: a side
/// beside it, with the same looks, is drawn off. A button on whose neighbours are on too, or that stands
/// alone, only shows that it may be tapped, as every text button does.
bool IsDrawnChosen(const Node& node) {
    const UIButton* look = TwoLooksOf(node);
    if (!look || !IsDrawnOn(*look) || !node.Parent()) {
        return false;
    }
    return std::ranges::any_of(node.Parent()->ChildrenView(), [&](const Node* side) {
        const UIButton* other = side == &node || !side->ActiveSelf() ? nullptr : TwoLooksOf(*side);
        return other && other->TabOnSpriteName == look->TabOnSpriteName && !IsDrawnOn(*other);
    });
}

bool IsChosenTab(const std::string& control) {
    const Node* node = FindControl(control);
    if (!node) {
        return false;
    }
    const auto* tab = node->GetComponent<UITabButton>();
    return (tab && tab->TabOnObj && tab->TabOnObj->ActiveInHierarchy()) || IsDrawnChosen(*node);
}

std::string DescribeListeners(const std::string& control) {
    const Node* node = FindControl(control);
    if (!node) {
        return "";
    }
    std::string listeners;
    ForEachEnabled<Button>(*node, [&](const Button& button) {
        for (const BoundHandler& bound : button.clicked.Bound()) {
            const Component* target = bound.target.Get();
            listeners += fmt::format(" {}.{}", target ? TypeName(typeid(*target)) : "?", bound.method.name);
        }
        if (button.clicked.HasSubscribers()) {
            listeners += " code";
        }
    });
    return listeners.empty() ? " none" : listeners;
}

std::optional<Vector2> PointOn(const std::string& control) {
    Node* node = FindControl(control);
    return node && IsTappable(*node) ? ReachablePoint(*node) : std::nullopt;
}

/// A fight's result stands over the panel stack, outside it, until the player leaves it.
UIManagedPanel* ResultInFront() {
    const UICanvas* canvas = UICanvas::Find();
    const Node* layer = canvas ? canvas->GetLayerData(CanvasLayerType::OVER_PANEL) : nullptr;
    if (!layer) {
        return nullptr;
    }
    for (const Node* child : layer->Children()) {
        if (auto* panel = child->GetComponent<UIManagedPanel>(); panel && child->ActiveInHierarchy()) {
            return panel;
        }
    }
    return nullptr;
}

UIManagedPanel* TopPanel() {
    if (UIManagedPanel* result = ResultInFront()) {
        return result;
    }
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    return stack ? stack->GetLastPanel() : nullptr;
}

std::string TopPanelName() {
    const UIManagedPanel* panel = TopPanel();
    return panel ? TypeName(typeid(*panel)) : "";
}

bool IsOpen(const UIManagedPanel& panel) {
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    return stack && stack->Contains(panel);
}

/// The path of the main tab's view that is open, when no panel stands over it; empty when none is.
std::string OpenViewPath() {
    const auto* tabs = Node::FindComponent<UIMainTabView>();
    const auto* controller = Node::FindComponent<UIViewController>();
    if (TopPanel() || !tabs || !controller) {
        return "";
    }
    const MainTabType open = tabs->CurTabType();
    const IViewBase* view = open == MainTabType::EMPTY ? nullptr : controller->View(open);
    return view && view->GetNode().ActiveInHierarchy() ? view->GetNode().Path() : "";
}

/// Whether the panel, or the main tab's view, of the path is what the player sees in front.
bool IsInFront(const std::string& screenPath) {
    const UIManagedPanel* panel = TopPanel();
    return panel ? panel->GetNode().Path() == screenPath : OpenViewPath() == screenPath;
}

/// A screen by the last name of its path: a panel's or a view's class.
std::string ScreenName(const std::string& screenPath) {
    return screenPath.substr(screenPath.rfind('/') + 1);
}

/// The key of the popup or panel drawn in front of the others; empty when none is open.
std::string FrontScreen() {
    static const std::regex screen(R"(MainScene/UICanvas/(panelLayer|popupLayer)/[^/]+#\d+)");
    std::string front;
    for (const auto& [key, node] : KeyedNodes()) {
        if (std::regex_match(key, screen) && key.find("/PopupBgObj#") == std::string::npos) {
            front = key;
        }
    }
    return front;
}

bool IsSideDrawerOpen() {
    return std::ranges::any_of(Node::FindComponents<UISideButtonColumns>(),
                               [](const UISideButtonColumns* columns) { return columns->IsDrawerOpen(); });
}

/// Whether the control, or a node drawn on it, reads one of the labels.
bool ShowsLabel(const std::string& control, const std::vector<std::string>& labels) {
    Node* node = FindControl(control);
    if (!node) {
        return false;
    }
    return std::ranges::any_of(VisibleSubtree(*node), [&](const Node* shown) {
        return std::ranges::find(labels, WordsOf(*shown)) != labels.end();
    });
}

bool IsJudgedThere(const ScreenRoute& route, const std::string& control) {
    if (control.find(route.focus) == std::string::npos) {
        return false;
    }
    const LabelChoice& choice = route.labelled;
    return choice.labels.empty() || ShowsLabel(control, choice.labels) == choice.isOnly;
}

bool IsNoticeShown() {
    return !Node::FindComponents<UINoticeDefault>().empty();
}

/// The mini chat asks the server for its newest line every half minute by itself, which a walk would take
/// for a request that the tap before sent, and a line that it brings for a change of the screen.
void QuietTheMiniChat() {
    if (auto* chat = Node::FindComponent<UIChatMiniPanel>()) {
        GameExtensions::CancelAllInvoke(*chat);
    }
}

/// The panel in front by its class and the kinds of control that a finger can reach on it, each a path
/// without which of its like it is: an item's popup with use buttons is another shape than one without.
std::string FrontPanelShape() {
    const UIManagedPanel* panel = TopPanel();
    if (!panel) {
        return "";
    }
    const std::string path = panel->GetNode().Path() + "/";
    std::set<std::string> kinds;
    for (const std::string& control : TappableControls()) {
        if (control.starts_with(path)) {
            kinds.insert(control.substr(path.size(), control.rfind('#') - path.size()));
        }
    }
    return fmt::format("{} {}", TypeName(typeid(*panel)), fmt::join(kinds, " "));
}

/// A point over the list where the wheel turns that list, not one that lies in it.
std::optional<Vector2> PointOverList(const ScrollView& list) {
    const Rect frame = FrameOf(list);
    if (frame.IsEmpty()) {
        return std::nullopt;
    }
    for (const float y : TRIED_SHARES) {
        for (const float x : TRIED_SHARES) {
            const Vector2 point = frame.Min() + frame.Size() * Vector2{x, y};
            const Node* hit = TopHit(point);
            if (hit && hit->GetComponentInParent<ScrollView>() == &list) {
                return point;
            }
        }
    }
    return std::nullopt;
}

ScrollView* ListOf(const std::string& key) {
    Node* node = FindControl(key);
    return node ? node->GetComponent<ScrollView>() : nullptr;
}

/// The list that the control scrolls as its bar, by its key, with where the tap left it: a press on a list's
/// scroll bar moves the list as a drag does, which chooses what to look at and is no state. Empty for any
/// other control.
ListPlaces PlaceOfTheListScrolledBy(const std::string& control) {
    const Node* node = FindControl(control);
    const auto* bar = node ? node->GetComponent<Scrollbar>() : nullptr;
    if (!bar) {
        return {};
    }
    for (const auto& [key, listNode] : KeyedNodes()) {
        const auto* list = listNode->GetComponent<ScrollView>();
        if (list && (list->VerticalBar() == bar || list->HorizontalBar() == bar)) {
            return {{key, list->ContentPosition()}};
        }
    }
    return {};
}

/// The places that a fresh opening, or one after a start, is put back to after a tap on the control: those
/// of the lists that an opening places, and of the one that the tap scrolled.
ListPlaces PlacesKeptAfter(const std::string& control) {
    ListPlaces places = PlacesOfListsPlacedByAnOpening();
    places.merge(PlaceOfTheListScrolledBy(control));
    return places;
}

/// At once, so that no game time passes that the comparison would not have had: a recycled list lays its
/// rows out again where it now stands.
void PutListsBack(const ListPlaces& places) {
    for (const auto& [key, place] : places) {
        ScrollView* list = ListOf(key);
        if (!list || list->ContentPosition() == place) {
            continue;
        }
        list->SetContentPosition(place);
        if (auto* rows = list->GetNode().GetComponent<UIReuseScrollView>()) {
            rows->Refresh(/*resetPosition=*/false);
        }
    }
}

/// The lists of the screen in front that run past their frames, down or (for one that scrolls only across)
/// across, and that the wheel can turn, by their keys.
std::vector<std::string> LongListsInFront() {
    const std::string front = FrontScreenPath();
    std::vector<std::string> lists;
    for (const auto& [key, node] : KeyedNodes()) {
        const auto* list = node->GetComponent<ScrollView>();
        const bool isInFront = !front.empty() && key.starts_with(front + "/");
        const bool isLong =
            list && (IsLonger(*list, Way::DOWN) || (!list->IsVertical() && IsLonger(*list, Way::ACROSS)));
        if (isInFront && isLong && PointOverList(*list)) {
            lists.push_back(key);
        }
    }
    return lists;
}

float RemainingOf(const ScrollView& list) {
    return list.IsVertical() ? Remaining(list, Way::DOWN) : Remaining(list, Way::ACROSS);
}

/// How far the list lies from its start, along the way that it scrolls.
float ScrolledOf(const ScrollView& list) {
    const Rect frame = list.Viewport().WorldRect();
    const Rect content = list.Content().WorldRect();
    return list.IsVertical() ? content.YMax() - frame.YMax() : frame.XMin() - content.XMin();
}

/// A control by its kind, its path without which of its like it is, and the words of the list's row that it
/// lies in: a row further down is another to the walk when it reads otherwise, as a menu's entries and an
/// option's rows do, and not when it is one more of the same, as the hundredth rune of a bag.
std::string KindAndWords(const std::string& control, const ScrollView& list) {
    std::string shown = control.substr(0, control.rfind('#'));
    const Node* content = &list.Content().GetNode();
    Node* row = FindControl(control);
    while (row && row->Parent() && row->Parent() != content) {
        row = row->Parent();
    }
    if (row) {
        for (const Node* part : VisibleSubtree(*row)) {
            if (const std::string words = WordsOf(*part); !words.empty()) {
                shown += " " + words;
            }
        }
    }
    return shown;
}

/// Where a node lies and how big it is, as `Describe` opens with it.
const std::regex PLACE(R"(^at -?\d+,-?\d+ size \d+x\d+ )");

/// The power strip's node, or one of its own, that only moved.
bool IsPowerStripMove(const std::string& key, const Sight& before, const Sight& after) {
    const auto was = before.find(key);
    const auto is = after.find(key);
    if (!key.starts_with(POWER_STRIP) || was == before.end() || is == after.end()) {
        return false;
    }
    return WithoutPlace(was->second) == WithoutPlace(is->second);
}

}  // namespace

Sight LookAtScreen() {
    return Look();
}

Sight ScreenChanges(const Sight& before, const Sight& after) {
    return Changes(before, after);
}

std::string WithoutPlace(const std::string& seen) {
    return std::regex_replace(seen, PLACE, "");
}

std::string FirstChangeShown(const Sight& before, const Sight& after, const Sight& restless) {
    for (const auto& [key, change] : Changes(before, after)) {
        if (!restless.contains(key) && !IsPowerStripMove(key, before, after)) {
            return key + " " + change;
        }
    }
    return "";
}

std::string SavedRecords() {
    return SavedState();
}

bool ShowsRunningTime(const std::string& seen) {
    return std::regex_search(seen, RUNNING_TIME);
}

std::string FrontScreenPath() {
    const UIManagedPanel* front = TopPanel();
    return front ? front->GetNode().Path() : OpenViewPath();
}

std::set<std::string> FlashesShowing() {
    std::set<std::string> flashes;
    for (const auto& [key, node] : KeyedNodes()) {
        if (IsFlashing(*node)) {
            flashes.insert(key);
        }
    }
    return flashes;
}

void ScreenWalk::Walk(const std::vector<ScreenRoute>& routes, bool isMainViewJudged) {
    this->isMainViewJudged = isMainViewJudged;
    Restore();
    ground = TappableControls();
    pending = routes;
    while (!pending.empty()) {
        const ScreenRoute route = pending.front();
        pending.erase(pending.begin());
        WalkScreen(route);
    }
}

std::vector<BackVerdict> ScreenWalk::WalkBackKeys() {
    for (const ScreenRoute& route : walked) {
        const bool isFound = std::ranges::any_of(
            route.steps, [](const std::string& step) { return step.starts_with(CONTROL_STEP); });
        // A walk of some of a screen's entries leaves the screen's back key to the walk of its other
        // controls.
        if (!isFound && !route.labelled.isOnly && Open(route)) {
            backs.push_back(PressBack(route.name));
        }
    }
    Restore();
    return backs;
}

BackVerdict ScreenWalk::PressBack(const std::string& screen) {
    const std::string front = FrontScreen();
    world.Run("back");
    world.Settle();
    return {screen, front, !front.empty() && !FindControl(front)};
}

void ScreenWalk::WalkScreen(const ScreenRoute& route) {
    for (const auto& visit : visits) {
        visit(route);
    }
    if (!Open(route)) {
        return;
    }
    walked.push_back(route);
    if (const std::string panel = TopPanelName(); !panel.empty()) {
        panelsOpened.insert(panel);
        MarkShapeWalked(panel);
    }
    for (const std::string& control : TappableControls()) {
        if (IsWalkedHere(route, control) && controlsJudged.insert(control).second) {
            JudgeTap(route, control);
        }
    }
    WalkBelowTheFrames(route);
}

bool ScreenWalk::IsWalkedHere(const ScreenRoute& route, const std::string& control) const {
    const bool isLeftToMainView = !isMainViewJudged && control.find(FIGHT_VIEW) != std::string::npos;
    return IsJudgedThere(route, control) && !isLeftToMainView;
}

void ScreenWalk::WalkBelowTheFrames(const ScreenRoute& route) {
    if (!Open(route)) {
        return;
    }
    for (const std::string& list : LongListsInFront()) {
        for (const auto& [scroll, control] : RowsBelowTheFrame(route, list)) {
            if (controlsJudged.insert(scroll + " " + control).second) {
                ScreenRoute scrolled = route;
                scrolled.steps.push_back(scroll);
                JudgeTap(scrolled, control);
            }
        }
    }
}

std::vector<std::pair<std::string, std::string>> ScreenWalk::RowsBelowTheFrame(const ScreenRoute& route,
                                                                               const std::string& list) {
    std::vector<std::pair<std::string, std::string>> found;
    std::set<std::string> shown;
    const auto lookAtRows = [&](const std::string& scroll) {
        const std::string rows = list.substr(0, list.rfind('#')) + "/";
        const ScrollView* view = ListOf(list);
        for (const std::string& control : TappableControls()) {
            const bool isRow = view && control.starts_with(rows) && IsWalkedHere(route, control);
            if (isRow && shown.insert(KindAndWords(control, *view)).second && !scroll.empty()) {
                found.emplace_back(scroll, control);
            }
        }
    };
    // Each page is a turn of the wheel from the last, so that one opening shows them all; a route's step
    // then turns it as far at once.
    const auto turn = [&](float notches) {
        const ScrollView* view = ListOf(list);
        const std::optional<Vector2> point = view ? PointOverList(*view) : std::nullopt;
        if (point) {
            WheelAt(world.GetDriver(), *point, notches);
            world.Settle();
        }
        return point ? ListOf(list) : nullptr;
    };
    const ScrollView* view = Open(route) ? ListOf(list) : nullptr;
    if (!view) {
        return found;
    }
    lookAtRows("");
    const float start = ScrolledOf(*view);
    view = turn(-1);
    // How far one notch moves it, as the list takes the wheel.
    const float notch = view ? ScrolledOf(*view) - start : 0;
    if (notch <= 0) {
        return found;
    }
    const Rect frame = view->Viewport().WorldRect();
    const float length = view->IsVertical() ? frame.height : frame.width;
    const float pageNotches = std::max(1.0f, std::floor(length * PAGE_SHARE / notch));
    float turned = 1;
    for (int page = 1; page <= MOST_PAGES && view && RemainingOf(*view) > END_TOLERANCE; ++page) {
        view = turn(-(page * pageNotches - turned));
        turned = page * pageNotches;
        if (view) {
            lookAtRows(fmt::format("{}{} {}", SCROLL_STEP, list, -turned));
        }
    }
    return found;
}

bool ScreenWalk::IsNewShape(const std::string& panel) const {
    const auto shapes = shapesOfPanel.find(panel);
    const bool isFull = shapes != shapesOfPanel.end() && shapes->second >= MOST_SHAPES;
    return !panelsLeftOut.contains(panel) && !isFull && !shapesSeen.contains(FrontPanelShape());
}

void ScreenWalk::MarkShapeWalked(const std::string& panel) {
    if (shapesSeen.insert(FrontPanelShape()).second) {
        ++shapesOfPanel[panel];
    }
}

void ScreenWalk::JudgeTap(const ScreenRoute& route, const std::string& control) {
    if (!Open(route)) {
        return;
    }
    const Sight opened = Look();
    world.Settle();
    const Sight before = Look();
    const Sight restless = Changes(opened, before);
    const std::optional<Vector2> point = PointOn(control);
    if (!point) {
        // Out of reach on this opening: another screen may judge it.
        controlsJudged.erase(control);
        return;
    }

    const UIManagedPanel* top = TopPanel();
    if (top) {
        panelsTapped.insert(TypeName(typeid(*top)));
    }
    const bool isChosenTab = IsChosenTab(control);
    const bool isTab = IsTab(control);
    const std::string stateBefore = SavedState();
    const int sentBefore = world.GetDriver().Answers().SentCount();
    TapAt(world.GetDriver(), *point);
    world.Settle();
    TapVerdict verdict{route.name,
                       control,
                       "",
                       RefusalWorld::LastNotice(),
                       DescribeListeners(control),
                       isChosenTab,
                       world.GetDriver().Answers().SentCount() - sentBefore,
                       route.steps};
    verdict.seen = FirstChangeShown(before, Look(), restless);
    taps.push_back(verdict);
    if (std::string mode = UnstoppableAutoMode(); !mode.empty()) {
        unstoppable.push_back({route.name, control, std::move(mode)});
    }
    for (std::string& dot : FindHiddenRedDots()) {
        if (hiddenDotsSeen.insert(dot).second) {
            hiddenDots.push_back({route.name, control, std::move(dot)});
        }
    }

    std::set<std::string> restlessKeys;
    for (const auto& [key, change] : restless) {
        restlessKeys.insert(key);
    }
    const std::string panel = TopPanelName();
    const bool isNewPanel = TopPanel() != top && !panel.empty() && IsNewShape(panel);
    if (isNewPanel && route.steps.size() < MOST_STEPS) {
        MarkShapeWalked(panel);
        ScreenRoute next{panel, route.steps, ""};
        next.steps.push_back(std::string(CONTROL_STEP) + control);
        pending.push_back(next);
    }
    // Only a tap that changed the game's state is judged against a fresh opening, whether or not the panel
    // showed a change: one that chose what to look at leaves a view that a fresh opening need not keep.
    const bool isStateChanged = SavedState() != stateBefore;
    const bool isOpenedOver = top && TopPanel() != top && IsOpen(*top);
    if (isNewPanel || isOpenedOver) {
        // A tap may spend what opened the panel, so its back key is tried while it is open; what the player
        // then sees is the tapped panel again.
        const BackVerdict back = PressBack(panel);
        if (isNewPanel) {
            backs.push_back(back);
        }
    }
    const bool isReplaced = isNewPanel && !isOpenedOver;
    if (isStateChanged && !isReplaced) {
        JudgeRedraw(route, control, top, isTab, restlessKeys);
    }
}

void ScreenWalk::JudgeRedraw(const ScreenRoute& route, const std::string& control,
                             const UIManagedPanel* tapped, bool isTab,
                             const std::set<std::string>& restless) {
    const UIManagedPanel* front = TopPanel();
    // A main tab's view, with no panel over it, is compared as a panel is.
    const std::string frontPath = front ? front->GetNode().Path() : OpenViewPath();
    if (frontPath.empty()) {
        return;
    }
    if (front == tapped) {
        // A tab chooses what to look at, which the fresh opening chooses again.
        ScreenRoute afresh = route;
        if (isTab) {
            afresh.steps.push_back(std::string(CONTROL_STEP) + control);
        }
        JudgeRebuild(afresh, control, frontPath, restless);
        return;
    }
    // The tap closed its panel and went back to the one that it was opened over, which the route reached one
    // tap before.
    const bool isOpenedByTap = !route.steps.empty() && route.steps.back().starts_with(CONTROL_STEP);
    if (tapped && !IsOpen(*tapped) && isOpenedByTap) {
        ScreenRoute under = route;
        under.steps.pop_back();
        JudgeRebuild(under, control, frontPath, restless);
    }
}

void ScreenWalk::JudgeRebuild(const ScreenRoute& route, const std::string& control,
                              const std::string& panelPath, const std::set<std::string>& restless) {
    const Sight afterTap = PanelContent(panelPath, restless);
    const Sight mainViewAfterTap = MainViewMarks();
    const ListPlaces places = PlacesKeptAfter(control);
    if (!CompareAfresh(route, control, "tap", restless, rebuilds)) {
        return;
    }
    ++reopened;
    panelsReopened.insert(ScreenName(panelPath));
    JudgeRestart(route, control, panelPath, restless, afterTap, mainViewAfterTap, places);
}

bool ScreenWalk::CompareAfresh(const ScreenRoute& route, const std::string& control, const std::string& cause,
                               const std::set<std::string>& restless, std::vector<RedrawVerdict>& found) {
    const std::string frontPath = FrontScreenPath();
    const ScreenSights before = ScreensContent(frontPath, restless);
    const Sight barsBefore = BarsAbove(before, restless);
    const std::string state = StateThatAnOpeningKeeps();
    const ListPlaces places = PlacesKeptAfter(control);
    // A route that spends on its way, as a summon that opens its result, opens on another state.
    if (frontPath.empty() || !Open(route) || StateThatAnOpeningKeeps() != state || !IsInFront(frontPath)) {
        return false;
    }
    PutListsBack(places);
    // A node that comes or goes is a difference too: a stale screen shows what it should hide.
    for (const auto& [path, content] : before) {
        panelsCompared.insert(ScreenName(path));
        for (auto& [key, change] : Changes(content, PanelContent(path, restless))) {
            found.push_back({route.name, control, cause, ScreenName(path), key, std::move(change)});
        }
    }
    // The bars above follow the panel in front alone: one below that writes into them at its redraw shows
    // its own counts over the front one's.
    for (auto& [key, change] : Changes(barsBefore, BarsAbove(before, restless))) {
        found.push_back({route.name, control, cause, BARS_ABOVE, key, std::move(change)});
    }
    return true;
}

std::set<std::string> ScreenWalk::SettleAndListRestless() {
    const Sight opened = Look();
    world.Settle();
    std::set<std::string> restless;
    for (const auto& [key, change] : Changes(opened, Look())) {
        restless.insert(key);
    }
    return restless;
}

void ScreenWalk::CompareMainViewAfterRestart(const ScreenRoute& route, const std::string& control,
                                             const std::string& cause, std::vector<RedrawVerdict>& found) {
    const Sight before = MainViewMarks();
    StartAgain();
    if (!Open(route)) {
        return;
    }
    for (auto& [key, change] : Changes(before, MainViewMarks())) {
        found.push_back({route.name, control, cause, MAIN_VIEW, key, std::move(change)});
    }
}

void ScreenWalk::JudgeRestart(const ScreenRoute& route, const std::string& control,
                              const std::string& panelPath, const std::set<std::string>& restless,
                              const Sight& afterTap, const Sight& mainViewAfterTap,
                              const ListPlaces& places) {
    StartAgain();
    if (!Open(route) || !IsInFront(panelPath)) {
        return;
    }
    PutListsBack(places);
    const std::string panel = ScreenName(panelPath);
    ++restartsCompared;
    panelsRestarted.insert(panel);
    for (auto& [key, change] : Changes(afterTap, PanelContent(panelPath, restless))) {
        restarts.push_back({route.name, control, "restart", panel, key, std::move(change)});
    }
    for (auto& [key, change] : Changes(mainViewAfterTap, MainViewMarks())) {
        restarts.push_back({route.name, control, "restart", MAIN_VIEW, key, std::move(change)});
    }
}

void ScreenWalk::Restore() {
    if (Scenes::ActiveName() != MAIN_SCENE) {
        StartAgain();
    }
    QuietTheMiniChat();
    CloseEverything();
    if (!IsCalm()) {
        StartAgain();
        CloseEverything();
    }
}

void ScreenWalk::CloseEverything() {
    // A finger guide that a tap started covers every other control until it is done.
    if (auto* guide = Node::FindComponent<UITutorialPanel>()) {
        guide->Hide();
    }
    world.CloseAll();
    CloseSideDrawers();
    if (auto* tabs = Node::FindComponent<UIMainTabView>()) {
        const MainTabType open = tabs->CurTabType();
        if (open != MainTabType::NONE && open != MainTabType::EMPTY) {
            tabs->OnTabBtnClick(open);
        }
    }
    world.GetDriver().WaitUntil([] { return !IsNoticeShown(); }, NOTICE_PATIENCE_SECONDS);
    world.Settle();
}

// A drawer of side buttons stays open as it was left, so a route that opens one would close it again.
void ScreenWalk::CloseSideDrawers() {
    for (UISideButtonColumns* columns : Node::FindComponents<UISideButtonColumns>()) {
        if (columns->IsDrawerOpen()) {
            columns->ToggleDrawer();
        }
    }
}

bool ScreenWalk::IsCalm() const {
    return std::ranges::all_of(ground,
                               [](const std::string& control) { return PointOn(control).has_value(); });
}

void ScreenWalk::StartAgain() {
    world.Run("restart");
    world.Run("enter");
    world.Run("wait 1");
    Time::SetTimeScale(0);
    QuietTheMiniChat();
}

bool ScreenWalk::Open(const ScreenRoute& route) {
    Restore();
    if (stateSetAgain) {
        stateSetAgain();
        world.Settle();
    }
    FrontArrival arrival = ArriveAt(FrontScreenPath());
    for (const std::string& step : route.steps) {
        if (step.starts_with(CONTROL_STEP)) {
            const std::optional<Vector2> point = PointOn(step.substr(CONTROL_STEP.size()));
            if (!point) {
                return false;
            }
            TapAt(world.GetDriver(), *point);
        } else if (step.starts_with(SCROLL_STEP)) {
            if (!Scroll(step.substr(SCROLL_STEP.size()))) {
                return false;
            }
        } else if (step.starts_with(OFFERED_STEP)) {
            if (!TapIfShown(step.substr(OFFERED_STEP.size()))) {
                return false;
            }
        } else if (step.starts_with(SIDE_BUTTON_STEP)) {
            if (!TapSideButton(step.substr(SIDE_BUTTON_STEP.size()))) {
                return false;
            }
        } else if (step.starts_with(THAWED_STEP)) {
            Time::SetTimeScale(1);
            world.Run("wait " + step.substr(THAWED_STEP.size()));
            Time::SetTimeScale(0);
        } else {
            world.Run(step);
        }
        // Before the settle, whose redraws may let a panel below write into the bar of the new one in front.
        if (const std::string now = FrontScreenPath(); now != arrival.front) {
            arrival = ArriveAt(now);
        }
        world.Settle();
    }
    JudgeBarsSince(route, arrival);
    return true;
}

void ScreenWalk::JudgeBarsSince(const ScreenRoute& route, const FrontArrival& arrival) {
    // A panel in front that was still opening, as a shop whose products came, may give the bar other
    // currencies once they are known.
    if (!std::ranges::equal(arrival.nodes | std::views::keys,
                            PanelContent(arrival.front, {}) | std::views::keys)) {
        return;
    }
    const Sight settled = BarCurrencies();
    for (const auto& [key, shown] : arrival.bars) {
        const auto now = settled.find(key);
        // A counter that the panel in front hid or added itself is its own doing.
        if (now == settled.end() || now->second == shown ||
            !barsOverwrittenSeen.insert(key + arrival.front).second) {
            continue;
        }
        barsOverwritten.push_back(
            {route.name, "", "opening", BARS_ABOVE, key,
             fmt::format("{} as {} came to the front -> {}", shown, ScreenName(arrival.front), now->second)});
    }
}

bool ScreenWalk::Scroll(const std::string& listAndNotches) {
    const size_t space = listAndNotches.rfind(' ');
    const ScrollView* list = ListOf(listAndNotches.substr(0, space));
    const std::optional<Vector2> point = list ? PointOverList(*list) : std::nullopt;
    if (point) {
        WheelAt(world.GetDriver(), *point, std::stof(listAndNotches.substr(space + 1)));
    }
    return point.has_value();
}

bool ScreenWalk::TapSideButton(const std::string& name) {
    const std::string button = name + "/button";
    if (FindNodes(button).empty() && !IsSideDrawerOpen()) {
        world.Run(fmt::format("tap {}", DRAWER_TOGGLE));
        world.Settle();
    }
    // An offer that the walk bought, or that ran out, shows no button any more.
    return TapIfShown(button);
}

bool ScreenWalk::TapIfShown(const std::string& node) {
    if (FindNodes(node).empty()) {
        return false;
    }
    world.Run("tap " + node);
    return true;
}

bool ScreenWalk::TapAgain(const std::string& control) {
    const std::optional<Vector2> point = PointOn(control);
    if (point) {
        TapAt(world.GetDriver(), *point);
    }
    return point.has_value();
}

}  // namespace ember
