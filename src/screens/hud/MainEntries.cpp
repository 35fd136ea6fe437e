/*
 * Answers where the main screen's tabs, side buttons and quick-menu entries lead, from tables that
 * are built at the first lookup and not changed afterwards. A tab resolves to a view's template
 * name, a button or entry to a function that takes the callbacks and opens the screen. A key
 * without a line resolves to an empty name or an empty function, so callers have to test the
 * result before they use it. The openers for the offline reward and for one skill stand outside
 * the tables because they take arguments of their own.
 */
#include "screens/hud/MainEntries.h"

#include <map>
#include <string>

#include "battle/ports/BattleHud.h"
#include "engine/scene/Node.h"
#include "player/models/demon_town/DemonTown.h"
#include "screens/alchemy/UIAlchemyPanel.h"
#include "screens/arena/ArenaPanels.h"
#include "screens/battle_field/UISelectBattleFieldPopup.h"
#include "screens/carriage/UICarriagePanel.h"
#include "screens/commerce/UICommercePanel.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/covenant/UICovenantofBloodPanel.h"
#include "screens/equipment/UIBulkEnchantPopup.h"
#include "screens/exchange/UIExchangePanel.h"
#include "screens/foods/UIFoodInfoPanel.h"
#include "screens/friend_invite/UIFriendInvitePanel.h"
#include "screens/hidden_temple/UIHiddenTemplePanel.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/offline_reward/UIOfflineRewardPopup.h"
#include "screens/orbs/UIOrbPanel.h"
#include "screens/passes/SeasonPassScreens.h"
#include "screens/presets/UIPresetPopup.h"
#include "screens/quick_menu/QuickMenuType.h"
#include "screens/quick_menu/UIQuickMenuView.h"
#include "screens/relics/UIRelicInfoPanel.h"
#include "screens/sieges/UISiegeInfoPanel.h"
#include "screens/skills/UISkillInfoPopup.h"
#include "screens/skills/UISkillView.h"
#include "screens/soul/UISoulInventoryPanel.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel.h"

