/*
 * Holds the title's text id for each kind of red dot that has one, and answers from that single
 * table both which kinds are listed and what title a kind bears. Since both answers read the same
 * rows, every kind that `Listed` returns also has a title in `TitleOf`.
 */
#include "screens/red_dot_options/ReddotOptionTitles.h"

#include <algorithm>
#include <utility>

namespace ember::ReddotOptionTitles {
namespace {

using enum ReddotType;

// The order of the rows does not matter, since one reader sorts and the other searches. A kind
// must stand here only once: a second row would list it twice, while its title would still come
// from the first.
constexpr std::pair<ReddotType, int> TITLES[] = {
    {CAN_USE_STAT_POINT, 9783},
    {CAN_STAT_UPGRADE, 10218},
    {CAN_RESET_ABILITY, 9923},
    {CAN_ACQUIRE_BOSS_DOLL, 9527},
    {CAN_LEVEL_UP_BOSS_DOLL, 9876},
    {CAN_ADD_COLLECTION, 10430},
    {SELLED_ITEM, 10794},
    {CAN_ACQUIRE_MYSTERIC_POWER, 10299},
    {CAN_ACQUIRE_USER_PASSIVE, 10416},
    {CAN_ATTENDANCE, 10769},
    {CAN_GET_SIEGE_REWARD, 10258},
    {CAN_ACQUIRE_DAY_MISSION_REWARD, 10432},
    {CAN_ACQUIRE_ACHIEVEMENT_REWARD, 10620},
    {CAN_RECEIVE_MAIL, 9500},
    {GET_NEW_RUNE, 10009},
    {CAN_COMPOSE_DOLL_ALL, 9987},
    {DOLL_COLLECTION, 10300},
    {STORE_VIEW_GACHA_DOLL_SLOT, 9670},
    {STORE_VIEW_GACHA_RUNE_SLOT, 9501},
    {STORE_VIEW_GACHA_SKILL_SLOT, 9990},
    {RUNE_COLLECTION, 10065},
    {REMAIN_BOSS_DOLL_STAT_POINT, 10110},
    {USER_EVENT_LEVEL, 10840},
    {USER_EVENT_KILL_MIMIC, 10193},
    {USER_EVENT_KILL_FIELD_BOSS, 10768},
    {CAN_UPGRADE_SKILL, 9627},
    {CAN_AROUSE_SKILL, 9950},
    {CAN_ACQUIRE_LEVEL_MISSION_REWARD, 10372},
    {STORE_VIEW_FREE_STORE_ITEM, 9461},
    {CAN_MANUFACTURE_ITEM, 10373},
    {CAN_LEVELUP_TRAIT, 10078},
    {CAN_START_RAID_1, 9820},
    {CAN_START_RAID_2, 9766},
    {CAN_START_RAID_3, 9661},
    {CAN_START_RAID_4, 9587},
    {CAN_START_RAID_5, 9512},
    {CAN_START_RAID_6, 10684},
    {SKILL_STONE_BTN, 9920},
    {SKILL_STONE_STORE, 10619},
    {SKILL_STONE_COLLECTION, 9736},
    {CAN_RESET_BLACK_MARKET_FOR_FREE, 9432},
    {AIDE_BTN, 9951},
    {CAN_LEVEL_UP_AIDE, 10350},
    {CAN_LEVEL_UP_SPECIAL_EQUIPMENT, 10660},
    {CAN_BUY_FREE_MONSTER_RELATIONSHIP_STORE_ITEM, 9520},
    {CAN_GACHA_SOUL_STONE, 10106},
    {CAN_UPDATE_SHOWCASE_EQUIPMENT, 10731},
    {CAN_GACHA_FOOD, 9638},
};

}  // namespace

std::vector<ReddotType> Listed() {
    std::vector<ReddotType> kinds;
    for (const auto& [type, title] : TITLES) {
        kinds.push_back(type);
    }
    // Sorted by the enum's values, so moving rows in the table does not change the order that
    // callers see.
    std::ranges::sort(kinds);
    return kinds;
}

std::optional<TextId> TitleOf(ReddotType type) {
    // Compares only the first member of each pair. `CAN_RECEIVE_MAIL` gives 9500, and a kind
    // without a row reaches the end and gives no title.
    const auto* found = std::ranges::find(TITLES, type, &std::pair<ReddotType, int>::first);
    if (found == std::end(TITLES)) {
        return std::nullopt;
    }
    return TextId{found->second};
}

}  // namespace ember::ReddotOptionTitles
