/*
 * Keeps the record of which screen walk reaches which panel class, and judges a walk against it.
 * Three constant tables, keyed by class name, hold the walk that owns a panel, the reason no walk
 * reaches it, or what the walks still lack for it. GamePanelClasses draws the panel classes from
 * the registered components instead, so that a caller can hold the tables against what the program
 * contains. JudgeReach takes one walk's name with the classes it met and sorts each disagreement
 * with the tables into a verdict. Nothing here prints, fails a test or changes a table.
 */
#include "tests/screens/dead_ends/WalkReach.h"

#include <fmt/format.h>

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/RegisteredComponents.h"
#include "engine/scene/Templates.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {
namespace {

// The reasons are compile-time constants, so they are ready before the tables below are built at
// start-up, and several rows can share one wording. Each row copies its reason into a std::string
// of its own. Four rows use this one.
constexpr const char* DEVELOPERS_GALLERY =
    "a gallery of the drive tool, where developers look at pieces side by side; the game never opens it";
// Seven rows share this reason, and it holds for a class only while the title scene alone opens
// it. Should the main scene come to show one of them, say UIMaintenancePopup, a walk that meets it
// gets it back in namedOut.
constexpr const char* TITLE_SCENE =
    "shown by the title scene as the game starts or fails to, before the main scene where the walks begin";

// The row with this reason is keyed UIFiendInvitePanel, one letter short of the
// UIFriendInvitePanel that PANEL_WALKS gives to new_menu. Keys are compared whole, so the two stay
// apart. Adding that letter to the key here would put one class in both tables, and JudgeReach
// would then report it in namedOut whenever a walk met it.
constexpr const char* NEVER_OPENED =
    "nothing in the game opens it: the friends' invitation opens as UIFriendInvitePanel, which the walks "
    "walk";

// This concerns UICommercePasswordConfirmPopup alone; the popups that set and ask for a password
// are walked by late_trading_post. The reason rests on what the server sends, so a change there
// can outdate it without any change to the screens.
constexpr const char* PASSWORD_NEVER_SENT =
    "it shows an own private sale's password as the server sends it, and the server keeps only its hash, "
    "so it sends none";

// Kept apart from the general reason below because it depends on a request that the game does not
// make yet. Once it does, UIFishingEventJackpotRewardPopup can open, and its row belongs under a
// walk instead.
constexpr const char* NO_JACKPOT_RESULT_SHOWN =
    "the roulette of a day's jackpot result, which nothing in the game asks the server for yet, so nothing "
    "opens it";
// Seven rows share this reason, and a single new button or event can make it untrue for one of
// them. One of its keys, UIBattleFieldRankingListPopup2, differs only by its last character from a
// class that late_battle_field_rankings walks, so the digit must stay.
constexpr const char* NOTHING_OPENS_IT = "no screen, button or event of the game opens it";
// This reason rests on the game's table data and not on code: a recipe row that takes a carriage
// would be enough to make UISelectCarriageInventoryPopup reachable.
constexpr const char* NO_RECIPE_TAKES_A_CARRIAGE =
    "an alchemy recipe's material of any carriage of a grade opens it, and no recipe of the game's tables "
    "takes a carriage";
// The report button exists but stays hidden, so this holds only until something shows it. The
// sheet that carries it can be walked all the same; only UIReportPopup is out of reach.
constexpr const char* NO_REPORT_OFFERED =
    "another player's sheet keeps its report button hidden, and nothing else opens the report";

/// The walk that walks each panel class. A walk fails when it no longer walks a class named under it; a
/// class that it walks and that no line names is printed as a line to add.
const std::map<std::string, std::string> PANEL_WALKS = {
    {"UIAbilityInfoPopup", "new_character"},
    {"UIAbilityOptionPopup", "new_character"},
    {"UIAccessoryLimitBreakPopup", "late_earring_at_its_limit"},
    {"UIAccountDeleteConfirmPopup", "late_account"},
    {"UIAccountLogOutPopup", "late_account"},
    {"UIAccountSettingPopup", "new_menu_options"},
    {"UIAdBuffEffectPopup", "late_vip"},
    {"UIAdRemoveDiscountPopup", "late_ad_removal_discount"},
    {"UIAddSocketPopup", "late_socket_chisel"},
    {"UIAdventurePanel", "new_main"},
    {"UIAidePanel", "journey_character_growths"},
    {"UIAlchemyDetailPopup", "late_menu_alchemy"},
    {"UIAlchemyPanel", "late_menu_alchemy"},
    {"UIArenaPanel", "journey_arena"},
    {"UIArenaRecordListPopup", "journey_arena"},
    {"UIArenaResultPopup", "journey_arena_result"},
    {"UIArenaRewardInfoPopup", "journey_arena"},
    {"UIArticlePopup", "new_main"},
    {"UIArtifactInfoPopup", "late_artifacts"},
    {"UIArtifactListPopup", "late_artifacts"},
    {"UIAttendancePopup", "new_menu_mail"},
    {"UIAutoMiningPopup", "journey_auto_mining"},
    {"UIAutoCraftingConfirmPopup", "late_piece_crafting"},
    {"UIAutoPlayConfirmPopup", "journey_old_dungeons"},
    {"UIAutoUpgradePopup", "new_items"},
    {"UIAwakeningReplacePopup", "journey_awakening_slot"},
    {"UIBagExpansionPopup", "journey_orbs"},
    {"UIBattleFieldFlagInfoPopup", "late_battle_field_flag"},
    {"UIBattleFieldMonsterDetailPanel", "new_main"},
    {"UIBattleFieldPanel", "new_main"},
    {"UIBattleFieldRankingListPopup", "late_battle_field_rankings"},
    {"UIBattleFieldRecordListPopup", "new_main"},
    {"UIBattleFieldResultPopup", "late_battle_field_result"},
    {"UIBattleFieldRewardInfoPopup", "new_main"},
    {"UIBattlePassShopPopup", "new_main"},
    {"UIBeastDemonAwakeningChancePopup", "journey_beast_demon_popups"},
    {"UIBeastDemonAwakeningPanel", "rider_carriage"},
    {"UIBeastDemonCollectionPanel", "rider_carriage"},
    {"UIBeastDemonCombineAllPopup", "journey_beast_demon_popups"},
    {"UIBeastDemonCombineTreeLIstPopup", "rider_carriage"},
    {"UIBeastDemonEventPopup", "rider_beast_demon_event"},
    {"UIBeastDemonInfoPopup", "rider_carriage"},
    {"UIBeastDemonInfoPromotePopup", "rider_carriage"},
    {"UIBeastDemonLevelInfoPopup", "rider_carriage"},
    {"UIBeastDemonPieceInfoPopup", "journey_beast_demon_popups"},
    {"UIBeastDemonPromotePanel", "rider_carriage"},
    {"UIBeastDemonSummonChancePopup", "rider_carriage"},
    {"UIBeastDemonSummonPanel", "rider_carriage"},
    {"UIBeastDemonSummonPopup", "rider_carriage"},
    {"UIBlackMarketConfirmPopup", "late_black_market"},
    {"UIBlessedEquipmentUpgradePopup", "late_blessed_upgrade_scroll"},
    {"UIBlackMarketPanel", "late_black_market"},
    {"UIBossDollInfoPanel", "journey_boss_doll"},
    {"UIBossDollSlotUpgradePopup", "journey_boss_doll_slots"},
    {"UIBossRaidAutoClearAllPopup", "journey_boss_raid_clears"},
    {"UIBossRaidPanel", "journey_boss_raids"},
    {"UIBossRaidResultPopup", "journey_boss_raid_result"},
    {"UIBossRaidStorePopup", "journey_boss_raids"},
    {"UIBuffEffectInfoPopup", "new_main"},
    {"UIBulkAccessoryLimitBreakResultPopup", "late_earring_limit_broken"},
    {"UIBulkEnchantPopup", "late_piece_crafting"},
    {"UIBulkBeastDemonResultPopup", "late_beast_demon_crafting"},
    {"UIBulkBossDollSlotUpgradeResultPopup", "late_boss_doll_slot_upgraded"},
    {"UIBulkGolemEvolutionlResultPopup", "late_golem_promoted"},
    {"UIBulkGridResultPopup", "late_own_vip"},
    {"UIBulkOrbUpgradeResultPopup", "late_orb_enchanted"},
    {"UIBulkStageMoveResultPopup", "journey_ego_dungeon_clear"},
    {"UIBulkUpgradeResultPopup", "late_vip"},
    {"UIBulkUpgradeRunePopup", "late_rune_bulk_upgrade"},
    {"UIBulkUpgradeRuneSelectionPopup", "late_rune_bulk_selection"},
    {"UICarriageInfoPopup", "rider_carriage"},
    {"UICarriagePanel", "rider_carriage"},
    {"UIChallengeBossInfoPopup", "journey_map_bosses"},
    {"UIChangeAppearancePopup", "new_character"},
    {"UIChangeBossDollAppearancePopup", "journey_boss_doll_slots"},
    {"UIChangeGuildNoticePopup", "new_founded_guild"},
    {"UIChangeNicknamePopup", "new_menu_options"},
    {"UIChangePresetNamePopup", "late_menu_alchemy"},
    {"UIChangeShockTroopNoticePopup", "new_founded_troop"},
    {"UIChangeTopBarResPopup", "new_main"},
    {"UICharacterAwakePanel", "journey_awakening"},
    {"UICharacterInfoPopup", "new_main"},
    {"UIChatBlockAddPopup", "late_account"},
    {"UIChatDetailPanel", "late_main"},
    {"UICollectionEquipmentInfoPopup", "late_collection_piece"},
    {"UICollectionPanel", "new_items"},
    {"UICommerceFilterPopup", "late_trading_post"},
    {"UICommerceInputPasswordPopup", "late_trading_post"},
    {"UICommerceInventoryPopup", "late_trading_post"},
    {"UICommercePanel", "late_trading_post"},
    {"UICommercePurchasePopup", "late_trading_post"},
    {"UICommerceSalePopup", "late_trading_post"},
    {"UICommerceSecretTradeConfirmPopup", "late_private_purchases_spent"},
    {"UICommerceSetPasswordPopup", "late_trading_post"},
    {"UICommonInfoPopup", "new_main"},
    {"UICommonInputPopup", "new_character"},
    {"UIConfirmPopup", "new_main"},
    {"UIConsumeEventPopup", "late_spending_event"},
    {"UIContentShopPopup", "new_built_town"},
    {"UIContentsOpenPopup", "journey_boss_raid_news"},
    {"UICookAllPopup", "late_menu_alchemy"},
    {"UICostConfirmOkPopup", "late_fishing_pass"},
    {"UICostConfirmPopup", "new_main"},
    {"UICovenantofBloodListPopup", "late_menu"},
    {"UICovenantofBloodPanel", "late_menu"},
    {"UICovenantofBloodRecordListPopup", "late_menu"},
    {"UICovenantofBloodRewardPopup", "late_menu"},
    {"UICovenantofBloodUserDetailPopup", "late_menu"},
    {"UICraftAllPopup", "new_items"},
    {"UICraftingEquipmentOptionPopup", "late_piece_crafting"},
    {"UICraftingEquipmentPopup", "late_piece_crafting"},
    {"UICraftingItemExchangePopup", "late_exchange"},
    {"UICraftingOrbPopup", "journey_orbs"},
    {"UICraftingRetryConfirmPopup", "late_crafting_retry"},
    {"UICreateGuildPopup", "new_founded_guild"},
    {"UICreateShockTroopPopup", "late_menu"},
    {"UIDarkPowerAcquirePopup", "late_character"},
    {"UIDarkPowerPanel", "late_character"},
    {"UIDemonDealPopup", "late_demon_deal"},
    {"UIDefaultStageSelectPopup", "journey_stages"},
    {"UIDemonEgoPanel", "journey_demon_growths"},
    {"UIDemonEgoPopup", "journey_demon_steps"},
    {"UIDemonPowerLevelInfoPopup", "late_menu_souls"},
    {"UIDemonTownBuildingInfoPopup", "new_town"},
    {"UIDemonTownGolemInputPopup", "late_golem_feeding"},
    {"UIDemonTownInvadeInfoPopup", "journey_invasions"},
    {"UIDemonTownInvadeListPopup", "new_built_town"},
    {"UIDemonTownInvadeRecordListPopup", "journey_invasions"},
    {"UIDemonTownInvadeStatusPopup", "late_raided_town"},
    {"UIDemonTownInvadeUserDetailPopup", "new_built_town"},
    {"UIDemonTownLabyrinthBattleRecordListPopup", "new_built_town"},
    {"UIDemonTownLabyrinthServerRankingListPopup", "new_built_town"},
    {"UIDemonTownLumberMillPopup", "new_built_town"},
    {"UIDemonTownPanel", "new_town"},
    {"UIDemonWingPopup", "journey_demon_steps"},
    {"UIDivisionPopup", "late_troop_members"},
    {"UIDivisionRecordListPopup", "late_troop_members"},
    {"UIDemonWingPanel", "journey_demon_growths"},
    {"UIDollCollectionPanel", "new_dolls"},
    {"UIDollInfoPopup", "new_dolls"},
    {"UIDragonDungeonPopup", "journey_map_bosses"},
    {"UIDropInfoPopup", "journey_stages"},
    {"UIEffectInfoPopup", "late_fight_effects"},
    {"UIEgoInfoPopup", "journey_egos_held"},
    {"UIEgoDungeonRankingListPopup", "journey_towers"},
    {"UIEgoDungeonRewardInfoPopup", "journey_towers"},
    {"UIEnemyCharacterInfoPopup", "new_menu_rankings"},
    {"UIEquipmentDisassemblePopup", "new_items"},
    {"UIEquipmentInfoPopup", "late_items"},
    {"UIEquipmentListPopup", "late_socket_chisel"},
    {"UIEventDungeonRankingListPopup", "late_summon_event_dungeon"},
    {"UIEventDungeonRewardInfoPopup", "late_summon_event_dungeon"},
    {"UIEventInfoPanel", "new_main"},
    {"UIExchangeConfirmPopup", "late_exchange"},
    {"UIExchangePanel", "new_menu_mail"},
    {"UIExpeditionInfoPopup", "late_menu_souls"},
    {"UIExpeditionSoulEquipPopup", "late_labyrinth_expedition"},
    {"UIExpeditionSoulInventoryPopup", "late_own_labyrinth_gate"},
    {"UIFinalTowerRankingListPopup", "journey_towers"},
    {"UIFinalTowerSweepPopup", "journey_towers"},
    {"UIFishingEventDropInfoPopup", "late_fishing_event"},
    {"UIFishingEventFishingRewardPopup", "late_fishing_event"},
    {"UIFishingEventPanel", "late_fishing_event"},
    {"UIFishingEventRankingListPopup", "late_fishing_event"},
    {"UIFishingEventRecord", "late_fishing_jackpot"},
    {"UIFishingEventRewardInfoPopup", "late_fishing_event"},
    {"UIFishingEventShopPopup", "late_fishing_event"},
    {"UIFlagBattleRecordListPopup", "new_main"},
    {"UIFoodInfoPanel", "late_menu_alchemy"},
    {"UIFriendInvitePanel", "new_menu"},
    {"UIGachaRewardPopup", "late_summon_rewards"},
    {"UIGachaSoulStoneConfirmPopup", "late_soul_stone_summon"},
    {"UIGuildBossRaidResultPopup", "new_guild_raid_result"},
    {"UIGuildDonationConfirmPopup", "new_founded_guild"},
    {"UIGuildDonationPopup", "new_founded_guild"},
    {"UIGuildJoinListPopup", "late_guild_members"},
    {"UIGuildListPopup", "late_guild_members"},
    {"UIGuildMemberDetailPopup", "late_guild_members"},
    {"UIGuildMemberListPopup", "new_founded_guild"},
    {"UIGuildPanel", "new_guild"},
    {"UIGuildRaidRankingInfoPopup", "late_guild_members"},
    {"UIGuildRaidRewardPopup", "late_guild_members"},
    {"UIHelpPopup", "new_main"},
    {"UIHiddenTempleDetailPopup", "journey_hidden_temple_altar"},
    {"UIHiddenTempleOrbInventoryPopup", "journey_hidden_temple_altar"},
    {"UIHiddenTemplePanel", "journey_hidden_temple"},
    {"UIHotTimePopup", "late_hot_time"},
    {"UIInheritRuneResultPopup", "late_earring_inherited"},
    {"UIInheritRuneSelectPopup", "late_rune_inheritance"},
    {"UIInputFriendCodePopup", "new_menu"},
    {"UIInquiryPanel", "new_menu_options"},
    {"UIInstantPackagePopup", "late_first_clears"},
    {"UIItemAcquisitionPopup", "late_announced_piece"},
    {"UIItemInfoPopup", "new_main"},
    {"UILabyrinthGateBattleInfoPopup", "late_own_labyrinth_gate"},
    {"UILabyrinthGatePopup", "new_built_town"},
    {"UILuckyPigInfoPopup", "late_lucky_pig"},
    {"UILuckyPigPopup", "late_lucky_pig"},
    {"UIMailInfoPopup", "new_main"},
    {"UIManufactureInfoPopup", "new_items"},
    {"UIMissionInfoPanel", "new_main"},
    {"UIMissionPassDetailPopup", "late_finished_training"},
    {"UIMonsterRelationshipPanel", "late_dolls"},
    {"UIMonsterRelationshipStorePopup", "late_dolls"},
    {"UIMystericPowerPanel", "late_character"},
    {"UINewUserGuideEventPopup", "late_new_user_guide"},
    {"UIOldDungeonPanel", "journey_old_dungeons"},
    {"UIOfflineRewardPopup", "late_time_away"},
    {"UIOptionPopup", "new_menu_options"},
    {"UIOrbCraftingChanceInfoPopup", "journey_orbs"},
    {"UIOrbEffectInfoPopup", "late_menu_souls"},
    {"UIOrbEnchantPopup", "journey_orbs"},
    {"UIOrbInfoPopup", "late_main"},
    {"UIOrbInventoryPopup", "rider_carriage"},
    {"UIOrbPanel", "late_menu_souls"},
    {"UIOrdealDropItemInfoPopup", "journey_ordeal_tower"},
    {"UIOrdealDungeonBuffInfoPopup", "journey_ordeal_tower"},
    {"UIOrdealDungeonPanel", "journey_ordeal_tower"},
    {"UIOrbSetInfoPopup", "journey_orbs"},
    {"UIOrbSetListPopup", "journey_orbs"},
    {"UIPhantomInfoPanel", "new_dolls"},
    {"UIPlaceholderAdPopup", "new_shop"},
    {"UIPolishingArtifactResultPopup", "late_artifact_polishing"},
    {"UIPresetPopup", "late_menu_alchemy"},
    {"UIPresetSettingDetailPopup", "late_menu_alchemy"},
    {"UIPresetSettingPopup", "late_menu_alchemy"},
    {"UIPurchaseConfirmPopup", "journey_arena_ticket_purchase"},
    {"UIPurchaseSheetPopup", "new_main"},
    {"UIPvpResultPopup", "journey_duel_result"},
    {"UIRaidRankingInfoPopup", "journey_boss_raids"},
    {"UIRaidRewardInfoPopup", "journey_boss_raids"},
    {"UIRankingEventContentPopup", "late_ranking_events"},
    {"UIRankingEventPopup", "late_ranking_events"},
    {"UIRankingInfoPopup", "new_menu_rankings"},
    {"UIReddotOptionPopup", "new_menu_options"},
    {"UIRelicInfoPanel", "late_menu_mail"},
    {"UIRemoveInheritRuneStatPopup", "late_earring_at_its_limit"},
    {"UIResetStatConfirmPopup", "new_character"},
    {"UIReviewPopup", "late_review"},
    {"UIRuneCollectionPanel", "new_items"},
    {"UIRuneComposeAllConfirmPopup", "new_items"},
    {"UIRuneInfoPanel", "new_items"},
    {"UIRuneInfoPopup", "late_items"},
    {"UISeasonPassDetailPopup", "new_shop"},
    {"UISeasonPassPopup", "new_main"},
    {"UISelectBattleFieldPopup", "new_main"},
    {"UISelectBeastDemonInventoryPopup", "late_beast_demon_cage"},
    {"UISelectGuildMarkColorPopup", "new_founded_guild"},
    {"UISelectGuildMarkPopup", "new_founded_guild"},
    {"UISelectInquiryPopup", "new_menu_options"},
    {"UISelectLanguagePopup", "new_menu_options"},
    {"UISelectOrbInventoryPopup", "journey_orbs"},
    {"UISelectOrbScrollInventoryPopup", "journey_orbs"},
    {"UISelectShockTroopMarkColorPopup", "new_founded_troop"},
    {"UISelectShockTroopMarkPopup", "new_founded_troop"},
    {"UIServerArenaRewardInfoPopup", "journey_arena"},
    {"UIServerArenaSelectPopup", "journey_arena_opponents"},
    {"UIServerBattleFieldRankingListPopup", "new_main"},
    {"UIServerRandomBoxInfoPopUp", "late_main"},
    {"UIShockTroopFlagBattleSettingPopup", "late_troop_members"},
    {"UIShockTroopJoinListPopup", "late_troop_members"},
    {"UIShockTroopMemberDetailPopup", "late_troop_members"},
    {"UIShockTroopMemberListPopup", "new_founded_troop"},
    {"UIShockTroopPanel", "late_menu"},
    {"UIShockTroopRewardInfoPopup", "new_main"},
    {"UIShockTroopStorageMergePopup", "late_troop_members"},
    {"UIShowcaseInfoPanel", "late_items"},
    {"UIShowcaseListPopup", "late_items"},
    {"UISiegeInfoPanel", "new_menu_mail"},
    {"UISkillInfoPopup", "new_skills"},
    {"UISkillListPopup", "journey_skill_stone_fitting"},
    {"UISkillStoneCollectionPanel", "journey_skill_stones"},
    {"UISkillStoneInfoPopup", "journey_held_skill_stones"},
    {"UISkillStoneListPopup", "journey_skill_stone_fitting"},
    {"UISkillStoneOptionPopup", "journey_skill_stones"},
    {"UISkillStonePanel", "journey_skill_stones"},
    {"UISkillStonePresetPopup", "journey_skill_stones"},
    {"UISkillStoneStorePopup", "journey_skill_stones"},
    {"UISoldierInfoPanel", "journey_character_growths"},
    {"UISoldierListPopup", "journey_character_growths"},
    {"UISoulInfoPopup", "late_menu_souls"},
    {"UISoulInventoryPanel", "late_menu_souls"},
    {"UISoulPanel", "late_menu_souls"},
    {"UISoulTowerConfirmPopup", "journey_towers"},
    {"UISoulTowerDungeonPanel", "late_main"},
    {"UISoulTowerSweepPopup", "journey_towers"},
    {"UISpecialAppearanceInfoPopup", "late_mailed_look"},
    {"UISpecialEquipmentInfoPopup", "journey_special_equipment"},
    {"UISpecialEquipmentPanel", "journey_special_equipment"},
    {"UISpecialMissionPopup", "late_special_mission"},
    {"UISpeedModePopup", "late_main"},
    {"UISpiritBlessingPopup", "late_held_prompts"},
    {"UIStarterPackagePopup", "late_first_clears"},
    {"UIStoreConfirmPopup", "new_main"},
    {"UIStorePopup", "new_main"},
    {"UISummonEventListPopup", "late_two_summon_events"},
    {"UISummonEventPanel", "late_main"},
    {"UISummonPopup", "new_items"},
    {"UIThanksGivingEventPanel", "late_menu"},
    {"UIThemeBossConfirmPopup", "journey_map_bosses"},
    {"UITimeAttackPopup", "late_time_attack"},
    {"UITimedealPopup", "new_character"},
    {"UITotalPassiveInfoPopup", "late_character"},
    {"UITotalThemeBossPopup", "journey_all_theme_bosses"},
    {"UITrackingPromptPopup", "late_held_prompts"},
    {"UIUseSpeedUpTicketPopup", "new_built_town"},
    {"UITrainingMissionInfoPanel", "late_training_offer"},
    {"UITraitInfoPanel", "journey_character_growths"},
    {"UIUpgradeRuneOptionPopup", "late_rune_bulk_upgrade"},
    {"UIUseCostConfirmPopup", "late_ordeal_reset_scroll"},
    {"UIUseOrbScrollPopup", "journey_orbs"},
    {"UIUseTimeItemPopup", "late_soul_stamina_potions"},
    {"UIUserPassiveInfoPopup", "late_character"},
    {"UIVantelPackageConfirmPopup", "new_items"},
    {"UIVipPurchasePopup", "late_vip"},
    {"UIVipRewardReceivePopup", "late_own_vip"},
    {"UIWebViewPopup", "new_menu_options"},
    {"UIWingInfoPopup", "journey_wings"},
    {"UIWorldBattleFieldMonsterDetailPanel", "new_main"},
    {"UIWorldBattleFieldPanel", "new_main"},
    {"UIWorldBattleFieldRankingListPopup", "late_battle_field_rankings"},
    {"UIWorldBattleFieldRecordListPopup", "new_main"},
    {"UIWorldBattleFieldRewardInfoPopup", "new_main"},
    {"UIWorldBattleFieldShockTroopRewardInfoPopup", "new_main"},
};

/// Panel classes that no walk reaches, with why a player cannot open them there.
const std::map<std::string, std::string> OUT_OF_THE_WALKS = {
    {"UIBattleFieldRankingListPopup2", NOTHING_OPENS_IT},
    {"UIFishingEventJackpotRewardPopup", NO_JACKPOT_RESULT_SHOWN},
    {"UIInputTextPopup", NOTHING_OPENS_IT},
    {"UIReportPopup", NO_REPORT_OFFERED},
    {"UIInquiryPopup", NOTHING_OPENS_IT},
    {"UIGradeColorSettingPopup", NOTHING_OPENS_IT},
    {"UISoulDungeonConfirmPopup", NOTHING_OPENS_IT},
    {"UISummonChanceInfoPopup", NOTHING_OPENS_IT},
    {"UIShowcaseEquipmentInfoPopup", NOTHING_OPENS_IT},
    {"UISelectCarriageInventoryPopup", NO_RECIPE_TAKES_A_CARRIAGE},
    {"ItemGallery", DEVELOPERS_GALLERY},
    {"PopupGallery", DEVELOPERS_GALLERY},
    {"ResultGallery", DEVELOPERS_GALLERY},
    {"ServiceGallery", DEVELOPERS_GALLERY},
    {"UIAuthKeyLoginPopUp", TITLE_SCENE},
    {"UICheatUserPopup", TITLE_SCENE},
    {"UIFiendInvitePanel", NEVER_OPENED},
    {"UILoadFromServerPopup", TITLE_SCENE},
    {"UIMaintenancePopup", TITLE_SCENE},
    {"UIMakeNicknamePopup", TITLE_SCENE},
    {"UIShowInfoFromServerPopup", TITLE_SCENE},
    {"UITermsOfUsePopup", TITLE_SCENE},
    {"UICommercePasswordConfirmPopup", PASSWORD_NEVER_SENT},
};

/// Panel classes that a player can open and that no walk reaches yet, with what the walks lack for them. The
/// list may only shrink: a walk that comes to walk one prints the line that moves it to the walk.
const std::map<std::string, std::string> YET_TO_BE_WALKED = {};

}  // namespace

