#include "tests/screens/dead_ends/StateChangeWalk.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <regex>

#include "backend/LocalBackend.h"
#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/NodeWidgets.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "screens/manufacture/UIItemViewManufacture.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/NameTexts.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

/// The items that a player holds by count, which a drop adds to: currencies, materials, consumables and
/// the like, where every piece of equipment is one of its own.
constexpr int FIRST_PIECE_TYPE = static_cast<int>(ItemType::WEAPON);
/// The most items and currencies that one screen's drop takes in, so that a long list costs no more than a
/// screenful.
constexpr size_t MOST_ITEMS = 40;
/// The least that a drop adds, as a run of stages brings: enough for one craft, use or buy of what the screen
/// offers, so that its count and cost move as well as the count held.
constexpr int64_t LEAST_DROPPED = 1000;
/// Past a timer's end or the day's turn, so that what waits for it has come.
constexpr TimeSpan PAST_THE_END = TimeSpan(0, 1, 0);
/// A timer longer than this is left to the day's turn.
constexpr TimeSpan LONGEST_TIMER = TimeSpan(7, 0, 0, 0);
/// The options that every screen reads: whether red dots show, and how counts are written.
constexpr OptionType TURNED_OPTIONS[] = {OptionType::TURN_ON_REDDOT_SYSTEM, OptionType::NUMBER_FORMAT};
/// The longest that a change may keep the input locked, as a fade that a new day brings.
constexpr double UNLOCK_PATIENCE_SECONDS = 10;
/// Longer than the game's day timer waits between its looks at the date.
constexpr double DAY_TURN_PATIENCE_SECONDS = 6;
/// Where the fight and its damage numbers lie, whose icons are no item that a screen shows.
constexpr std::string_view FIGHT_LAYER = "/gameLayer/";

/// The countable items by the sprite of their icon.
const std::multimap<std::string, int64_t>& ItemsByIcon() {
    static const std::multimap<std::string, int64_t> byIcon = [] {
        std::multimap<std::string, int64_t> items;
        for (const auto& [id, row] : TableManager::ItemInfoTable()) {
            if (static_cast<int>(row.Type) < FIRST_PIECE_TYPE && !row.ResName.empty()) {
                items.emplace(row.ResName, id);
            }
        }
        return items;
    }();
    return byIcon;
}

/// The countable items by their name in the run's language, as a list of materials writes them without an
/// icon.
std::multimap<std::string, int64_t> ItemsByName() {
    std::multimap<std::string, int64_t> items;
    for (const auto& [id, row] : TableManager::ItemInfoTable()) {
        if (static_cast<int>(row.Type) < FIRST_PIECE_TYPE) {
            items.emplace(CommonUI::GetItemName(id), id);
        }
    }
    return items;
}

bool IsCountable(int64_t itemId) {
    const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(itemId);
    return row && static_cast<int>(row->Type) < FIRST_PIECE_TYPE;
}

/// The countable materials of a recipe offered in view, which its button and its place in the list follow
/// although no icon of theirs shows.
std::vector<int64_t> MaterialsOffered(const Node& node) {
    std::vector<int64_t> materials;
    const auto* recipe = node.GetComponent<UIItemViewManufactureSlot>();
    if (!recipe) {
        return materials;
    }
    for (const ManufactureRules::Material& material :
         ManufactureRules::GetManufactureMaterials(recipe->ItemId)) {
        if (IsCountable(material.itemId)) {
            materials.push_back(material.itemId);
        }
    }
    return materials;
}

