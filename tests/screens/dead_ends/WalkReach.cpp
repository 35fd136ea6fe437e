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

constexpr const char* NO_GUILD_PAGES =
    "the guild's own pages open for a member, and the walk of a founded guild does not come to this one";
constexpr const char* IN_NO_TROOP =
    "the walks' players are in no troop, so only the troops' search page shows";
constexpr const char* NO_BATTLE_FIELD_FIGHT =
    "it opens from a fight on the battle field or a flag held, and the walks fight there and hold none";
constexpr const char* NO_EVENT_RUNS =
    "it opens from an event that is not running, or not open to the walks' players, on their clock";
constexpr const char* NO_RESULT_PLAYED =
    "it shows the end of a bulk action or a fight that no walk plays through to its end";
constexpr const char* NO_VIP_TRADE = "the trading post opens for a VIP, and the walks' players are none";
constexpr const char* NO_ROUTE_YET =
    "no walk's route leads to it yet: the walks' players lack what opens it, or the screen that opens it is "
    "deeper than the walks follow";

/// The walk that walks each panel class. A walk fails when it no longer walks a class named under it; a
/// class that it walks and that no line names is printed as a line to add.
const std::map<std::string, std::string> PANEL_WALKS = {
    {"UIAbilityInfoPopup", "new_character"},
    {"UIAbilityOptionPopup", "new_character"},
    {"UIAdventurePanel", "new_main"},
    {"UIArticlePopup", "new_main"},
    {"UIAttendancePopup", "new_menu_mail"},
    {"UIBattleFieldMonsterDetailPanel", "new_main"},
    {"UIBattleFieldPanel", "new_main"},
    {"UIBattleFieldRecordListPopup", "new_main"},
    {"UIBattleFieldRewardInfoPopup", "new_main"},
    {"UIBattlePassShopPopup", "new_main"},
    {"UIBuffEffectInfoPopup", "new_main"},
    {"UIChangeAppearancePopup", "new_character"},
    {"UIChangeTopBarResPopup", "new_main"},
    {"UICharacterInfoPopup", "new_main"},
    {"UICommonInfoPopup", "new_main"},
    {"UICommonInputPopup", "new_character"},
    {"UIConfirmPopup", "new_main"},
    {"UICostConfirmPopup", "new_main"},
    {"UIEventInfoPanel", "new_main"},
    {"UIExchangePanel", "new_menu_mail"},
    {"UIFlagBattleRecordListPopup", "new_main"},
    {"UIHelpPopup", "new_main"},
    {"UIItemInfoPopup", "new_main"},
    {"UIMailInfoPopup", "new_main"},
    {"UIMissionInfoPanel", "new_main"},
    {"UIPlaceholderAdPopup", "new_shop"},
    {"UIPurchaseSheetPopup", "new_main"},
    {"UIResetStatConfirmPopup", "new_character"},
    {"UISeasonPassDetailPopup", "new_shop"},
    {"UISeasonPassPopup", "new_main"},
    {"UISelectBattleFieldPopup", "new_main"},
    {"UIServerBattleFieldRankingListPopup", "new_main"},
    {"UIShockTroopRewardInfoPopup", "new_main"},
    {"UISiegeInfoPanel", "new_menu_mail"},
    {"UISkillInfoPopup", "new_skills"},
    {"UIStoreConfirmPopup", "new_main"},
    {"UIStorePopup", "new_main"},
    {"UITimedealPopup", "new_character"},
    {"UIVantelPackageConfirmPopup", "new_shop"},
    {"UIWorldBattleFieldMonsterDetailPanel", "new_main"},
    {"UIWorldBattleFieldPanel", "new_main"},
    {"UIWorldBattleFieldRecordListPopup", "new_main"},
    {"UIWorldBattleFieldRewardInfoPopup", "new_main"},
    {"UIWorldBattleFieldShockTroopRewardInfoPopup", "new_main"},
};