namespace ember::MainEntries {

namespace {

// To show an entry whose screen is now built, fill in its line: a view's template name, or an opener such
// as `Push("UIMailInfoPopup")`, or a lambda that pushes the panel and fills it.

const std::map<MainTabType, std::string_view>& TabViews() {
    // A tab left out here gets an empty name from TabView, and HasTab then reports false. The
    // names are literals, so the views handed out stay valid for the whole run.
    static const std::map<MainTabType, std::string_view> views = {
        {MainTabType::NONE, "UIDefaultView"},   {MainTabType::CHARACTER, "UICharacterView"},
        {MainTabType::ITEM, "UIItemView"},      {MainTabType::SKILL, "UISkillView"},
        {MainTabType::DOLL, "UIDollView"},      {MainTabType::SHOP, "UIStoreView"},
        {MainTabType::MENU, "UIQuickMenuView"},
    };
    return views;
}

const std::map<SideButtonType, Opener>& SideButtons() {
    // Built once, at the first call, and then kept, so the references that SideButton returns into
    // it stay valid. Push only wraps a name, so filling the table creates no panel.
    static const std::map<SideButtonType, Opener> openers = {
        {SideButtonType::MISSION, Push("UIMissionInfoPanel")},
        {SideButtonType::EVENT, Push("UIEventInfoPanel")},
        {SideButtonType::RANKING_EVENT, Push("UIRankingEventPopup")},
        {SideButtonType::ARTICLE, Push("UIArticlePopup")},
        {SideButtonType::MAIL, Push("UIMailInfoPopup")},
        {SideButtonType::AD_BUFF, Push("UIAdBuffEffectPopup")},
        {SideButtonType::BULK_UPGRADE,
         [](PanelCallbacks callbacks) { UIBulkEnchantPopup::Open(std::move(callbacks.onClose)); }},
        {SideButtonType::ADVENTURE_MAP, Push("UIAdventurePanel")},
        {SideButtonType::CHARACTER_INFO, Push("UICharacterInfoPopup")},
        {SideButtonType::BUFF_EFFECT_INFO, Push("UIBuffEffectInfoPopup")},
        {SideButtonType::SUMMON_EVENT_CHECK, [](PanelCallbacks) { BattleHud::CheckSummonEvent(); }},
        {SideButtonType::SPECIAL_APPEARANCE_STATS,
         [](PanelCallbacks callbacks) {
             // PushPanel can come back empty, and then there is no popup to fill.
             if (Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>({}, std::move(callbacks))) {
                 popup->SetDetailSpecialApeearanceStatUI();
             }
         }},
        // The season pass popup, then its detail popup of the special pass.
        {SideButtonType::SEASON_PASS_GUIDE,
         [](PanelCallbacks callbacks) {
             // The season pass screens are given a plain close function, so only onClose is handed
             // on from the callbacks.
             SeasonPassScreens::OpenSeasonPass(vantel::SeasonPassType::Special, std::move(callbacks.onClose));
         }},
    };
    return openers;
}

const std::map<QuickMenuType, Opener>& QuickMenuOpeners() {
    // The openers differ by what the panel needs. Push is enough for one that only has to be
    // shown, a lambda that pushes and then calls SetUI serves one that has to be filled, and a
    // panel fetched with Get is opened through its own Open.
    static const std::map<QuickMenuType, Opener> openers = {
        {QuickMenuType::ARTICLE, Push("UIArticlePopup")},
        {QuickMenuType::MAIL, Push("UIMailInfoPopup")},
        {QuickMenuType::MISSION_PANEL, Push("UIMissionInfoPanel")},
        {QuickMenuType::EVENT, Push("UIEventInfoPanel")},
        {QuickMenuType::ATTENDANCE, Push("UIAttendancePopup")},
        {QuickMenuType::SIEGE_INFO,
         [](PanelCallbacks callbacks) { PushPanel<UISiegeInfoPanel>({}, std::move(callbacks))->SetUI(); }},
        {QuickMenuType::RANKING, Push("UIRankingInfoPopup")},
        {QuickMenuType::THANKS_GIVING_EVENT,
         [](PanelCallbacks callbacks) {
             PushPanel<UIThanksGivingEventPanel>({}, std::move(callbacks))->SetUI();
         }},
        {QuickMenuType::Guild, Push("UIGuildPanel")},
        {QuickMenuType::ShockTroop, Push("UIShockTroopPanel")},
        {QuickMenuType::CovenantofBlood,
         [](PanelCallbacks) { UIManagedPanel::Get<UICovenantofBloodPanel>()->Open(true); }},
        {QuickMenuType::BattleField,
         [](PanelCallbacks) { UIManagedPanel::Get<UISelectBattleFieldPopup>()->Open(); }},
        {QuickMenuType::Arena, [](PanelCallbacks) { ArenaPanels::OpenFromQuickMenu(); }},
        {QuickMenuType::SOUL,
         [](PanelCallbacks callbacks) {
             UIManagedPanel::Get<UISoulInventoryPanel>()->Open(std::move(callbacks));
         }},
        {QuickMenuType::CARRIAGE, [](PanelCallbacks) { UIManagedPanel::Get<UICarriagePanel>()->Open(); }},
        {QuickMenuType::ORB,
         [](PanelCallbacks callbacks) { PushPanel<UIOrbPanel>({}, std::move(callbacks))->Open(); }},
        {QuickMenuType::COMMERCE, [](PanelCallbacks) { UIManagedPanel::Get<UICommercePanel>()->Open(); }},
        {QuickMenuType::HIDDEN_TEMPLE,
         [](PanelCallbacks) { UIManagedPanel::Get<UIHiddenTemplePanel>()->Open(); }},
        {QuickMenuType::ALCHEMY,
         [](PanelCallbacks) { Task<> open = UIManagedPanel::Get<UIAlchemyPanel>()->Open(); }},
        {QuickMenuType::BLACK_MARKET, Push("UIBlackMarketPanel")},
        {QuickMenuType::RELIC,
         [](PanelCallbacks callbacks) {
             PushPanel<UIRelicInfoPanel>({}, std::move(callbacks))->SetUI(SavedRelicType());
         }},
        {QuickMenuType::COOKING,
         [](PanelCallbacks callbacks) { PushPanel<UIFoodInfoPanel>({}, std::move(callbacks))->SetUI(); }},
        {QuickMenuType::EXCHANGE,
         [](PanelCallbacks callbacks) { PushPanel<UIExchangePanel>({}, std::move(callbacks))->SetUI(); }},
        {QuickMenuType::FRIEND_INVITE, [](PanelCallbacks) { UIFriendInvitePanel::Open(); }},
        {QuickMenuType::PRESET,
         [](PanelCallbacks callbacks) {
             UIManagedPanel::Get<UIPresetPopup>()->Open(std::move(callbacks.onClose));
         }},
        {QuickMenuType::DEMONTOWN,
         [](PanelCallbacks) { Player::DemonTown::OpenDemonTownPanel(DemonTownBuildingType::Undefined); }},
        {QuickMenuType::OPTION, Push("UIOptionPopup")},
    };
    return openers;
}

// The popup is pushed without callbacks, so nobody is told when it closes.
const OfflineRewardOpener OFFLINE_REWARD_POPUP = [](const OfflineRewardShown& shown) {
    if (Ref<UIOfflineRewardPopup> popup = PushPanel<UIOfflineRewardPopup>()) {
        popup->SetUI(shown.minutes, shown.exp, shown.drops);
    }
};

// Wraps the caller's close callback instead of replacing it. The old function is moved into the
// lambda's capture before the lambda is assigned over it, so it survives the assignment. At
// closing it runs first, and the skill tab is refreshed after it.
const SkillInfoOpener SKILL_INFO_POPUP = [](int64_t skillId, PanelCallbacks callbacks) {
    // The skill bar stands over the skill tab, whose cards show the levels and copies that the popup spends.
    callbacks.onClose = [onClose = std::move(callbacks.onClose)] {
        // Calling an empty std::function throws, and a caller may pass no close callback.
        if (onClose) {
            onClose();
        }
        // Looked up at closing time rather than captured, so a tab that came or went while the
        // popup was open is handled.
        if (UISkillView* tab = Node::FindComponent<UISkillView>()) {
            tab->RefreshUI(false);
        }
    };
    PushPanel<UISkillInfoPopup>({}, std::move(callbacks))->SetUI(skillId);
};

// Gives the lookups something with a lasting address to return for a missing key; it tests as
// false.
const Opener NO_OPENER;

}  // namespace

std::string_view TabView(MainTabType tab) {
    const auto found = TabViews().find(tab);
    return found == TabViews().end() ? std::string_view{} : found->second;
}

bool HasTab(MainTabType tab) {
    return !TabView(tab).empty();
}

// The result may be empty, and calling it untested would throw std::bad_function_call.
const Opener& SideButton(SideButtonType type) {
    const auto found = SideButtons().find(type);
    return found == SideButtons().end() ? NO_OPENER : found->second;
}

const Opener& QuickMenu(QuickMenuType type) {
    const auto found = QuickMenuOpeners().find(type);
    return found == QuickMenuOpeners().end() ? NO_OPENER : found->second;
}

const OfflineRewardOpener& OfflineRewardPopup() {
    return OFFLINE_REWARD_POPUP;
}

const SkillInfoOpener& SkillInfoPopup() {
    return SKILL_INFO_POPUP;
}

Opener Push(std::string_view className) {
    // The name is copied into the function because the characters behind the view may not outlive
    // this call, while the opener runs later.
    return [name = std::string(className)](PanelCallbacks callbacks) {
        // The panel is looked up at each opening. When none is found nothing is pushed, and the
        // callbacks are dropped without being called.
        if (UIManagedPanel* panel = UIManagedPanel::Get(name)) {
            UIPanelStackManager::Instance().PushPanel(panel, {}, std::move(callbacks));
        }
    };
}

}  // namespace ember::MainEntries