/// The items and currencies whose icons or names are in view, in front, under it and on the bars, and those
/// that a recipe in view takes, with what the player holds of each.
std::map<int64_t, int64_t> ItemsInView() {
    std::map<int64_t, int64_t> held;
    UserInfoManager& user = UserInfoManager::Instance();
    const auto holdOne = [&](int64_t itemId) {
        if (held.size() < MOST_ITEMS) {
            held.emplace(itemId, static_cast<int64_t>(user.Items().GetItemCount(itemId)));
        }
    };
    const auto hold = [&](const auto& range) {
        for (auto item = range.first; item != range.second; ++item) {
            holdOne(item->second);
        }
    };
    const std::multimap<std::string, int64_t> byName = ItemsByName();
    for (Node* root : Node::Roots()) {
        for (Node* node : VisibleSubtree(*root)) {
            if (node->Path().find(FIGHT_LAYER) != std::string::npos) {
                continue;
            }
            ForEachEnabled<Image>(*node, [&](const Image& image) {
                hold(ItemsByIcon().equal_range(image.GetSprite().Name()));
            });
            if (const std::string words = WordsOf(*node); !words.empty()) {
                hold(byName.equal_range(words));
            }
            std::ranges::for_each(MaterialsOffered(*node), holdOne);
        }
    }
    return held;
}

/// The units of a shown time, as "3d 4h" writes them, and their lengths.
constexpr std::string_view UNITS = "dhms";
constexpr int64_t TICKS_PER_UNIT[] = {TimeSpan::TICKS_PER_DAY, TimeSpan::TICKS_PER_HOUR,
                                      TimeSpan::TICKS_PER_MINUTE, TimeSpan::TICKS_PER_SECOND};

/// The span that a shown time reads, as "2h 5m", "3d" or "1:02:03"; none for a text that shows no time.
std::optional<TimeSpan> ShownSpan(const std::string& words) {
    static const std::regex clock(R"((\d+):(\d\d)(?::(\d\d))?)");
    static const std::regex unit(R"((\d+)\s*([dhms])\b)");
    std::smatch match;
    if (std::regex_search(words, match, clock)) {
        const bool hasHours = match[3].matched;
        const int first = std::stoi(match[1]);
        const int second = std::stoi(match[2]);
        return hasHours ? TimeSpan(first, second, std::stoi(match[3])) : TimeSpan(0, first, second);
    }
    TimeSpan span;
    bool isFound = false;
    for (auto found = std::sregex_iterator(words.begin(), words.end(), unit); found != std::sregex_iterator();
         ++found) {
        const int64_t count = std::stoi((*found)[1]);
        span += TimeSpan(TICKS_PER_UNIT[UNITS.find((*found)[2].str()[0])] * count);
        isFound = true;
    }
    return isFound ? std::optional(span) : std::nullopt;
}

/// The shortest time that the screen in front shows, within a week; none when it shows none.
std::optional<TimeSpan> ShortestShownTimer(const std::string& screenPath) {
    std::optional<TimeSpan> shortest;
    for (Node* root : Node::Roots()) {
        for (Node* node : VisibleSubtree(*root)) {
            if (!node->Path().starts_with(screenPath)) {
                continue;
            }
            const std::optional<TimeSpan> span = ShownSpan(WordsOf(*node));
            const bool isShorter =
                span && span->Ticks() > 0 && (!shortest || span->Ticks() < shortest->Ticks());
            if (isShorter && span->Ticks() <= LONGEST_TIMER.Ticks()) {
                shortest = span;
            }
        }
    }
    return shortest;
}

constexpr std::string_view MARKET_AS_ASKED =
    "the sale shows the market's figures as it asked for them when it opened: the cheapest on sale, and the "
    "average and last of the sales, which other sellers and buyers move as their listings come and run out "
    "on the backend's clock";