// Finds the panels by making one component of each candidate class and asking what it is, so no
// list of panels has to be kept by hand. The result is a set, which drops repeated names and is
// sorted by name, as the tables' keys are, and so can be compared with them directly.
std::set<std::string> GamePanelClasses() {
    std::set<std::string> panels;
    for (const std::string_view name : RegisteredComponentNames()) {
        // The test below reads type->create without checking type itself, so each registered name
        // that has a template must be one that ComponentType::Find resolves.
        const ComponentType* type = ComponentType::Find(name);
        // A class needs both a template under its own name and a way to be created. Without a
        // template it is passed over even if it derives from UIManagedPanel, so a shared base
        // class with no template of its own is not asked of the walks. The second half also guards
        // the call below, as calling an empty create would fail.
        if (!Templates::Exists(name) || !type->create) {
            continue;
        }
        // The component is made only so that its real type can be asked, and the unique_ptr
        // destroys it at the end of each turn of the loop, whether or not it proves to be a panel.
        // This function attaches it to no node, so the constructor and destructor of every class
        // that gets this far must cope with that.
        const std::unique_ptr<Component> made(type->create());
        // The cast looks at the object's real class, so a panel that derives from UIManagedPanel
        // through other classes counts too. For any other component it gives null, and the class
        // is left out.
        if (dynamic_cast<UIManagedPanel*>(made.get())) {
            // The set builds a std::string of its own from the view, so the result does not depend
            // on how long the registry keeps its names.
            panels.emplace(name);
        }
    }
    return panels;
}

