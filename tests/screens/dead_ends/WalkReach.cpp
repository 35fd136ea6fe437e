#include "tests/screens/dead_ends/WalkReach.h"

#include <fmt/format.h>

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/RegisteredComponents.h"
#include "engine/scene/Templates.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {
namespace {

constexpr const char* DEVELOPERS_GALLERY =
    "a gallery of the drive tool, where developers look at pieces side by side; the game never opens it";
constexpr const char* TITLE_SCENE =
    "shown by the title scene as the game starts or fails to, before the main scene where the walks begin";

constexpr const char* NEVER_OPENED =
    "nothing in the game opens it: the friends' invitation opens as UIFriendInvitePanel, which the walks "
    "walk";

constexpr const char* NO_GUILD_PAGES =
    "the guild's own pages open for a member, and the walk of a founded guild does not come to this one";
constexpr const char* IN_NO_TROOP =
    "the walks' players are in no troop, so only the troops' search page shows";
constexpr const char* NO_BATTLE_FIELD_FIGHT =
    "it opens from a fight on the battle field or a flag held, and the walks fight there and hold none";
constexpr const char* NO_EVENT_RUNS =
    "it opens from an event that is not running, or not open to the walks' players, on their clock";
constexpr const char* NO_JACKPOT_POINTS =
    "the fishing event's jackpot page opens it, which stays dimmed for the walk's player, who holds no "
    "jackpot points";
constexpr const char* NO_RESULT_PLAYED =
    "it shows the end of a bulk action or a fight that no walk plays through to its end";
constexpr const char* NO_VIP_TRADE = "the trading post opens for a VIP, and the walks' players are none";
constexpr const char* NO_TRAINING_END =
    "it opens as the training missions end, and the walks' players have not come to their end";
constexpr const char* NOTHING_OPENS_IT = "no screen, button or event of the game opens it";
constexpr const char* NO_REPORT_OFFERED =
    "another player's sheet keeps its report button hidden, and nothing else opens the report";
constexpr const char* NO_ROUTE_YET =
    "no walk's route leads to it yet: the walks' players lack what opens it, or the screen that opens it is "
    "deeper than the walks follow";

/// The walk that walks each panel class. A walk fails when it no longer walks a class named under it; a
/// class that it walks and that no line names is printed as a line to add.
const std::map<std::string, std::string> PANEL_WALKS = {
    {"UIAbilityInfoPopup", "new_character"},
    {"UIAbilityOptionPopup", "new_character"},
    {"UIAccountDeleteConfirmPopup", "late_account"},
    {"UIAccountLogOutPopup", "late_account"},
    {"UIAccountSettingPopup", "new_menu_options"},
    {"UIAdBuffEffectPopup", "late_vip"},
    {"UIAdventurePanel", "new_main"},
    {"UIAlchemyDetailPopup", "late_menu_alchemy"},
    {"UIAlchemyPanel", "late_menu_alchemy"},
    {"UIArticlePopup", "new_main"},
    {"UIAttendancePopup", "new_menu_mail"},
    {"UIAutoUpgradePopup", "new_items"},
    {"UIBattleFieldMonsterDetailPanel", "new_main"},
    {"UIBattleFieldPanel", "new_main"},
    {"UIBattleFieldRecordListPopup", "new_main"},
    {"UIBattleFieldRewardInfoPopup", "new_main"},
    {"UIBattlePassShopPopup", "new_main"},
    {"UIBeastDemonAwakeningPanel", "rider_carriage"},
    {"UIBeastDemonCollectionPanel", "rider_carriage"},
    {"UIBeastDemonCombineTreeLIstPopup", "rider_carriage"},
    {"UIBeastDemonEventPopup", "rider_beast_demon_event"},
    {"UIBeastDemonInfoPopup", "rider_carriage"},
    {"UIBeastDemonInfoPromotePopup", "rider_carriage"},
    {"UIBeastDemonLevelInfoPopup", "rider_carriage"},
    {"UIBeastDemonPromotePanel", "rider_carriage"},
    {"UIBeastDemonSummonChancePopup", "rider_carriage"},
    {"UIBeastDemonSummonPanel", "rider_carriage"},
    {"UIBeastDemonSummonPopup", "rider_carriage"},
    {"UIBlackMarketConfirmPopup", "late_black_market"},
    {"UIBlackMarketPanel", "late_black_market"},
    {"UIBuffEffectInfoPopup", "new_main"},
    {"UIBulkGridResultPopup", "late_ranking_events"},
    {"UICarriageInfoPopup", "rider_carriage"},
    {"UICarriagePanel", "rider_carriage"},
    {"UIChangeAppearancePopup", "new_character"},
    {"UIChangeGuildNoticePopup", "new_founded_guild"},
    {"UIChangeNicknamePopup", "new_menu_options"},
    {"UIChangePresetNamePopup", "late_menu_alchemy"},
    {"UIChangeShockTroopNoticePopup", "new_founded_troop"},
    {"UIChangeTopBarResPopup", "new_main"},
    {"UICharacterInfoPopup", "new_main"},
    {"UIChatBlockAddPopup", "late_account"},
    {"UIChatDetailPanel", "late_main"},
    {"UICollectionPanel", "new_items"},
    {"UICommonInfoPopup", "new_main"},
    {"UICommonInputPopup", "new_character"},
    {"UIConfirmPopup", "new_main"},
    {"UIConsumeEventPopup", "late_spending_event"},
    {"UIContentShopPopup", "new_built_town"},
    {"UICookAllPopup", "late_menu_alchemy"},
    {"UICostConfirmPopup", "new_main"},
    {"UICovenantofBloodListPopup", "late_menu"},
    {"UICovenantofBloodPanel", "late_menu"},
    {"UICovenantofBloodRecordListPopup", "late_menu"},
    {"UICovenantofBloodRewardPopup", "late_menu"},
    {"UICovenantofBloodUserDetailPopup", "late_menu"},
    {"UICraftAllPopup", "new_items"},
    {"UICraftingItemExchangePopup", "late_exchange"},
    {"UICreateGuildPopup", "new_founded_guild"},
    {"UICreateShockTroopPopup", "late_menu"},
    {"UIDarkPowerAcquirePopup", "late_character"},
    {"UIDarkPowerPanel", "late_character"},
    {"UIDemonDealPopup", "late_demon_deal"},
    {"UIDemonPowerLevelInfoPopup", "late_menu_souls"},
    {"UIDemonTownBuildingInfoPopup", "new_town"},
    {"UIDemonTownInvadeListPopup", "new_built_town"},
    {"UIDemonTownInvadeUserDetailPopup", "new_built_town"},
    {"UIDemonTownLabyrinthBattleRecordListPopup", "new_built_town"},
    {"UIDemonTownLabyrinthServerRankingListPopup", "new_built_town"},
    {"UIDemonTownLumberMillPopup", "new_built_town"},
    {"UIDemonTownPanel", "new_town"},
    {"UIDollCollectionPanel", "new_dolls"},
    {"UIDollInfoPopup", "new_dolls"},
    {"UIEnemyCharacterInfoPopup", "new_menu_rankings"},
    {"UIEquipmentDisassemblePopup", "new_items"},
    {"UIEquipmentInfoPopup", "late_items"},
    {"UIEventDungeonRankingListPopup", "late_summon_event_dungeon"},
    {"UIEventDungeonRewardInfoPopup", "late_summon_event_dungeon"},
    {"UIEventInfoPanel", "new_main"},
    {"UIExchangeConfirmPopup", "late_exchange"},
    {"UIExchangePanel", "new_menu_mail"},
    {"UIExpeditionInfoPopup", "late_menu_souls"},
    {"UIFishingEventDropInfoPopup", "late_fishing_event"},
    {"UIFishingEventFishingRewardPopup", "late_fishing_event"},
    {"UIFishingEventPanel", "late_fishing_event"},
    {"UIFishingEventRankingListPopup", "late_fishing_event"},
    {"UIFishingEventRewardInfoPopup", "late_fishing_event"},
    {"UIFishingEventShopPopup", "late_fishing_event"},
    {"UIFlagBattleRecordListPopup", "new_main"},
    {"UIFoodInfoPanel", "late_menu_alchemy"},
    {"UIFriendInvitePanel", "new_menu"},
    {"UIGachaRewardPopup", "late_summon_rewards"},
    {"UIGuildDonationConfirmPopup", "new_founded_guild"},
    {"UIGuildDonationPopup", "new_founded_guild"},
    {"UIGuildMemberListPopup", "new_founded_guild"},
    {"UIGuildPanel", "new_guild"},
    {"UIHelpPopup", "new_main"},
    {"UIHotTimePopup", "late_hot_time"},
    {"UIInputFriendCodePopup", "new_menu"},
    {"UIInquiryPanel", "new_menu_options"},
    {"UIItemInfoPopup", "new_main"},
    {"UILabyrinthGatePopup", "new_built_town"},
    {"UIMailInfoPopup", "new_main"},
    {"UIManufactureInfoPopup", "new_items"},
    {"UIMissionInfoPanel", "new_main"},
    {"UIMissionPassDetailPopup", "late_finished_training"},
    {"UIMonsterRelationshipPanel", "late_dolls"},
    {"UIMonsterRelationshipStorePopup", "late_dolls"},
    {"UIMystericPowerPanel", "late_character"},
    {"UIOptionPopup", "new_menu_options"},
    {"UIOrbEffectInfoPopup", "late_menu_souls"},
    {"UIOrbInfoPopup", "late_main"},
    {"UIOrbInventoryPopup", "rider_carriage"},
    {"UIOrbPanel", "late_menu_souls"},
    {"UIPhantomInfoPanel", "new_dolls"},
    {"UIPlaceholderAdPopup", "new_shop"},
    {"UIPresetPopup", "late_menu_alchemy"},
    {"UIPresetSettingDetailPopup", "late_menu_alchemy"},
    {"UIPresetSettingPopup", "late_menu_alchemy"},
    {"UIPurchaseSheetPopup", "new_main"},
    {"UIRankingEventContentPopup", "late_ranking_events"},
    {"UIRankingEventPopup", "late_ranking_events"},
    {"UIRankingInfoPopup", "new_menu_rankings"},
    {"UIReddotOptionPopup", "new_menu_options"},
    {"UIRelicInfoPanel", "late_menu_mail"},
    {"UIResetStatConfirmPopup", "new_character"},
    {"UIReviewPopup", "late_review"},
    {"UIRuneCollectionPanel", "new_items"},
    {"UIRuneComposeAllConfirmPopup", "new_items"},
    {"UIRuneInfoPanel", "new_items"},
    {"UIRuneInfoPopup", "late_items"},
    {"UISeasonPassDetailPopup", "new_shop"},
    {"UISeasonPassPopup", "new_main"},
    {"UISelectBattleFieldPopup", "new_main"},
    {"UISelectGuildMarkColorPopup", "new_founded_guild"},
    {"UISelectGuildMarkPopup", "new_founded_guild"},
    {"UISelectInquiryPopup", "new_menu_options"},
    {"UISelectLanguagePopup", "new_menu_options"},
    {"UISelectShockTroopMarkColorPopup", "new_founded_troop"},
    {"UISelectShockTroopMarkPopup", "new_founded_troop"},
    {"UIServerBattleFieldRankingListPopup", "new_main"},
    {"UIServerRandomBoxInfoPopUp", "late_main"},
    {"UIShockTroopMemberListPopup", "new_founded_troop"},
    {"UIShockTroopPanel", "late_menu"},
    {"UIShockTroopRewardInfoPopup", "new_main"},
    {"UIShowcaseInfoPanel", "late_items"},
    {"UIShowcaseListPopup", "late_items"},
    {"UISiegeInfoPanel", "new_menu_mail"},
    {"UISkillInfoPopup", "new_skills"},
    {"UISoulInfoPopup", "late_menu_souls"},
    {"UISoulInventoryPanel", "late_menu_souls"},
    {"UISoulPanel", "late_menu_souls"},
    {"UISoulTowerDungeonPanel", "late_main"},
    {"UISpeedModePopup", "late_main"},
    {"UIStoreConfirmPopup", "new_main"},
    {"UIStorePopup", "new_main"},
    {"UISummonEventPanel", "late_main"},
    {"UISummonPopup", "new_items"},
    {"UIThanksGivingEventPanel", "late_menu"},
    {"UITimedealPopup", "new_character"},
    {"UITotalPassiveInfoPopup", "late_character"},
    {"UIUserPassiveInfoPopup", "late_character"},
    {"UIVantelPackageConfirmPopup", "new_items"},
    {"UIVipPurchasePopup", "late_vip"},
    {"UIVipRewardReceivePopup", "late_own_vip"},
    {"UIWebViewPopup", "new_menu_options"},
    {"UIWorldBattleFieldMonsterDetailPanel", "new_main"},
    {"UIWorldBattleFieldPanel", "new_main"},
    {"UIWorldBattleFieldRecordListPopup", "new_main"},
    {"UIWorldBattleFieldRewardInfoPopup", "new_main"},
    {"UIWorldBattleFieldShockTroopRewardInfoPopup", "new_main"},
};

/// Panel classes that no walk reaches, with why a player cannot open them there.
const std::map<std::string, std::string> OUT_OF_THE_WALKS = {
    {"UIInputTextPopup", NOTHING_OPENS_IT},
    {"UIReportPopup", NO_REPORT_OFFERED},
    {"UIInquiryPopup", NOTHING_OPENS_IT},
    {"UIGradeColorSettingPopup", NOTHING_OPENS_IT},
    {"UISummonChanceInfoPopup", NOTHING_OPENS_IT},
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
};

/// Panel classes that a player can open and that no walk reaches yet, with what the walks lack for them. The
/// list may only shrink: a walk that comes to walk one prints the line that moves it to the walk.
const std::map<std::string, std::string> YET_TO_BE_WALKED = {
    {"UIAccessoryLimitBreakPopup", NO_ROUTE_YET},
    {"UIAdRemoveDiscountPopup", NO_EVENT_RUNS},
    {"UIAddSocketPopup", NO_ROUTE_YET},
    {"UIAidePanel", NO_ROUTE_YET},
    {"UIArenaPanel", NO_ROUTE_YET},
    {"UIArenaRecordListPopup", NO_ROUTE_YET},
    {"UIArenaResultPopup", NO_ROUTE_YET},
    {"UIArenaRewardInfoPopup", NO_ROUTE_YET},
    {"UIArtifactInfoPopup", NO_ROUTE_YET},
    {"UIArtifactListPopup", NO_ROUTE_YET},
    {"UIAutoCraftingConfirmPopup", NO_ROUTE_YET},
    {"UIAutoMiningPopup", NO_ROUTE_YET},
    {"UIAutoPlayConfirmPopup", NO_ROUTE_YET},
    {"UIAwakeningReplacePopup", NO_ROUTE_YET},
    {"UIBagExpansionPopup", NO_ROUTE_YET},
    {"UIBattleFieldFlagInfoPopup", NO_BATTLE_FIELD_FIGHT},
    {"UIBattleFieldRankingListPopup", NO_BATTLE_FIELD_FIGHT},
    {"UIBattleFieldRankingListPopup2", NO_EVENT_RUNS},
    {"UIBattleFieldResultPopup", NO_BATTLE_FIELD_FIGHT},
    {"UIBeastDemonAwakeningChancePopup", NO_ROUTE_YET},
    {"UIBeastDemonCombineAllPopup", NO_ROUTE_YET},
    {"UIBeastDemonPieceInfoPopup", NO_ROUTE_YET},
    {"UIBlessedEquipmentUpgradePopup", NO_ROUTE_YET},
    {"UIBossDollInfoPanel", NO_ROUTE_YET},
    {"UIBossDollSlotUpgradePopup", NO_ROUTE_YET},
    {"UIBossRaidAutoClearAllPopup", NO_ROUTE_YET},
    {"UIBossRaidPanel", NO_ROUTE_YET},
    {"UIBossRaidResultPopup", NO_ROUTE_YET},
    {"UIBossRaidStorePopup", NO_ROUTE_YET},
    {"UIBulkAccessoryLimitBreakResultPopup", NO_RESULT_PLAYED},
    {"UIBulkBeastDemonResultPopup", NO_ROUTE_YET},
    {"UIBulkBossDollSlotUpgradeResultPopup", NO_RESULT_PLAYED},
    {"UIBulkEnchantPopup", NO_ROUTE_YET},
    {"UIBulkGolemEvolutionlResultPopup", NO_RESULT_PLAYED},
    {"UIBulkOrbUpgradeResultPopup", NO_ROUTE_YET},
    {"UIBulkStageMoveResultPopup", NO_RESULT_PLAYED},
    {"UIBulkUpgradeResultPopup", NO_RESULT_PLAYED},
    {"UIBulkUpgradeRunePopup", NO_ROUTE_YET},
    {"UIBulkUpgradeRuneSelectionPopup", NO_ROUTE_YET},
    {"UIChallengeBossInfoPopup", NO_ROUTE_YET},
    {"UIChangeBossDollAppearancePopup", NO_ROUTE_YET},
    {"UICharacterAwakePanel", NO_ROUTE_YET},
    {"UICollectionEquipmentInfoPopup", NO_ROUTE_YET},
    {"UICommerceFilterPopup", NO_VIP_TRADE},
    {"UICommerceInputPasswordPopup", NO_VIP_TRADE},
    {"UICommerceInventoryPopup", NO_VIP_TRADE},
    {"UICommercePanel", NO_VIP_TRADE},
    {"UICommercePasswordConfirmPopup", NO_VIP_TRADE},
    {"UICommercePurchasePopup", NO_VIP_TRADE},
    {"UICommerceSalePopup", NO_VIP_TRADE},
    {"UICommerceSecretTradeConfirmPopup", NO_VIP_TRADE},
    {"UICommerceSetPasswordPopup", NO_VIP_TRADE},
    {"UIContentsOpenPopup", NO_ROUTE_YET},
    {"UICostConfirmOkPopup", NO_EVENT_RUNS},
    {"UICraftingEquipmentOptionPopup", NO_ROUTE_YET},
    {"UICraftingEquipmentPopup", NO_ROUTE_YET},
    {"UICraftingOrbPopup", NO_ROUTE_YET},
    {"UICraftingRetryConfirmPopup", NO_ROUTE_YET},
    {"UIDefaultStageSelectPopup", NO_ROUTE_YET},
    {"UIDemonEgoPanel", NO_ROUTE_YET},
    {"UIDemonEgoPopup", NO_ROUTE_YET},
    {"UIDemonTownGolemInputPopup", NO_ROUTE_YET},
    {"UIDemonTownInvadeInfoPopup", NO_ROUTE_YET},
    {"UIDemonTownInvadeRecordListPopup", NO_ROUTE_YET},
    {"UIDemonTownInvadeStatusPopup", NO_ROUTE_YET},
    {"UIDemonWingPanel", NO_ROUTE_YET},
    {"UIDemonWingPopup", NO_ROUTE_YET},
    {"UIDivisionPopup", IN_NO_TROOP},
    {"UIDivisionRecordListPopup", IN_NO_TROOP},
    {"UIDragonDungeonPopup", NO_ROUTE_YET},
    {"UIDropInfoPopup", NO_ROUTE_YET},
    {"UIEffectInfoPopup", NO_ROUTE_YET},
    {"UIEgoDungeonRankingListPopup", NO_ROUTE_YET},
    {"UIEgoDungeonRewardInfoPopup", NO_ROUTE_YET},
    {"UIEgoInfoPopup", NO_ROUTE_YET},
    {"UIEquipmentListPopup", NO_ROUTE_YET},
    {"UIExpeditionSoulEquipPopup", NO_ROUTE_YET},
    {"UIExpeditionSoulInventoryPopup", NO_ROUTE_YET},
    {"UIFinalTowerRankingListPopup", NO_ROUTE_YET},
    {"UIFinalTowerSweepPopup", NO_ROUTE_YET},
    {"UIFishingEventJackpotRewardPopup", NO_JACKPOT_POINTS},
    {"UIFishingEventRecord", NO_JACKPOT_POINTS},
    {"UIGachaSoulStoneConfirmPopup", NO_ROUTE_YET},
    {"UIGuildBossRaidResultPopup", NO_GUILD_PAGES},
    {"UIGuildJoinListPopup", NO_GUILD_PAGES},
    {"UIGuildListPopup", NO_GUILD_PAGES},
    {"UIGuildMemberDetailPopup", NO_GUILD_PAGES},
    {"UIGuildRaidRankingInfoPopup", NO_GUILD_PAGES},
    {"UIGuildRaidRewardPopup", NO_GUILD_PAGES},
    {"UIHiddenTempleDetailPopup", NO_ROUTE_YET},
    {"UIHiddenTempleOrbInventoryPopup", NO_ROUTE_YET},
    {"UIHiddenTemplePanel", NO_ROUTE_YET},
    {"UIInheritRuneResultPopup", NO_ROUTE_YET},
    {"UIInheritRuneSelectPopup", NO_ROUTE_YET},
    {"UIInstantPackagePopup", NO_ROUTE_YET},
    {"UIItemAcquisitionPopup", NO_ROUTE_YET},
    {"UILabyrinthGateBattleInfoPopup", NO_ROUTE_YET},
    {"UILuckyPigInfoPopup", NO_EVENT_RUNS},
    {"UILuckyPigPopup", NO_EVENT_RUNS},
    {"UINewUserGuideEventPopup", NO_EVENT_RUNS},
    {"UIOfflineRewardPopup", NO_ROUTE_YET},
    {"UIOldDungeonPanel", NO_ROUTE_YET},
    {"UIOrbCraftingChanceInfoPopup", NO_ROUTE_YET},
    {"UIOrbEnchantPopup", NO_ROUTE_YET},
    {"UIOrbSetInfoPopup", NO_ROUTE_YET},
    {"UIOrbSetListPopup", NO_ROUTE_YET},
    {"UIOrdealDropItemInfoPopup", NO_ROUTE_YET},
    {"UIOrdealDungeonBuffInfoPopup", NO_ROUTE_YET},
    {"UIOrdealDungeonPanel", NO_ROUTE_YET},
    {"UIPolishingArtifactResultPopup", NO_ROUTE_YET},
    {"UIPurchaseConfirmPopup", NO_ROUTE_YET},
    {"UIPvpResultPopup", NO_ROUTE_YET},
    {"UIRaidRankingInfoPopup", NO_ROUTE_YET},
    {"UIRaidRewardInfoPopup", NO_ROUTE_YET},
    {"UIRemoveInheritRuneStatPopup", NO_ROUTE_YET},
    {"UISelectBeastDemonInventoryPopup", NO_ROUTE_YET},
    {"UISelectCarriageInventoryPopup", NO_ROUTE_YET},
    {"UISelectOrbInventoryPopup", NO_ROUTE_YET},
    {"UISelectOrbScrollInventoryPopup", NO_ROUTE_YET},
    {"UIServerArenaRewardInfoPopup", NO_ROUTE_YET},
    {"UIServerArenaSelectPopup", NO_ROUTE_YET},
    {"UIShockTroopFlagBattleSettingPopup", IN_NO_TROOP},
    {"UIShockTroopJoinListPopup", IN_NO_TROOP},
    {"UIShockTroopMemberDetailPopup", IN_NO_TROOP},
    {"UIShockTroopStorageMergePopup", IN_NO_TROOP},
    {"UIShowcaseEquipmentInfoPopup", NO_ROUTE_YET},
    {"UISkillListPopup", NO_ROUTE_YET},
    {"UISkillStoneCollectionPanel", NO_ROUTE_YET},
    {"UISkillStoneInfoPopup", NO_ROUTE_YET},
    {"UISkillStoneListPopup", NO_ROUTE_YET},
    {"UISkillStoneOptionPopup", NO_ROUTE_YET},
    {"UISkillStonePanel", NO_ROUTE_YET},
    {"UISkillStonePresetPopup", NO_ROUTE_YET},
    {"UISkillStoneStorePopup", NO_ROUTE_YET},
    {"UISoldierInfoPanel", NO_ROUTE_YET},
    {"UISoldierListPopup", NO_ROUTE_YET},
    {"UISoulDungeonConfirmPopup", NO_ROUTE_YET},
    {"UISoulTowerConfirmPopup", NO_ROUTE_YET},
    {"UISoulTowerSweepPopup", NO_ROUTE_YET},
    {"UISpecialAppearanceInfoPopup", NO_ROUTE_YET},
    {"UISpecialEquipmentInfoPopup", NO_ROUTE_YET},
    {"UISpecialEquipmentPanel", NO_ROUTE_YET},
    {"UISpecialMissionPopup", NO_EVENT_RUNS},
    {"UISpiritBlessingPopup", NO_ROUTE_YET},
    {"UIStarterPackagePopup", NO_TRAINING_END},
    {"UISummonEventListPopup", NO_EVENT_RUNS},
    {"UIThemeBossConfirmPopup", NO_ROUTE_YET},
    {"UITimeAttackPopup", NO_EVENT_RUNS},
    {"UITotalThemeBossPopup", NO_ROUTE_YET},
    {"UITrackingPromptPopup", NO_ROUTE_YET},
    {"UITrainingMissionInfoPanel", NO_ROUTE_YET},
    {"UITraitInfoPanel", NO_ROUTE_YET},
    {"UIUpgradeRuneOptionPopup", NO_ROUTE_YET},
    {"UIUseCostConfirmPopup", NO_ROUTE_YET},
    {"UIUseOrbScrollPopup", NO_ROUTE_YET},
    {"UIUseSpeedUpTicketPopup", NO_ROUTE_YET},
    {"UIUseTimeItemPopup", NO_ROUTE_YET},
    {"UIWingInfoPopup", NO_ROUTE_YET},
    {"UIWorldBattleFieldRankingListPopup", NO_BATTLE_FIELD_FIGHT},
};

}  // namespace