/// Parts of screens that show the world's other players as a search or a market's figures found them, which
/// the player renews on purpose, by their paths, with why: after the clock's changes a fresh opening asks a
/// world that moved on meanwhile, so what they show is left out of those comparisons.
const std::map<std::string_view, std::string_view> SNAPSHOTS_OF_THE_WORLD = {
    {"UICommerceSalePopup/Column/Row/_textMinPrice", MARKET_AS_ASKED},
    {"UICommerceSalePopup/Column/Row/_textAvgPrice", MARKET_AS_ASKED},
    {"UICommerceSalePopup/Column/Row/_textLastPrice", MARKET_AS_ASKED},
    {"UICovenantofBloodListPopup/_goSearchWrap/",
     "the covenant's search shows the players found when it opened or was refreshed, on the refresh button's "
     "wait, and the world's characters climb their stages by the clock"},
    {"UIShockTroopMemberListPopup/Stack/_reuseScrollView/scrollContent/ViewGuildMemberSlot/Row/Column/Row/"
     "_textStage",
     "the troop's members are listed as they were read when the list opened, and the world's characters "
     "among them climb their stages by the clock"},
    {"UIRankingInfoPopup/Box/RakingListView/",
     "the stage ranking lists the players as it fetched them when it opened or turned its page, and the "
     "world's "
     "characters climb their stages by the clock, passing one another"},
};

const std::string_view* SnapshotOfTheWorld(const RedrawVerdict& difference) {
    for (const auto& [part, why] : SNAPSHOTS_OF_THE_WORLD) {
        if (difference.node.find(part) != std::string::npos) {
            return &why;
        }
    }
    return nullptr;
}

/// The world's other players move on with the backend's clock, which no change of the player's touches: while
/// it lives, a screen and its fresh openings are answered at one world time, so that what they show of the
/// others is the same however far the game's clock ran between them.
class WorldClockHeld {
public:
    explicit WorldClockHeld(Driver& driver) : driver(driver) {
        if (backend::LocalBackend* backend = driver.Backend()) {
            backend->HoldClock();
        }
    }
    // A restart within the hold brings a backend of its own, so the one that runs on is asked for anew.
    ~WorldClockHeld() {
        if (backend::LocalBackend* backend = driver.Backend()) {
            backend->RunClock();
        }
    }
    WorldClockHeld(const WorldClockHeld&) = delete;
    WorldClockHeld& operator=(const WorldClockHeld&) = delete;

private:
    Driver& driver;
};

void TurnOptions() {
    for (const OptionType option : TURNED_OPTIONS) {
        OptionManager::SetOption(option, OptionManager::GetOption(option) == 0 ? 1.0F : 0.0F);
    }
}

}  // namespace

void StateChangeWalk::Walk() {
    // The main view is the same under every screen, so one screen of the walk that judges it will do.
    // The clock's changes come last, on every screen in turn, as a new day may bring what no route closes.
    for (const bool isClockPass : {false, true}) {
        isMainViewJudged = screens.IsMainViewJudged();
        for (const ScreenRoute& route : screens.Screens()) {
            // A change may lead where the route's taps no longer reach; the next screen starts the game
            // again.
            try {
                WalkScreen(route, isClockPass);
            } catch (const DriveError& error) {
                leftOut.push_back(fmt::format("{}: {}", route.name, error.what()));
            }
            isMainViewJudged = false;
        }
    }
}

void StateChangeWalk::WalkScreen(const ScreenRoute& route, bool isClockPass) {
    // From the opening that the first change is judged against; the clock's changes move the world on.
    std::optional<WorldClockHeld> worldClock;
    if (!isClockPass) {
        worldClock.emplace(world.GetDriver());
    }
    if (!screens.Reopen(route)) {
        leftOut.push_back(route.name + ": its route no longer leads there");
        return;
    }
    const std::set<std::string> restless = screens.SettleAndListRestless();
    const std::string front = FrontScreenPath();
    if (front.empty()) {
        leftOut.push_back(route.name + ": neither a panel nor a main tab's view is in front");
        return;
    }
    screensJudged += isClockPass ? 0 : 1;
    const std::map<int64_t, int64_t> held = ItemsInView();
    const bool isHeld = !held.empty();
    /// Each makes its change and tells whether it had one to make on this screen.
    using Change = std::pair<const char*, std::function<bool()>>;
    const std::vector<Change> stateChanges = {
        {"drop",
         [&] {
             Drop(held);
             return isHeld;
         }},
        {"spend",
         [&] {
             SpendElsewhere(held);
             return isHeld;
         }},
        {"option",
         [] {
             TurnOptions();
             return true;
         }},
        // What drops where nothing was held, and the options as they were.
        {"restore",
         [&] {
             Regain(held);
             TurnOptions();
             return true;
         }},
    };
    const std::vector<Change> clockChanges = {
        {"timer",
         [&] {
             const std::optional<TimeSpan> timer = ShortestShownTimer(front);
             if (timer) {
                 Jump(*timer + PAST_THE_END);
             }
             return timer.has_value();
         }},
        {"day",
         [&] {
             Jump(TimeSpan(TimeManager::RemainTimeUntilNextDay()) + PAST_THE_END);
             return true;
         }},
    };
    // Each change leaves the screen opened afresh, as the next one finds it.
    for (const auto& [change, make] : isClockPass ? clockChanges : stateChanges) {
        if (make() && !Judge(route, change, restless, isClockPass)) {
            return;
        }
    }
}