// The reference is to a constant of this source file and stays valid while the program runs. The
// map is filled during start-up, so another source file must not call this from the initializer of
// a global of its own, as the order between files is not fixed. If a class is written twice in the
// table, std::map keeps one row without a word, so a second walk cannot be recorded for it that
// way.
const std::map<std::string, std::string>& PanelWalks() {
    return PANEL_WALKS;
}

// The values here are reasons to read, not names of walks, so they must not be compared with a
// walk's name. A class belongs in this table or in PANEL_WALKS but not in both, because JudgeReach
// looks here first and would report it on every walk that meets it.
const std::map<std::string, std::string>& PanelsOutOfTheWalks() {
    return OUT_OF_THE_WALKS;
}

// The table is empty at present, which callers must take as an ordinary state: a loop over it
// simply does nothing, and JudgeReach finds no class in it.
const std::map<std::string, std::string>& PanelsYetToBeWalked() {
    return YET_TO_BE_WALKED;
}

// Compares in both directions: first from the table to the walk, for classes that it should have
// met and did not, then from the walk to the tables, for classes that it met and that are not
// recorded as walked. The walk's name must be spelled exactly as in PANEL_WALKS. A name that no
// row holds can lose nothing, so a misspelt one leaves lost empty instead of failing.
ReachVerdict JudgeReach(const std::string& walk, const std::set<std::string>& walked) {
    ReachVerdict verdict;
    for (const auto& [panel, owner] : PANEL_WALKS) {
        // Each panel has one owner, and only that walk answers for it. If late_hot_time does not
        // meet UIHotTimePopup, its verdict lists that class in lost. If journey_arena does not
        // meet UIConfirmPopup, nothing is listed, because that row names new_main. An empty walked
        // set therefore loses every class that the walk owns.
        if (owner == walk && !walked.contains(panel)) {
            verdict.lost.push_back(panel);
        }
    }
    // The set is read in sorted order, so the lists filled here come out sorted by class name and
    // stay the same from run to run for the same classes.
    for (const std::string& panel : walked) {
        // Doubled braces print as single ones in fmt. A panel UISamplePopup met by new_main gives
        // {"UISamplePopup", "new_main"}, with four spaces before it and a comma after it, which is
        // the form of a PANEL_WALKS row and can be pasted in as it stands. A change to the layout
        // of that table's rows has to be followed here.
        const std::string line = fmt::format("    {{\"{}\", \"{}\"}},", panel, walk);
        // The order of these tests decides where a class goes, as each lands in one list at most.
        // This one comes first because meeting such a class contradicts the written reason,
        // whatever the other tables say. Only the name is reported, not a row to paste, since the
        // reason itself has to be looked at again.
        if (OUT_OF_THE_WALKS.contains(panel)) {
            verdict.namedOut.push_back(panel);
        } else if (YET_TO_BE_WALKED.contains(panel)) {
            // The row is ready for PANEL_WALKS, but nothing here takes the old one out of
            // YET_TO_BE_WALKED. Until that is done by hand, each walk that meets the class lands
            // in this branch again, even with the new row in place, because this test comes before
            // the one on PANEL_WALKS.
            verdict.nowWalked.push_back(line);
        } else if (!PANEL_WALKS.contains(panel)) {
            // Only a class that none of the three tables names gets here. One that PANEL_WALKS
            // gives to another walk passes without a mention: when journey_arena meets
            // UIConfirmPopup, owned by new_main, no list grows. Two walks that both meet an
            // unnamed class each suggest a row with their own name, and only one of the two can be
            // kept.
            verdict.unnamed.push_back(line);
        }
    }
    // Four empty lists mean that this walk and the tables agree, not that every panel is accounted
    // for. A class that no walk meets and no table names shows up in no verdict; finding it takes
    // a comparison of GamePanelClasses with the keys of all three tables. A renamed class shows up
    // twice for its owner, under its old name in lost and under its new one in unnamed.
    return verdict;
}

}  // namespace ember
