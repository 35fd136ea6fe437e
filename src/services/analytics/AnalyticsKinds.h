#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The analytics events; each is sent under its name as written.
NAMED_ENUM(FirebaseLogKey,
    none,
    user_inflow,
    ad_impression,
    mission_clear,
    play_start,
    play_end,
    in_app_purchase_redgem,
    currency_earn,
    currency_spend,
    doll_summon,
    accessory_summon,
    skill_summon,
    item_earn,
    item_spend,
    item_enhance,
    timedeal_purchase,
    level_up,
    keep_alive,
    beast_demon_summon,
    beastDemonPackage_purchase,
    fishingEventProduct_purchase,
    event_action,
    d0_flow_check,
);

/// The placements of rewarded ads.
NAMED_ENUM(LogAdType,
    none, buff, mission, guildDonation, soulTower, egoDungeon, timeDeal, speedMode, eventDungeon,
    demontown_mine, bird, arenaTicket, fishingEvent, finalTower,
);

/// The ad networks; the first is the mediation that the game uses.
NAMED_ENUM(LogAdPlatform, applovin_max, admob, unity_ads);

NAMED_ENUM(LogMissionType, none, guide, daily, weekly, feat, level, mimic, fieldboss, montlyevent);

NAMED_ENUM(LogPlayEndType, Defeat, Win, InstantWin);

NAMED_ENUM(LogSummonCostKey, ticket, bluejam, none);

NAMED_ENUM(LogEquipType, equip, accessory);

NAMED_ENUM(LogEnhanceType, normal, scroll, blessed_scroll);

/// The steps of the funnel that follows a new player, by index; the name is the tag.
NAMED_ENUM(LogUserInflowType,
    localized_load = 0,
    app_start = 1,
    start_load_table = 3,
    start_load_vantel_and_staticdata,
    start_check_staticdata,
    start_caching_table,
    start_confirm_terms_of_use,
    start_wait_for_login,
    start_user_login,
    start_check_user_login_info,
    start_make_user_login_info,
    start_check_cheater,
    start_check_server_time,
    start_load_user_data,
    start_make_nickname,
    start_load_scene,
    end_load_scene,
    start_battle,
    fade_out_end,
    kill_monster_first,
    mission1_dimmed,
    complete_mission,
);

/// The user properties, each sent under its name before every event.
NAMED_ENUM(FirebaseUserPropertyKey,
    none,
    user_info_0,
    user_status_0,
    user_status_1,
    user_status_2,
    user_status_3,
    user_status_4,
    currency_0,
    currency_1,
    currency_2,
    user_status_5,
    currency_3,
    user_status_6,
    user_status_7,
    user_status_8,
    user_status_9,
    user_status_10,
    user_status_11,
    user_status_12,
    user_status_13,
    user_status_14,
);

}  // namespace ember