bool StateChangeWalk::Judge(const ScreenRoute& route, const std::string& change,
                            const std::set<std::string>& restless, bool isClockChange) {
    world.Settle();
    world.GetDriver().WaitUntil([] { return !Input::IsLocked(); }, UNLOCK_PATIENCE_SECONDS);
    std::vector<RedrawVerdict> found;
    if (!screens.CompareAfresh(route, change, change, restless, found)) {
        leftOut.push_back(fmt::format("{}: after the {}, the route no longer opens it on the same state",
                                      route.name, change));
        return false;
    }
    for (RedrawVerdict& difference : found) {
        const std::string_view* snapshot = isClockChange ? SnapshotOfTheWorld(difference) : nullptr;
        if (snapshot) {
            snapshotsLeftOut.insert(
                fmt::format("{} after the {}, as {}", difference.panel, change, *snapshot));
        } else {
            differences.push_back(std::move(difference));
        }
    }
    ++compared[change];
    if (isMainViewJudged) {
        screens.CompareMainViewAfterRestart(route, change, change, differences);
        return screens.Reopen(route);
    }
    return true;
}

void StateChangeWalk::Jump(TimeSpan span) {
    Driver& driver = world.GetDriver();
    driver.Jump(span);
    // The game sees a day's turn on its own timer, which runs by game time: waiting for it rather than for a
    // span keeps what the walk finds after the jump the same in every run.
    if (!driver.WaitUntil(TimeManager::HasSeenToday, DAY_TURN_PATIENCE_SECONDS)) {
        throw DriveError("the game never saw the day's turn");
    }
}

void StateChangeWalk::Drop(const std::map<int64_t, int64_t>& held) {
    for (const auto& [id, count] : held) {
        const int64_t dropped = std::max(count, LEAST_DROPPED) + 1;
        world.Run(fmt::format("give {} {}", id, dropped));
        UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{id, Decimal(dropped)});
    }
}

void StateChangeWalk::SpendElsewhere(const std::map<int64_t, int64_t>& held) {
    ItemRules& items = UserInfoManager::Instance().Items();
    for (const auto& [id, count] : held) {
        items.UseItem(id, items.GetItemCount(id), LogSourceType::none);
    }
}

void StateChangeWalk::Regain(const std::map<int64_t, int64_t>& held) {
    for (const auto& [id, count] : held) {
        if (count > 0) {
            world.Run(fmt::format("give {} {}", id, count));
        }
    }
}

std::string StateChangeWalk::Summary() const {
    std::string summary = fmt::format("{} screens changed under, compared afresh:", screensJudged);
    for (const auto& [change, count] : compared) {
        summary += fmt::format(" {} after the {},", count, change);
    }
    summary += fmt::format(" {} differences", differences.size());
    for (const std::string& left : snapshotsLeftOut) {
        summary += "\nleft out: " + left;
    }
    for (const std::string& left : leftOut) {
        summary += "\nleft out: " + left;
    }
    return summary;
}

}  // namespace ember
