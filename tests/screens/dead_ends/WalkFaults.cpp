#include "tests/screens/dead_ends/WalkFaults.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/screens/dead_ends/CountControlWalk.h"
#include "tests/screens/dead_ends/GestureWalk.h"

namespace ember {
namespace {

/// Faults that the walks find and that are yet to be mended, by a piece of the node's path, with what they
/// are. The list may only shrink: a fault mended leaves it, and none joins it.
const std::map<std::string, std::string> KNOWN_FAULTS = {};

/// A fault that the walks newly found when they came to scroll lists and walk each shape of a panel: the walk
/// that finds it, and a piece of its line. Kept apart from the lists of known faults, which may not grow,
/// until it is mended or its screen is judged otherwise.
struct NewlyFoundFault {
    const char* walk;
    const char* line;
};

const std::vector<NewlyFoundFault> NEWLY_FOUND_FAULTS = {
    // Found once the change walk compared these screens after every change; to be sorted and mended.
    {"journey_skill_stones",
     "On UISkillStoneCollectionPanel, after the drop under it, "
     "MainScene/UICanvas/overPanelLayer/UITopBar/RootObj/CounterGap#0 of bars above"},
    {"journey_skill_stones",
     "On UISkillStoneCollectionPanel, after the spend under it, "
     "MainScene/UICanvas/overPanelLayer/UITopBar/RootObj/CounterGap#0 of bars above"},
    {"late_fishing_event",
     "On fishing event, the answer to a tap on "
     "MainScene/UICanvas/panelLayer/UIFishingEventPanel/windowArea/windowBody/TabRow/passTab#0 "
     "(/fishing-event/1/fishing-pass/), refused: nothing said that it was refused; the screen changed: "
     "MainScene/UICanvas/panelLayer/UIFishingEventPanel/windowArea/windowBody/Stack/fishPage#0 gone"},
    {"late_fishing_event",
     "On fishing event, the answer to a tap on "
     "MainScene/UICanvas/panelLayer/UIFishingEventPanel/windowArea/windowBody/TabRow/missionTab#0 "
     "(/fishing-event/1/quest/), refused: nothing said that it was refused; the screen changed: "
     "MainScene/UICanvas/panelLayer/UIFishingEventPanel/windowArea/windowBody/Stack/fishPage#0 gone"},
    {"late_fishing_event",
     "On fishing event, the answer to a tap on "
     "MainScene/UICanvas/panelLayer/UIFishingEventPanel/windowArea/windowBody/Stack/fishPage/Row/"
     "challengeButton#0 (/fishing-event/1/fishing/), refused: nothing said that it was refused"},
    {"late_fishing_event",
     "On fishing event, the answer to a tap on "
     "MainScene/UICanvas/panelLayer/UIFishingEventPanel/windowArea/windowBody/ButtonRow/rankingBtn#0 "
     "(/fishing-event/1/rank/character/?start=0&stop=-1), refused: nothing said that it was refused; the "
     "screen changed: MainScene/UICanvas/popupLayer/PopupBgObj#0 new \"\"  050307B8"},
    {"late_hot_time",
     "On hot time, a tap on "
     "MainScene/UICanvas/popupLayer/UIHotTimePopup/Stack/Row/Stack/_viewProfileSlot/_buttonProfile#0 shows "
     "nothing"},
    // A day's reward that is not yet reached, or whose day is still to come, takes a tap in silence.
    {"late_spending_event",
     "On spending event, a tap on "
     "MainScene/UICanvas/popupLayer/UIConsumeEventPopup/_body/_scrollView/scrollContent/"
     "UIConsumeEventProductSlot/"
     "Stack/rewardBtn#"},
    // A mission's reward not yet reached takes a tap in silence.
    {"late_ranking_events",
     "On UIRankingEventContentPopup, a tap on "
     "MainScene/UICanvas/popupLayer/UIRankingEventContentPopup/Stack/_goWrap/_goContentWraps/"
     "_missionSlotsScrollView/scrollContent/UIRankingEventMissionSlot/_goWrap/_goReceiveButton/button#"},
    {"late_ranking_events",
     "On ranking events, the answer to a tap on "
     "MainScene/UICanvas/popupLayer/UIRankingEventPopup/Stack/_rankingEventReuseScrollView/scrollContent/"
     "UIRankingEventSlot/Stack/Row/_buttonEnter#0 "
     "(/ranking-event/1/rank/mission?eventId=0&start=0&stop=100), "
     "refused: nothing said that it was refused"},
    // A quest's claim not yet reached takes a tap in silence.
    {"rider_beast_demon_event",
     "On beast demon event, a tap on "
     "MainScene/UICanvas/popupLayer/UIBeastDemonEventPopup/_body/Stack/_questPage/_reuseScrollView/"
     "scrollContent/ViewBeastDemonEventQuestSlot/Row/Stack/claim/button#"},
    {"rider_beast_demon_event",
     "On beast demon event, the answer to a tap on "
     "MainScene/UICanvas/popupLayer/UIBeastDemonEventPopup/_body/TabRow/_passTab#0 "
     "(/beast-demon-event/1/summon-pass), refused: nothing said that it was refused"},
    {"rider_beast_demon_event",
     "On beast demon event, the answer to a tap on "
     "MainScene/UICanvas/popupLayer/UIBeastDemonEventPopup/_body/TabRow/_packageTab#0 "
     "(/beast-demon-event/1/product), refused: nothing said that it was refused"},
    // The event's state, read again as a screen above the popup closes, changes the screen when refused.
    {"rider_beast_demon_event", "(/beast-demon-event/1/event-status), refused: the screen changed: "},
    {"late_summon_event_dungeon",
     "On summon event dungeon, a tap on "
     "MainScene/UICanvas/popupLayer/UISummonEventPanel/Stack/_goWrap/SummonEventContentDungeon/Row/"
     "_buttonHelp#0 shows nothing"},
    // A refused ranking opens its popup all the same.
    {"late_summon_event_dungeon",
     "On summon event dungeon, the answer to a tap on "
     "MainScene/UICanvas/popupLayer/UISummonEventPanel/Stack/_goWrap/SummonEventContentDungeon/Row/"
     "_buttonRanking#0 (/summon-event/1/dungeon-rank?eventId=1&start=0&stop=99), refused: the screen "
     "changed: MainScene/UICanvas/popupLayer/UIEventDungeonRankingListPopup#0 new"},
};

/// The newly found faults that the walk met.
std::set<const NewlyFoundFault*> newlyFoundMet;

/// The walk that runs, by the name of its case.
std::string CurrentWalk() {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    return test.substr(test.rfind('/') + 1);
}

bool IsKnown(const std::string& node) {
    return std::ranges::any_of(
        KNOWN_FAULTS, [&](const auto& known) { return node.find(known.first) != std::string::npos; });
}

}  // namespace

void ExpectGesturesDone(const GestureWalk& walk, bool (*isMeantStill)(const std::string& control)) {
    for (const ListVerdict& list : walk.Lists()) {
        std::cout << fmt::format("{} | {} | {} swipes | {}\n", list.screen, list.list, list.swipes,
                                 list.fault.empty() ? "at its end" : list.fault);
        if (!list.fault.empty() && !IsKnown(list.list)) {
            FailUnlessNewlyFound(fmt::format("On {}, the list {}: {}", list.screen, list.list, list.fault));
        }
    }
    for (const GestureVerdict& gesture : walk.Gestures()) {
        std::cout << fmt::format("{} | {} of {} | {}\n", gesture.screen, gesture.gesture, gesture.control,
                                 gesture.seen.empty() ? "NOTHING" : gesture.seen);
        if (gesture.seen.empty() && !IsKnown(gesture.control) && !isMeantStill(gesture.control)) {
            FailUnlessNewlyFound(fmt::format("On {}, a {} of {} shows nothing", gesture.screen,
                                             gesture.gesture, gesture.control));
        }
    }
    std::cout << walk.Summary() << "\n";
}

void ExpectCountsBounded(const CountControlWalk& walk) {
    for (const CountVerdict& count : walk.Verdicts()) {
        std::cout << fmt::format("{} | {} past its {} | {}\n", count.screen, count.control, count.end,
                                 count.fault.empty() ? "stays" : count.fault);
        if (!count.fault.empty() && !IsKnown(count.control)) {
            FailUnlessNewlyFound(fmt::format("On {}, {} {}", count.screen, count.control, count.fault));
        }
    }
    std::cout << walk.Summary() << "\n";
}

void FailUnlessNewlyFound(const std::string& line) {
    const std::string walk = CurrentWalk();
    bool isNewlyFound = false;
    for (const NewlyFoundFault& fault : NEWLY_FOUND_FAULTS) {
        if (fault.walk == walk && line.find(fault.line) != std::string::npos) {
            newlyFoundMet.insert(&fault);
            isNewlyFound = true;
        }
    }
    if (!isNewlyFound) {
        ADD_FAILURE() << line;
        return;
    }
    std::cout << "newly found: " << line << "\n";
}

void ExpectNewlyFoundStillFound() {
    const std::string walk = CurrentWalk();
    for (const NewlyFoundFault& fault : NEWLY_FOUND_FAULTS) {
        if (fault.walk == walk && !newlyFoundMet.contains(&fault)) {
            ADD_FAILURE() << "The walk no longer finds \"" << fault.line
                          << "\": take it off the newly found faults";
        }
    }
    newlyFoundMet.clear();
}

}  // namespace ember
