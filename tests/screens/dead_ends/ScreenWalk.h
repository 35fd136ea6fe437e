#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {

class UIManagedPanel;

/// A screen's controls that show one of the labels, as a menu's entries: with `isOnly`, the only controls
/// judged there; otherwise left to another walk.
struct LabelChoice {
    std::vector<std::string> labels;
    bool isOnly = false;
};

/// How to open a screen from the main view with no tab and no panel open: drive lines, or the key of a
/// control that an earlier walk found (written `control KEY`), a scroll (`scroll KEY NOTCHES`), a while of
/// the fight's clock (`thawed SECONDS`), a side button of the main view, folded or not (`side button NAME`),
/// or a node that an offer shows until it is bought (`offered NODE`).
struct ScreenRoute {
    std::string name;
    std::vector<std::string> steps;
    /// Only the controls whose key holds this are judged there.
    std::string focus;
    LabelChoice labelled;
};

/// What became of one tap.
struct TapVerdict {
    std::string screen;
    std::string control;
    /// The first thing that the player could see change; empty for a dead button.
    std::string seen;
    /// The toast that the tap brought up; empty when none.
    std::string notice;
    /// What listens to the button's clicks, for the report of a dead one.
    std::string listeners;
    /// A tab that was already chosen, which a tap keeps as it is.
    bool isChosenTab = false;
    /// How many requests to the backend the tap sent.
    int requests = 0;
    /// The route's steps to the control, with the scroll that brought it in reach.
    std::vector<std::string> steps;
};

/// What the player sees and what the game handed to the device, by a key that stays the same when the screen
/// is opened again (see `LookAtScreen`).
using ScreenLook = std::map<std::string, std::string>;

/// What a screen's back key did.
struct BackVerdict {
    std::string screen;
    /// The panel or popup in front, which the back key should close; empty on a main tab's view.
    std::string front;
    bool isClosed = false;
};

/// A node of a panel that read otherwise after a tap than once the panel was opened afresh on the same state,
/// or by the same route after the game started again from its save; or after a change that the walk made of
/// the state under it.
struct RedrawVerdict {
    std::string screen;
    /// The control tapped, or the change made.
    std::string control;
    /// What was compared with what: "tap" or "restart" after a tap, or the kind of change made.
    std::string cause;
    /// The class of the panel compared, or `MAIN_VIEW` for the red dots and counts outside every panel.
    std::string panel;
    std::string node;
    /// What it was after the tap, and what it was opened afresh; or that it came or went.
    std::string change;
};

/// The name under which the red dots and counts of the main view and the heads-up display are judged.
inline constexpr const char* MAIN_VIEW = "main view";

/// The panel in front as it came there: its path, its nodes and the currencies of the bars above it.
struct FrontArrival {
    std::string front;
    std::map<std::string, std::string> nodes;
    std::map<std::string, std::string> bars;
};

/// The name under which the bars above the panels are judged: the popups' status bar and the top bar over
/// the windows, which belong to the panel in front.
inline constexpr const char* BARS_ABOVE = "bars above";

/// What the player sees of every node in view, under a key that stays the same when the screen is opened
/// again, and what the game handed to the device.
std::map<std::string, std::string> LookAtScreen();
/// What changed between two looks, by key: what it was, and what it became.
std::map<std::string, std::string> ScreenChanges(const std::map<std::string, std::string>& before,
                                                 const std::map<std::string, std::string>& after);
/// The battle-power strip among the notices, which keeps clear of the popup in front and so moves whenever
/// one opens or closes.
inline constexpr const char* POWER_STRIP = "MainScene/UICanvas/alarmLayer/UINoticeUserPower";
/// What a node shows, without where it lies and how big it is.
std::string WithoutPlace(const std::string& seen);
/// The first change between two looks that shows what a gesture did, as `KEY CHANGE`: none of the restless
/// keys, nor the power strip's move beside the popup in front; empty when none.
std::string FirstChangeShown(const std::map<std::string, std::string>& before,
                             const std::map<std::string, std::string>& after,
                             const std::map<std::string, std::string>& restless);
/// Every save record of the player that a tap may change, as uploaded.
std::string SavedRecords();
/// Whether what a node shows holds a time span or a clock, which runs on between two openings.
bool ShowsRunningTime(const std::string& seen);
/// The path of the panel in front, or of the main tab's view when no panel is open; empty when neither is.
std::string FrontScreenPath();
/// The keys of the nodes in view that a flash lent for a moment, which goes by itself.
std::set<std::string> FlashesShowing();