std::set<std::string> GamePanelClasses() {
    std::set<std::string> panels;
    for (const std::string_view name : RegisteredComponentNames()) {
        const ComponentType* type = ComponentType::Find(name);
        if (!Templates::Exists(name) || !type->create) {
            continue;
        }
        const std::unique_ptr<Component> made(type->create());
        if (dynamic_cast<UIManagedPanel*>(made.get())) {
            panels.emplace(name);
        }
    }
    return panels;
}

const std::map<std::string, std::string>& PanelWalks() {
    return PANEL_WALKS;
}

const std::map<std::string, std::string>& PanelsOutOfTheWalks() {
    return OUT_OF_THE_WALKS;
}

const std::map<std::string, std::string>& PanelsYetToBeWalked() {
    return YET_TO_BE_WALKED;
}

ReachVerdict JudgeReach(const std::string& walk, const std::set<std::string>& walked) {
    ReachVerdict verdict;
    for (const auto& [panel, owner] : PANEL_WALKS) {
        if (owner == walk && !walked.contains(panel)) {
            verdict.lost.push_back(panel);
        }
    }
    for (const std::string& panel : walked) {
        const std::string line = fmt::format("    {{\"{}\", \"{}\"}},", panel, walk);
        if (OUT_OF_THE_WALKS.contains(panel)) {
            verdict.namedOut.push_back(panel);
        } else if (YET_TO_BE_WALKED.contains(panel)) {
            verdict.nowWalked.push_back(line);
        } else if (!PANEL_WALKS.contains(panel)) {
            verdict.unnamed.push_back(line);
        }
    }
    return verdict;
}

}  // namespace ember
