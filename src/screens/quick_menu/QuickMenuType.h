#pragma once

namespace ember {

/// The entries of the quick menu, in the order of its grid.
enum class QuickMenuType {
    ARTICLE = 0,
    MAIL = 1,
    MISSION_PANEL = 2,
    EVENT = 3,
    ATTENDANCE = 4,
    SIEGE_INFO = 5,
    RANKING = 6,
    THANKS_GIVING_EVENT = 7,
    Guild = 8,
    ShockTroop = 9,
    CovenantofBlood = 10,
    BattleField = 11,
    Arena = 12,
    SOUL = 13,
    CARRIAGE = 14,
    ORB = 15,
    COMMERCE = 16,
    HIDDEN_TEMPLE = 17,
    ALCHEMY = 18,
    BLACK_MARKET = 19,
    RELIC = 20,
    COOKING = 21,
    EXCHANGE = 22,
    FRIEND_INVITE = 23,
    PRESET = 24,
    DEMONTOWN = 25,
    OPTION = 26,
    DISCORD = 27,
    SLEEP_MODE = 28,
    CAFE = 29,
    CHEAT = 30,
};

inline constexpr int QUICK_MENU_TYPE_COUNT = 31;

}  // namespace ember