/// Taps every button that a finger can reach on each screen, each from a freshly opened screen, and tells
/// what the player saw change. A tap that opens a panel not yet walked adds that panel to the walk.
class ScreenWalk {
public:
    explicit ScreenWalk(RefusalWorld& world) : world(world) {}

    /// Unless told to judge them, the controls of the fight and its heads-up display are left to another
    /// walk.
    void Walk(const std::vector<ScreenRoute>& routes, bool isMainViewJudged);
    /// Panels that another walk judges: a tap that opens one is judged, and the panel is not walked.
    void LeaveOut(const std::vector<std::string>& panels) {
        panelsLeftOut.insert(panels.begin(), panels.end());
    }
    /// What the back key did on every screen walked: on the panels that taps opened, as soon as each opened;
    /// on the screens of the table, each freshly opened.
    std::vector<BackVerdict> WalkBackKeys();

    /// Whether this walk judges the main view beside the screens, as the walk of the main group does.
    bool IsMainViewJudged() const { return isMainViewJudged; }
    /// Sets the state again before each opening of a screen, by this walk or one that builds on it, so that
    /// a route that spends, or draws by chance, what its screen shows meets the same state at every opening.
    void BeforeEachOpening(std::function<void()> setAgain) { stateSetAgain = std::move(setAgain); }
    /// Has another walk judge each screen before its taps spend anything, as it comes to it.
    void OnEachScreen(std::function<void(const ScreenRoute&)> visit) { visits.push_back(std::move(visit)); }
    /// Opens a screen afresh by its route, as each of its controls is judged; false where the route no
    /// longer leads there.
    bool Reopen(const ScreenRoute& route) { return Open(route); }
    /// Lets the freshly opened screen settle, and tells the keys of the nodes that changed by themselves
    /// meanwhile, which no comparison judges.
    std::set<std::string> SettleAndListRestless();
    /// Compares what the screen in front and every panel that shows under it read now, node by node, with
    /// themselves opened afresh by the route; each difference goes to `found`. False where the route no
    /// longer leads there, or spends on its way.
    bool CompareAfresh(const ScreenRoute& route, const std::string& control, const std::string& cause,
                       const std::set<std::string>& restless, std::vector<RedrawVerdict>& found);
    /// Compares the red dots and counts of the main view with themselves once the game started again from
    /// its save and the route opened the screen again; each difference goes to `found`.
    void CompareMainViewAfterRestart(const ScreenRoute& route, const std::string& control,
                                     const std::string& cause, std::vector<RedrawVerdict>& found);

    const std::vector<TapVerdict>& Taps() const { return taps; }
    const std::vector<ScreenRoute>& Screens() const { return walked; }
    /// The automatic modes that a tap started and that nothing in reach stopped, as the tap left them.
    const std::vector<TapVerdict>& Unstoppable() const { return unstoppable; }
    /// The red dots that a tap left switched on where the player cannot see them, each in `seen`, at the
    /// first tap that did.
    const std::vector<TapVerdict>& HiddenDots() const { return hiddenDots; }
    /// Where the bar above a panel showed other currencies once the route's opening had settled than as the
    /// panel came to the front, each at the first opening that did: a panel below wrote into it.
    const std::vector<RedrawVerdict>& BarsOverwritten() const { return barsOverwritten; }
    /// Where a panel that a tap changed the state under differed from itself opened again by its route: the
    /// panel tapped, or the one that the tap went back to.
    const std::vector<RedrawVerdict>& Rebuilds() const { return rebuilds; }
    /// How many panels were compared with themselves opened afresh.
    int Reopened() const { return reopened; }
    /// Where such a panel differed from itself opened by its route after the game started again from its
    /// save.
    const std::vector<RedrawVerdict>& Restarts() const { return restarts; }
    /// How many panels were compared with themselves opened after a restart.
    int RestartsCompared() const { return restartsCompared; }
    /// The panel classes that the walk opened to walk, those on which it tapped, those compared afresh after
    /// a tap, those compared afresh after any change (a tap, or one that another walk made under them), and
    /// those compared after a restart.
    const std::set<std::string>& PanelsOpened() const { return panelsOpened; }
    const std::set<std::string>& PanelsTapped() const { return panelsTapped; }
    const std::set<std::string>& PanelsReopened() const { return panelsReopened; }
    const std::set<std::string>& PanelsCompared() const { return panelsCompared; }
    const std::set<std::string>& PanelsRestarted() const { return panelsRestarted; }