/// Panel classes that no walk reaches, with why a player cannot open them there.
const std::map<std::string, std::string> OUT_OF_THE_WALKS = {
    {"ItemGallery", DEVELOPERS_GALLERY},    {"PopupGallery", DEVELOPERS_GALLERY},
    {"ResultGallery", DEVELOPERS_GALLERY},  {"ServiceGallery", DEVELOPERS_GALLERY},
    {"UIAuthKeyLoginPopUp", TITLE_SCENE},   {"UICheatUserPopup", TITLE_SCENE},
    {"UILoadFromServerPopup", TITLE_SCENE}, {"UIMaintenancePopup", TITLE_SCENE},
    {"UIMakeNicknamePopup", TITLE_SCENE},   {"UIShowInfoFromServerPopup", TITLE_SCENE},
    {"UITermsOfUsePopup", TITLE_SCENE},
};

/// Panel classes that a player can open and that no walk reaches yet, with what the walks lack for them. The
/// list may only shrink: a walk that comes to walk one prints the line that moves it to the walk.
const std::map<std::string, std::string> YET_TO_BE_WALKED = {
    {"UIAccessoryLimitBreakPopup", NO_ROUTE_YET},
    {"UIAccountDeleteConfirmPopup", NO_ROUTE_YET},
    {"UIAccountLogOutPopup", NO_ROUTE_YET},
    {"UIAccountSettingPopup", NO_ROUTE_YET},
    {"UIAdBuffEffectPopup", NO_ROUTE_YET},
    {"UIAdRemoveDiscountPopup", NO_ROUTE_YET},
    {"UIAddSocketPopup", NO_ROUTE_YET},
    {"UIAidePanel", NO_ROUTE_YET},
    {"UIAlchemyDetailPopup", NO_ROUTE_YET},
    {"UIAlchemyPanel", NO_ROUTE_YET},
    {"UIArenaPanel", NO_ROUTE_YET},
    {"UIArenaRecordListPopup", NO_ROUTE_YET},
    {"UIArenaResultPopup", NO_ROUTE_YET},
    {"UIArenaRewardInfoPopup", NO_ROUTE_YET},
    {"UIArtifactInfoPopup", NO_ROUTE_YET},
    {"UIArtifactListPopup", NO_ROUTE_YET},
    {"UIAutoCraftingConfirmPopup", NO_ROUTE_YET},
    {"UIAutoMiningPopup", NO_ROUTE_YET},
    {"UIAutoPlayConfirmPopup", NO_ROUTE_YET},
    {"UIAutoUpgradePopup", NO_ROUTE_YET},
    {"UIAwakeningReplacePopup", NO_ROUTE_YET},
    {"UIBagExpansionPopup", NO_ROUTE_YET},
    {"UIBattleFieldFlagInfoPopup", NO_BATTLE_FIELD_FIGHT},
    {"UIBattleFieldRankingListPopup", NO_BATTLE_FIELD_FIGHT},
    {"UIBattleFieldRankingListPopup2", NO_EVENT_RUNS},
    {"UIBattleFieldResultPopup", NO_BATTLE_FIELD_FIGHT},
    {"UIBeastDemonAwakeningChancePopup", NO_ROUTE_YET},
    {"UIBeastDemonAwakeningPanel", NO_ROUTE_YET},
    {"UIBeastDemonCollectionPanel", NO_ROUTE_YET},
    {"UIBeastDemonCombineAllPopup", NO_ROUTE_YET},
    {"UIBeastDemonCombineTreeLIstPopup", NO_ROUTE_YET},
    {"UIBeastDemonEventPopup", NO_EVENT_RUNS},
    {"UIBeastDemonInfoPopup", NO_ROUTE_YET},
    {"UIBeastDemonInfoPromotePopup", NO_ROUTE_YET},
    {"UIBeastDemonLevelInfoPopup", NO_ROUTE_YET},
    {"UIBeastDemonPieceInfoPopup", NO_ROUTE_YET},
    {"UIBeastDemonPromotePanel", NO_ROUTE_YET},
    {"UIBeastDemonSummonChancePopup", NO_ROUTE_YET},
    {"UIBeastDemonSummonPanel", NO_ROUTE_YET},
    {"UIBeastDemonSummonPopup", NO_ROUTE_YET},
    {"UIBlackMarketConfirmPopup", NO_ROUTE_YET},
    {"UIBlackMarketPanel", NO_ROUTE_YET},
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
    {"UIBulkGridResultPopup", NO_RESULT_PLAYED},
    {"UIBulkOrbUpgradeResultPopup", NO_ROUTE_YET},
    {"UIBulkStageMoveResultPopup", NO_RESULT_PLAYED},
    {"UIBulkUpgradeResultPopup", NO_RESULT_PLAYED},
    {"UIBulkUpgradeRunePopup", NO_ROUTE_YET},
    {"UIBulkUpgradeRuneSelectionPopup", NO_ROUTE_YET},
    {"UICarriageInfoPopup", NO_ROUTE_YET},
    {"UICarriagePanel", NO_ROUTE_YET},
    {"UIChallengeBossInfoPopup", NO_ROUTE_YET},
    {"UIChangeBossDollAppearancePopup", NO_ROUTE_YET},
    {"UIChangeGuildNoticePopup", NO_GUILD_PAGES},
    {"UIChangeNicknamePopup", NO_ROUTE_YET},
    {"UIChangePresetNamePopup", NO_ROUTE_YET},
    {"UIChangeShockTroopNoticePopup", IN_NO_TROOP},
    {"UICharacterAwakePanel", NO_ROUTE_YET},
    {"UIChatBlockAddPopup", NO_ROUTE_YET},
    {"UIChatDetailPanel", NO_ROUTE_YET},
    {"UICollectionEquipmentInfoPopup", NO_ROUTE_YET},
    {"UICollectionPanel", NO_ROUTE_YET},
    {"UICommerceFilterPopup", NO_VIP_TRADE},
    {"UICommerceInputPasswordPopup", NO_VIP_TRADE},
    {"UICommerceInventoryPopup", NO_VIP_TRADE},
    {"UICommercePanel", NO_VIP_TRADE},
    {"UICommercePasswordConfirmPopup", NO_VIP_TRADE},
    {"UICommercePurchasePopup", NO_VIP_TRADE},
    {"UICommerceSalePopup", NO_VIP_TRADE},
    {"UICommerceSecretTradeConfirmPopup", NO_VIP_TRADE},
    {"UICommerceSetPasswordPopup", NO_VIP_TRADE},
    {"UIConsumeEventPopup", NO_EVENT_RUNS},
    {"UIContentShopPopup", NO_ROUTE_YET},
    {"UIContentsOpenPopup", NO_ROUTE_YET},
    {"UICookAllPopup", NO_ROUTE_YET},
    {"UICostConfirmOkPopup", NO_ROUTE_YET},
    {"UICovenantofBloodListPopup", NO_ROUTE_YET},
    {"UICovenantofBloodPanel", NO_ROUTE_YET},
    {"UICovenantofBloodRecordListPopup", NO_ROUTE_YET},
    {"UICovenantofBloodRewardPopup", NO_ROUTE_YET},
    {"UICovenantofBloodUserDetailPopup", NO_ROUTE_YET},
    {"UICraftAllPopup", NO_ROUTE_YET},
    {"UICraftingEquipmentOptionPopup", NO_ROUTE_YET},
    {"UICraftingEquipmentPopup", NO_ROUTE_YET},
    {"UICraftingItemExchangePopup", NO_ROUTE_YET},
    {"UICraftingOrbPopup", NO_ROUTE_YET},
    {"UICraftingRetryConfirmPopup", NO_ROUTE_YET},
    {"UICreateGuildPopup", NO_GUILD_PAGES},
    {"UICreateShockTroopPopup", IN_NO_TROOP},
    {"UIDarkPowerAcquirePopup", NO_ROUTE_YET},
    {"UIDarkPowerPanel", NO_ROUTE_YET},
    {"UIDefaultStageSelectPopup", NO_ROUTE_YET},
    {"UIDemonDealPopup", NO_ROUTE_YET},
    {"UIDemonEgoPanel", NO_ROUTE_YET},
    {"UIDemonEgoPopup", NO_ROUTE_YET},
    {"UIDemonPowerLevelInfoPopup", NO_ROUTE_YET},
    {"UIDemonTownBuildingInfoPopup", NO_ROUTE_YET},
    {"UIDemonTownGolemInputPopup", NO_ROUTE_YET},
    {"UIDemonTownInvadeInfoPopup", NO_ROUTE_YET},
    {"UIDemonTownInvadeListPopup", NO_ROUTE_YET},
    {"UIDemonTownInvadeRecordListPopup", NO_ROUTE_YET},
    {"UIDemonTownInvadeStatusPopup", NO_ROUTE_YET},
    {"UIDemonTownInvadeUserDetailPopup", NO_ROUTE_YET},
    {"UIDemonTownLabyrinthBattleRecordListPopup", NO_ROUTE_YET},
    {"UIDemonTownLabyrinthServerRankingListPopup", NO_ROUTE_YET},
    {"UIDemonTownLumberMillPopup", NO_ROUTE_YET},
    {"UIDemonTownPanel", NO_ROUTE_YET},
    {"UIDemonWingPanel", NO_ROUTE_YET},
    {"UIDemonWingPopup", NO_ROUTE_YET},
    {"UIDivisionPopup", IN_NO_TROOP},
    {"UIDivisionRecordListPopup", IN_NO_TROOP},
    {"UIDollCollectionPanel", NO_ROUTE_YET},
    {"UIDollInfoPopup", NO_ROUTE_YET},
    {"UIDragonDungeonPopup", NO_ROUTE_YET},
    {"UIDropInfoPopup", NO_ROUTE_YET},
    {"UIEffectInfoPopup", NO_ROUTE_YET},
    {"UIEgoDungeonRankingListPopup", NO_ROUTE_YET},
    {"UIEgoDungeonRewardInfoPopup", NO_ROUTE_YET},
    {"UIEgoInfoPopup", NO_ROUTE_YET},
    {"UIEnemyCharacterInfoPopup", NO_ROUTE_YET},
    {"UIEquipmentDisassemblePopup", NO_ROUTE_YET},
    {"UIEquipmentInfoPopup", NO_ROUTE_YET},
    {"UIEquipmentListPopup", NO_ROUTE_YET},
    {"UIEventDungeonRankingListPopup", NO_EVENT_RUNS},
    {"UIEventDungeonRewardInfoPopup", NO_ROUTE_YET},
    {"UIExchangeConfirmPopup", NO_ROUTE_YET},
    {"UIExpeditionInfoPopup", NO_ROUTE_YET},
    {"UIExpeditionSoulEquipPopup", NO_ROUTE_YET},
    {"UIExpeditionSoulInventoryPopup", NO_ROUTE_YET},
    {"UIFiendInvitePanel", NO_ROUTE_YET},
    {"UIFinalTowerRankingListPopup", NO_ROUTE_YET},
    {"UIFinalTowerSweepPopup", NO_ROUTE_YET},
    {"UIFishingEventDropInfoPopup", NO_EVENT_RUNS},
    {"UIFishingEventFishingRewardPopup", NO_EVENT_RUNS},
    {"UIFishingEventJackpotRewardPopup", NO_EVENT_RUNS},
    {"UIFishingEventPanel", NO_EVENT_RUNS},
    {"UIFishingEventRankingListPopup", NO_EVENT_RUNS},
    {"UIFishingEventRecord", NO_EVENT_RUNS},
    {"UIFishingEventRewardInfoPopup", NO_EVENT_RUNS},
    {"UIFishingEventShopPopup", NO_EVENT_RUNS},
    {"UIFoodInfoPanel", NO_ROUTE_YET},
    {"UIFriendInvitePanel", NO_ROUTE_YET},
    {"UIGachaRewardPopup", NO_ROUTE_YET},
    {"UIGachaSoulStoneConfirmPopup", NO_ROUTE_YET},
    {"UIGradeColorSettingPopup", NO_ROUTE_YET},
    {"UIGuildBossRaidResultPopup", NO_GUILD_PAGES},
    {"UIGuildDonationConfirmPopup", NO_GUILD_PAGES},
    {"UIGuildDonationPopup", NO_GUILD_PAGES},
    {"UIGuildJoinListPopup", NO_GUILD_PAGES},
    {"UIGuildListPopup", NO_GUILD_PAGES},
    {"UIGuildMemberDetailPopup", NO_GUILD_PAGES},
    {"UIGuildMemberListPopup", NO_GUILD_PAGES},
    {"UIGuildPanel", NO_GUILD_PAGES},
    {"UIGuildRaidRankingInfoPopup", NO_GUILD_PAGES},
    {"UIGuildRaidRewardPopup", NO_GUILD_PAGES},
    {"UIHiddenTempleDetailPopup", NO_ROUTE_YET},
    {"UIHiddenTempleOrbInventoryPopup", NO_ROUTE_YET},
    {"UIHiddenTemplePanel", NO_ROUTE_YET},
    {"UIHotTimePopup", NO_EVENT_RUNS},
    {"UIInheritRuneResultPopup", NO_ROUTE_YET},
    {"UIInheritRuneSelectPopup", NO_ROUTE_YET},
    {"UIInputFriendCodePopup", NO_ROUTE_YET},
    {"UIInputTextPopup", NO_ROUTE_YET},
    {"UIInquiryPanel", NO_ROUTE_YET},
    {"UIInquiryPopup", NO_ROUTE_YET},
    {"UIInstantPackagePopup", NO_ROUTE_YET},
    {"UIItemAcquisitionPopup", NO_ROUTE_YET},
    {"UILabyrinthGateBattleInfoPopup", NO_ROUTE_YET},
    {"UILabyrinthGatePopup", NO_ROUTE_YET},
    {"UILuckyPigInfoPopup", NO_EVENT_RUNS},
    {"UILuckyPigPopup", NO_EVENT_RUNS},
    {"UIManufactureInfoPopup", NO_ROUTE_YET},
    {"UIMissionPassDetailPopup", NO_ROUTE_YET},
    {"UIMonsterRelationshipPanel", NO_ROUTE_YET},
    {"UIMonsterRelationshipStorePopup", NO_ROUTE_YET},
    {"UIMystericPowerPanel", NO_ROUTE_YET},
    {"UINewUserGuideEventPopup", NO_EVENT_RUNS},
    {"UIOfflineRewardPopup", NO_ROUTE_YET},
    {"UIOldDungeonPanel", NO_ROUTE_YET},
    {"UIOptionPopup", NO_ROUTE_YET},
    {"UIOrbCraftingChanceInfoPopup", NO_ROUTE_YET},
    {"UIOrbEffectInfoPopup", NO_ROUTE_YET},
    {"UIOrbEnchantPopup", NO_ROUTE_YET},
    {"UIOrbInfoPopup", NO_ROUTE_YET},
    {"UIOrbInventoryPopup", NO_ROUTE_YET},
    {"UIOrbPanel", NO_ROUTE_YET},
    {"UIOrbSetInfoPopup", NO_ROUTE_YET},
    {"UIOrbSetListPopup", NO_ROUTE_YET},
    {"UIOrdealDropItemInfoPopup", NO_ROUTE_YET},
    {"UIOrdealDungeonBuffInfoPopup", NO_ROUTE_YET},
    {"UIOrdealDungeonPanel", NO_ROUTE_YET},
    {"UIPhantomInfoPanel", NO_ROUTE_YET},
    {"UIPolishingArtifactResultPopup", NO_ROUTE_YET},
    {"UIPresetPopup", NO_ROUTE_YET},
    {"UIPresetSettingDetailPopup", NO_ROUTE_YET},
    {"UIPresetSettingPopup", NO_ROUTE_YET},
    {"UIPurchaseConfirmPopup", NO_ROUTE_YET},
    {"UIPvpResultPopup", NO_ROUTE_YET},
    {"UIRaidRankingInfoPopup", NO_ROUTE_YET},
    {"UIRaidRewardInfoPopup", NO_ROUTE_YET},
    {"UIRankingEventContentPopup", NO_EVENT_RUNS},
    {"UIRankingEventPopup", NO_EVENT_RUNS},
    {"UIRankingInfoPopup", NO_ROUTE_YET},
    {"UIReddotOptionPopup", NO_ROUTE_YET},
    {"UIRelicInfoPanel", NO_ROUTE_YET},
    {"UIRemoveInheritRuneStatPopup", NO_ROUTE_YET},
    {"UIReportPopup", NO_ROUTE_YET},
    {"UIReviewPopup", NO_ROUTE_YET},
    {"UIRuneCollectionPanel", NO_ROUTE_YET},
    {"UIRuneComposeAllConfirmPopup", NO_ROUTE_YET},
    {"UIRuneInfoPanel", NO_ROUTE_YET},
    {"UIRuneInfoPopup", NO_ROUTE_YET},
    {"UISelectBeastDemonInventoryPopup", NO_ROUTE_YET},
    {"UISelectCarriageInventoryPopup", NO_ROUTE_YET},
    {"UISelectGuildMarkColorPopup", NO_GUILD_PAGES},
    {"UISelectGuildMarkPopup", NO_GUILD_PAGES},
    {"UISelectInquiryPopup", NO_ROUTE_YET},
    {"UISelectLanguagePopup", NO_ROUTE_YET},
    {"UISelectOrbInventoryPopup", NO_ROUTE_YET},
    {"UISelectOrbScrollInventoryPopup", NO_ROUTE_YET},
    {"UISelectShockTroopMarkColorPopup", IN_NO_TROOP},
    {"UISelectShockTroopMarkPopup", IN_NO_TROOP},
    {"UIServerArenaRewardInfoPopup", NO_ROUTE_YET},
    {"UIServerArenaSelectPopup", NO_ROUTE_YET},
    {"UIServerRandomBoxInfoPopUp", NO_ROUTE_YET},
    {"UIShockTroopFlagBattleSettingPopup", IN_NO_TROOP},
    {"UIShockTroopJoinListPopup", IN_NO_TROOP},
    {"UIShockTroopMemberDetailPopup", IN_NO_TROOP},
    {"UIShockTroopMemberListPopup", IN_NO_TROOP},
    {"UIShockTroopPanel", IN_NO_TROOP},
    {"UIShockTroopStorageMergePopup", IN_NO_TROOP},
    {"UIShowcaseEquipmentInfoPopup", NO_ROUTE_YET},
    {"UIShowcaseInfoPanel", NO_ROUTE_YET},
    {"UIShowcaseListPopup", NO_ROUTE_YET},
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
    {"UISoulInfoPopup", NO_ROUTE_YET},
    {"UISoulInventoryPanel", NO_ROUTE_YET},
    {"UISoulPanel", NO_ROUTE_YET},
    {"UISoulTowerConfirmPopup", NO_ROUTE_YET},
    {"UISoulTowerDungeonPanel", NO_ROUTE_YET},
    {"UISoulTowerSweepPopup", NO_ROUTE_YET},
    {"UISpecialAppearanceInfoPopup", NO_ROUTE_YET},
    {"UISpecialEquipmentInfoPopup", NO_ROUTE_YET},
    {"UISpecialEquipmentPanel", NO_ROUTE_YET},
    {"UISpecialMissionPopup", NO_EVENT_RUNS},
    {"UISpeedModePopup", NO_ROUTE_YET},
    {"UISpiritBlessingPopup", NO_ROUTE_YET},
    {"UIStarterPackagePopup", NO_ROUTE_YET},
    {"UISummonChanceInfoPopup", NO_ROUTE_YET},
    {"UISummonEventListPopup", NO_EVENT_RUNS},
    {"UISummonEventPanel", NO_EVENT_RUNS},
    {"UISummonPopup", NO_ROUTE_YET},
    {"UIThanksGivingEventPanel", NO_EVENT_RUNS},
    {"UIThemeBossConfirmPopup", NO_ROUTE_YET},
    {"UITimeAttackPopup", NO_EVENT_RUNS},
    {"UITotalPassiveInfoPopup", NO_ROUTE_YET},
    {"UITotalThemeBossPopup", NO_ROUTE_YET},
    {"UITrackingPromptPopup", NO_ROUTE_YET},
    {"UITrainingMissionInfoPanel", NO_ROUTE_YET},
    {"UITraitInfoPanel", NO_ROUTE_YET},
    {"UIUpgradeRuneOptionPopup", NO_ROUTE_YET},
    {"UIUseCostConfirmPopup", NO_ROUTE_YET},
    {"UIUseOrbScrollPopup", NO_ROUTE_YET},
    {"UIUseSpeedUpTicketPopup", NO_ROUTE_YET},
    {"UIUseTimeItemPopup", NO_ROUTE_YET},
    {"UIUserPassiveInfoPopup", NO_ROUTE_YET},
    {"UIVipPurchasePopup", NO_ROUTE_YET},
    {"UIVipRewardReceivePopup", NO_ROUTE_YET},
    {"UIWebViewPopup", NO_ROUTE_YET},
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
