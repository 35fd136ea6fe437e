#pragma once

#include <string>
#include <vector>

#include "tests/screens/dead_ends/ScreenWalk.h"

namespace ember {

/// What became of a request whose answer was held back.
struct AnswerVerdict {
    std::string screen;
    std::string control;
    /// The paths of the requests held.
    std::string requests;
    /// How the screen was left before a late answer, or "refused".
    std::string how;
    /// What the answer opened or changed where it should not have; empty when nothing.
    std::string fault;
};

/// Goes again over the taps of a screen walk that sent a request, holding each request back at the
/// transport: first, on the screen, it is refused, and a notice must say so while the screen stays as it was
/// before the tap; then, once its screen is left by the back key and opened again (for another subject, where
/// a list's row opens it), or, once, left for another screen, the answer comes late, and nothing may open,
/// nor change the screen in front or the bars above it otherwise than it shows afresh.
class LateAnswerWalk {
public:
    LateAnswerWalk(RefusalWorld& world, ScreenWalk& walk) : world(world), walk(walk) {}

    void Walk();

    const std::vector<AnswerVerdict>& Verdicts() const { return verdicts; }
    int HeldCount() const { return held; }
    int ScreensLeft() const { return screensLeft; }
    /// The taps that sent a request in the walk but could not be made again, or sent none the second time.
    const std::vector<std::string>& Unreached() const { return unreached; }
    /// The taps whose screen kept the player until the answer came, so that it could not be left.
    const std::vector<std::string>& Stayed() const { return stayed; }
    /// The taps whose screen, once left, opens again only after the answer held, as it asks the server too.
    const std::vector<std::string>& WaitedToOpen() const { return waitedToOpen; }
    /// The taps on the fight's display, which stays in view beside every screen and is never left.
    const std::vector<std::string>& LeftOut() const { return leftOut; }

private:
    enum class Leaving {
        /// By the back key, and then opened again by its route, or for the subject of the row beside.
        AGAIN,
        /// On to another screen.
        ON
    };

    bool OpenAfresh(const ScreenRoute& route);
    void JudgeLate(const ScreenRoute& route, const std::string& control, Leaving leaving);
    void JudgeRefusal(const ScreenRoute& route, const std::string& control);
    /// Lets the requests that the game sends on its own beside a tap go on while the gate holds, so that the
    /// tap's own request comes to be held.
    void PassOwnRequests();
    /// Opens the screen, and taps the control with the gate holding what the tap sends; empty when nothing
    /// was held.
    std::string TapHeld(const ScreenRoute& route, const std::string& control);
    void Leave(const ScreenRoute& route, Leaving leaving);
    /// Opens the screen left again while its answer is held; false where its opening waits for that answer.
    bool ReopenWhileHeld(const ScreenRoute& route);
    /// What the answer changed on the screen in front, opened again or gone on to, or the bars above it, that
    /// the screen opened afresh by the route does not show; empty when nothing. The power strip may show a
    /// change of the power that the answer made.
    std::string ChangeInFront(const ScreenRoute& route, const ScreenLook& left, const ScreenLook& answered,
                              const ScreenLook& restless, bool isPowerChanged);
    /// Opens afresh what the tap left in front once its popup closed: the route but its last step, and fewer
    /// steps where one was a confirmation that had closed on its own tap before the popup came, or a screen
    /// that closed with the popup, as an item's once the popup spent the last of it. Where the last step
    /// opened the popup below with it, the route is opened whole and its front closed by the back key, as the
    /// player closes it.
    bool OpenTheScreenBelow(const ScreenRoute& route, const ScreenLook& leftByTheTap);
    /// A second look a settle after the first, without what changed by itself in between.
    ScreenLook SteadyLook(ScreenLook& restless);

    RefusalWorld& world;
    ScreenWalk& walk;
    std::vector<AnswerVerdict> verdicts;
    std::vector<std::string> unreached;
    std::vector<std::string> stayed;
    std::vector<std::string> leftOut;
    std::vector<std::string> waitedToOpen;
    int held = 0;
    int screensLeft = 0;
};

}  // namespace ember