    /// For the walks that build on this one: opens a screen of the walk afresh, and taps a control there as
    /// the walk did, false when it is out of reach.
    bool OpenAfresh(const ScreenRoute& route) { return Open(route); }
    bool TapAgain(const std::string& control);
    /// Starts the game again from its save, as a player who comes back.
    void ComeBack() { StartAgain(); }

private:
    void WalkScreen(const ScreenRoute& route);
    /// Scrolls each list of the screen in front that runs past its frame, a page at a time, and judges the
    /// controls that each page brings in reach.
    void WalkBelowTheFrames(const ScreenRoute& route);
    /// The controls of the list that its pages below the frame bring in reach and that read otherwise than
    /// those above, each with the route's step that scrolls to it.
    std::vector<std::pair<std::string, std::string>> RowsBelowTheFrame(const ScreenRoute& route,
                                                                       const std::string& list);
    /// Whether the panel in front, by its class and the controls that it offers, is one that the walk has
    /// not walked yet, and may walk.
    bool IsNewShape(const std::string& panel) const;
    void MarkShapeWalked(const std::string& panel);
    /// Whether the walk of that route judges the control, as the route's focus and labels and the fight's
    /// walk leave it.
    bool IsWalkedHere(const ScreenRoute& route, const std::string& control) const;
    /// Turns the wheel over a list, as a route's step `scroll KEY NOTCHES` says; false where it is gone.
    bool Scroll(const std::string& listAndNotches);
    /// Taps a side button of the main view, as a route's step `side button NAME` says; false where none
    /// shows.
    bool TapSideButton(const std::string& name);
    /// Taps the node, as a route's step `offered NODE` says; false where it does not show.
    bool TapIfShown(const std::string& node);
    void JudgeTap(const ScreenRoute& route, const std::string& control);
    /// After a tap that changed the state, the panel that stands in front, or the main tab's view with none.
    void JudgeRedraw(const ScreenRoute& route, const std::string& control, const UIManagedPanel* tapped,
                     bool isTab, const std::set<std::string>& restless);
    /// Opens the panel again by its route and compares what it shows, node by node, with what the tap left;
    /// and so every panel that shows under it.
    void JudgeRebuild(const ScreenRoute& route, const std::string& control, const std::string& panelPath,
                      const std::set<std::string>& restless);
    /// Starts the game again from its save, opens the panel by its route, puts the lists that an opening
    /// places back where the tap left them, and compares what it shows with what the tap left, leaving out
    /// what a fresh opening may show otherwise; and so the red dots and counts of the main view.
    void JudgeRestart(const ScreenRoute& route, const std::string& control, const std::string& panelPath,
                      const std::set<std::string>& restless,
                      const std::map<std::string, std::string>& afterTap,
                      const std::map<std::string, std::string>& mainViewAfterTap,
                      const std::map<std::string, Vector2>& listPlaces);
    /// Back to the main view with no tab and no panel, in the main scene, with no notice showing. Where a
    /// tap left something that the back key does not end, as a boss fight's fade, the game starts afresh.
    void Restore();
    void CloseEverything();
    static void CloseSideDrawers();
    /// Whether every control of the bare main view is in reach.
    bool IsCalm() const;
    BackVerdict PressBack(const std::string& screen);
    void StartAgain();
    bool Open(const ScreenRoute& route);
    /// Notes each currency of the bar above the panel in front that reads otherwise than as it came there.
    void JudgeBarsSince(const ScreenRoute& route, const FrontArrival& arrival);

    RefusalWorld& world;
    std::vector<std::function<void(const ScreenRoute&)>> visits;
    std::function<void()> stateSetAgain;
    std::vector<ScreenRoute> walked;
    std::vector<ScreenRoute> pending;
    bool isMainViewJudged = false;
    /// The controls of the bare main view.
    std::vector<std::string> ground;
    /// The panels that the walk walked, by their class and the kinds of control in reach on them.
    std::set<std::string> shapesSeen;
    std::map<std::string, int> shapesOfPanel;
    std::set<std::string> panelsLeftOut;
    std::set<std::string> controlsJudged;
    std::vector<TapVerdict> taps;
    std::vector<BackVerdict> backs;
    std::vector<RedrawVerdict> rebuilds;
    std::vector<TapVerdict> unstoppable;
    std::vector<TapVerdict> hiddenDots;
    std::set<std::string> hiddenDotsSeen;
    std::vector<RedrawVerdict> barsOverwritten;
    std::set<std::string> barsOverwrittenSeen;
    std::vector<RedrawVerdict> restarts;
    std::set<std::string> panelsOpened;
    std::set<std::string> panelsTapped;
    std::set<std::string> panelsReopened;
    std::set<std::string> panelsCompared;
    std::set<std::string> panelsRestarted;
    int reopened = 0;
    int restartsCompared = 0;
};

}  // namespace ember
