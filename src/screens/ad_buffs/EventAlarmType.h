#pragma once

namespace ember {

/// The boons whose time runs out, as the buff list and the alarm row of the fighting screen show them; an
/// alarm icon shows the boon of its own number.
enum class EventAlarmType {
    AD_PASS = 0,
    MONTHLY_PASS = 1,
    VIP_BUFF = 2,
    POTION_GOLD_BUFF = 3,
    POTION_EXP_BUFF = 4,
    POTION_ITEM_BUFF = 5,
    AD_GOLD_BUFF = 6,
    AD_EXP_BUFF = 7,
    NEWBIE_EXP_BUFF = 8,
    NEWBIE_GOLD_BUFF = 9,
    HOT_TIME = 10,
    NEW_SERVER_EXP_BUFF = 11,
    NEW_SERVER_GOLD_BUFF = 12,
};

inline constexpr int EVENT_ALARM_TYPE_COUNT = 13;

}  // namespace ember
