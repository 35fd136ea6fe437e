/*
 * Answers clicks on the side buttons by looking up an opener in MainEntries and calling it, or by
 * pushing a panel directly. The mission, event, ranking event and bulk upgrade screens get
 * UpdateSideBtn as their close callback, so the ad buff button is checked afresh when the player
 * returns. Coroutines wait for the user data and for contents to unlock before they show an icon
 * or create an event. Each is kept in a field through which a later call restarts it;
 * StartSideRoutines and RefreshSideButtons set them going.
 */
#include "core/options/OptionManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/ports/StartUpFeatures.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/arena/UIArenaIcon.h"
#include "screens/attendance/UIAttendancePopup.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UIEffectIcon.h"
#include "screens/hud/UIEffectInfoPopup.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UITopStatusBar.h"
#include "screens/ranking_events/UIRankingEventPopup.h"
#include "tables/types/ContentsLockType.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

// The buttons beside the fight that lead to other screens, the icons of contents that open later, and the
// player's effect icons. A button whose screen is not built stays hidden.

namespace ember {

namespace {

constexpr TextId NO_OFFLINE_REWARD_TEXT{9642};
constexpr TextId NO_EQUIPMENT_TEXT{10325};
constexpr double ATTENDANCE_DELAY_SECONDS = 3;
constexpr double STACK_POLL_SECONDS = 0.5;
constexpr double SIDE_BUTTON_SECONDS = 0.25;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// A screen counts as built when MainEntries holds a non-empty opener for its type; the same test
// decides in Open whether a click does anything.
bool IsBuilt(SideButtonType type) {
    return static_cast<bool>(MainEntries::SideButton(type));
}

// Without an opener the call does nothing, and the callbacks are dropped without being run.
void Open(SideButtonType type, PanelCallbacks callbacks = {}) {
    if (const MainEntries::Opener& open = MainEntries::SideButton(type)) {
        open(std::move(callbacks));
    }
}

}  // namespace

void UIGamePanel::BindSideButtons(Bindings& b) {
    b("AdBuffEffectBtnObj", AdBuffEffectBtnObj);
    b("ArticleBtn", ArticleBtn);
    b("MailBtn", MailBtn);
    b("MissionBtn", MissionBtn);
    b("EventBtn", EventBtn);
    b("EquipmentBtn", EquipmentBtn);
    b("AdventureMapBtn", AdventureMapBtn);
    b("tutoDeem", tutoDeem);
    // The scene may lack this object, so CloseMissionDeem tests it before use.
    b.Optional("copyMissionInfo", copyMissionInfo);
    b("EffectIconList", EffectIconList);
    b("_rankingEventRedDot", _rankingEventRedDot);
    b("_rankingEventIconObj", _rankingEventIconObj);
    b("_summonEventIconObj", _summonEventIconObj);
    b("_imageRankingEventIcon", _imageRankingEventIcon);
    b("_spriteRankingEventEnabled", _spriteRankingEventEnabled);
    b("_spriteRankinEventDisabled", _spriteRankinEventDisabled);
    b("arenaIcon", arenaIcon);
    b("PopupTopStatusBar", popupTopStatusBar);
    b("BossStart", bossStart);
    b("ADbird", ADbird);
    b("timeAttackIcon", timeAttackIcon);
    b("hotTimeIcon", hotTimeIcon);
    b("luckyPigIcon", luckyPigIcon);
    b("consumeEventIcon", consumeEventIcon);
    b("amountEventIcon", amountEventIcon);
    b("starterPackageIconList", starterPackageIconList);
    b("beastDemonEventIcon", beastDemonEventIcon);
    b("adRemovePackageIcon", adRemovePackageIcon);
    b("fishingEventIcon", fishingEventIcon);
    b("newUserGuideEventIcon", newUserGuideEventIcon);
    b.Handler("OnMissionBtnClick", &UIGamePanel::OnMissionBtnClick);
    b.Handler("OnEventBtnClick", &UIGamePanel::OnEventBtnClick);
    b.Handler("OnRankingEventBtnClick", &UIGamePanel::OnRankingEventBtnClick);
    b.Handler("OnArticleBtnClick", &UIGamePanel::OnArticleBtnClick);
    b.Handler("OnMailBtnClick", &UIGamePanel::OnMailBtnClick);
    b.Handler("OnAddBuffEffectPopupBtnClick", &UIGamePanel::OnAddBuffEffectPopupBtnClick);
    b.Handler("ShowEffectInfoPopup", &UIGamePanel::ShowEffectInfoPopup);
    b.Handler("ReceiveOfflineReward", &UIGamePanel::ReceiveOfflineReward);
    b.Handler("OnUpdateEquipmentBtnClick", &UIGamePanel::OnUpdateEquipmentBtnClick);
    b.Handler("ShowAdventurePanelClick", &UIGamePanel::ShowAdventurePanelClick);
}

// Both icons are hidden before their routines start, because the routines wait for an unlock and
// show them only afterwards. The beast event has no icon to hide here.
void UIGamePanel::StartSideRoutines() {
    _rankingEventIconObj->SetActive(false);
    RestartRoutine(_openRankingEventIconCor, OpenRankingEventIcon());
    arenaIcon->SetActive(false);
    RestartRoutine(_openArenaIconCor, OpenArenaIcon());
    RestartRoutine(_openBeastEventCor, OpenBeastEvent());
}

// Restarts the check-in and the ad buff loop, then sets the buttons that need no polling. Article
// and mail depend on an option as well as on their screen, so they go through UpdateLobbyBtn.
void UIGamePanel::RefreshSideButtons() {
    RestartRoutine(showAttendancePopupRoutine, ShowAttendancePopup());
    RestartRoutine(updateSideBtnRoutine, UpdateSideBtnRoutine());
    UpdateLobbyBtn();
    MissionBtn->SetActive(IsBuilt(SideButtonType::MISSION));
    EventBtn->SetActive(IsBuilt(SideButtonType::EVENT));
    EquipmentBtn->SetActive(IsBuilt(SideButtonType::BULK_UPGRADE));
    AdventureMapBtn->SetActive(IsBuilt(SideButtonType::ADVENTURE_MAP));
}

bool UIGamePanel::IsRankingEventRedDot() const {
    return _rankingEventRedDot && _rankingEventRedDot->IsRedDotOn();
}

// Fetches the popup on first use and keeps it. An empty result is not remembered as final: the
// next call asks again, and callers have to test what they get.
Ref<UIRankingEventPopup> UIGamePanel::RankingEventPopup() {
    if (!_rankingEventPopup) {
        _rankingEventPopup = UIManagedPanel::Get<UIRankingEventPopup>();
    }
    return _rankingEventPopup;
}

void UIGamePanel::UpdateRankingEventIcon(bool active) {
    ResourceManager::SetSprite(_imageRankingEventIcon, ResourceType::ATLAS_PUBLIC,
                               active ? _spriteRankingEventEnabled : _spriteRankinEventDisabled);
}

// This can clear the dot but not light it: false turns it off, while true leaves it in the state
// it already has.
void UIGamePanel::SetRankingEventRedDot(bool active) {
    if (_rankingEventRedDot) {
        _rankingEventRedDot->SetActive(active && _rankingEventRedDot->ActiveSelf());
    }
}

// Restarting the loop begins with a new check instead of waiting out the rest of the current
// pause.
void UIGamePanel::UpdateSideBtn() {
    RestartRoutine(updateSideBtnRoutine, UpdateSideBtnRoutine());
}

void UIGamePanel::UpdateLobbyBtn() {
    OnUpdateLobbyArticleBtn();
    OnUpdateLobbyMailBtn();
}

void UIGamePanel::OnUpdateLobbyArticleBtn() {
    // The option has to be exactly 1 and the screen has to be built; either one failing hides the
    // button.
    ArticleBtn->SetActive(OptionManager::GetOption(OptionType::TURN_ON_LOBBY_ARTICLE) == 1 &&
                          IsBuilt(SideButtonType::ARTICLE));
}

void UIGamePanel::OnUpdateLobbyMailBtn() {
    MailBtn->SetActive(OptionManager::GetOption(OptionType::TURN_ON_LOBBY_MAIL) == 1 &&
                       IsBuilt(SideButtonType::MAIL));
}

void UIGamePanel::CloseMissionDeem() {
    if (copyMissionInfo) {
        copyMissionInfo->Destroy();
        // Clearing the reference keeps a second call from destroying the same object again.
        copyMissionInfo = nullptr;
    }
    tutoDeem->SetActive(false);
}

void UIGamePanel::OnMissionBtnClick() {
    Open(SideButtonType::MISSION, {.onClose = Callback(this, &UIGamePanel::UpdateSideBtn)});
}

void UIGamePanel::OnEventBtnClick() {
    Open(SideButtonType::EVENT, {.onClose = Callback(this, &UIGamePanel::UpdateSideBtn)});
}

void UIGamePanel::OnRankingEventBtnClick() {
    if (const Ref<UIRankingEventPopup> popup = RankingEventPopup()) {
        PushPanel(*popup, {}, {.onClose = Callback(this, &UIGamePanel::UpdateSideBtn)});
    }
    // The dot is cleared even when no popup could be fetched, since the click itself counts as
    // having looked.
    SetRankingEventRedDot(false);
}

void UIGamePanel::OnArticleBtnClick() {
    Open(SideButtonType::ARTICLE);
}

void UIGamePanel::OnMailBtnClick() {
    Open(SideButtonType::MAIL);
}

void UIGamePanel::OnAddBuffEffectPopupBtnClick() {
    Open(SideButtonType::AD_BUFF);
}

void UIGamePanel::ShowEffectInfoPopup() {
    PushPanel<UIEffectInfoPopup>();
}

void UIGamePanel::OnEffectIconClick(UIEffectIcon&) {
    ShowEffectInfoPopup();
}

void UIGamePanel::OnUpdatePlayerEffect(const UpdatePlayerEffectEventData& data) {
    playerEffectList = data.EffectList;
    // The number of icons is fixed by the scene. With 5 icons and 2 effects the last 3 icons are
    // hidden; with 7 effects the last 2 effects get no icon.
    for (size_t i = 0; i < EffectIconList.size(); ++i) {
        if (i >= playerEffectList.size()) {
            EffectIconList[i]->SetActive(false);
            continue;
        }
        EffectIconList[i]->SetActive(true);
        EffectIconList[i]->SetBattleUI(playerEffectList[i],
                                       [this](UIEffectIcon& icon) { OnEffectIconClick(icon); });
    }
}

void UIGamePanel::ReceiveOfflineReward() {
    int minutes = 0;
    int64_t exp = 0;
    OfflineRewardRules::DropItemMap drops;
    // The reward is claimed here and its minutes, experience and items come back through the three
    // locals. When nothing is claimed, the player gets a notice and no popup.
    if (!User().OfflineRewards().ReceiveOfflineReward(minutes, exp, drops)) {
        UINoticeManager::ShowDefaultNotice(NO_OFFLINE_REWARD_TEXT);
        return;
    }
    // The claim has already been made at this point, so a missing opener only skips the popup that
    // presents it.
    if (const MainEntries::OfflineRewardOpener& open = MainEntries::OfflineRewardPopup()) {
        open({.minutes = minutes, .exp = exp, .drops = std::move(drops)});
    }
}

void UIGamePanel::OnUpdateEquipmentBtnClick() {
    // Bulk upgrade has nothing to work on without equipment, so an empty list ends in a notice
    // instead of a screen.
    if (User().Equipment().GetUserEquipmentList({}).empty()) {
        UINoticeManager::ShowDefaultNotice(NO_EQUIPMENT_TEXT);
        return;
    }
    Open(SideButtonType::BULK_UPGRADE, {.onClose = Callback(this, &UIGamePanel::UpdateSideBtn)});
}

void UIGamePanel::ShowAdventurePanelClick() {
    Open(SideButtonType::ADVENTURE_MAP);
    // These calls follow the opening of the map, and they run even when the map has no opener.
    ContentsPopupRules& popups = User().ContentsPopups();
    popups.ShowSoulEgoContentsPopup();
    popups.ShowRaidContentsPopup();
    popups.ShowOrdealDungeonContentsPopup();
    popups.ShowFinalTowerContentsPopup();
}

Routine UIGamePanel::OpenRankingEventIcon() {
    // Find is tested first, so User() is not reached on a poll that comes before the manager
    // exists. The other waits below use the same order.
    co_await WaitUntil([] { return UserInfoManager::Find() && User().ContentsPopups().IsClearTutorial(); });
    // The icon leads to the ranking event, which shows once its screen is built.
    _rankingEventIconObj->SetActive(IsBuilt(SideButtonType::RANKING_EVENT));
}

Routine UIGamePanel::OpenArenaIcon() {
    co_await WaitUntil([] {
        return UserInfoManager::Find() &&
               User().Contents().CheckContentsActivate(ContentsLockType::SERVER_ARENA, false);
    });
    arenaIcon->SetActive(true);
    // The icon component is looked for below the object, and the object stays shown even if none
    // is found.
    if (UIArenaIcon* icon = arenaIcon->GetComponentInChildren<UIArenaIcon>()) {
        icon->SetActiveIcon(true);
    }
}

// Waits for the unlock and creates the event once; the routine then ends.
Routine UIGamePanel::OpenBeastEvent() {
    co_await WaitUntil([] {
        return UserInfoManager::Find() &&
               User().Contents().CheckContentsActivate(ContentsLockType::BEAST_DEMON, false);
    });
    Player::BeastDemonEvent::CreateEvent();
}

// Offers the check-in to players who have reached the last training mission. The others leave at
// once, and a later RefreshSideButtons tests them again.
Routine UIGamePanel::ShowAttendancePopup() {
    if (!UserInfoManager::Find() || !User().TrainingMissions().IsLastTrainingMission()) {
        co_return;
    }
    // Real time is used so that a change in game speed does not alter the delay.
    co_await WaitSecondsRealtime(ATTENDANCE_DELAY_SECONDS);
    // A screen opened while the events load keeps the top: the check-in waits again until it is closed.
    do {
        // Example: a screen is open after the 3 seconds, so the stack is polled every 0.5 seconds
        // until it empties. If another opens during the refresh below, the outer loop starts over
        // from here.
        while (!UIPanelStackManager::Instance().IsEmpty()) {
            co_await WaitSecondsRealtime(STACK_POLL_SECONDS);
        }
        // Tested on every round, because the check-in may have stopped being due while the routine
        // was waiting.
        if (!User().Reddots().ShowReddot(ReddotType::CAN_ATTENDANCE, true)) {
            co_return;
        }
        co_await StartUpFeatures::AsyncRefreshRankingEventDto();
    } while (!UIPanelStackManager::Instance().IsEmpty());
    if (Ref<UIAttendancePopup> attendance = PushPanel<UIAttendancePopup>()) {
        attendance->SetUI();
    }
    // The summon event check runs after the check-in popup has been pushed, and also if the push
    // returned nothing. The early exits above skip it.
    if (const MainEntries::Opener& checkSummonEvent =
            MainEntries::SideButton(SideButtonType::SUMMON_EVENT_CHECK)) {
        checkSummonEvent({});
    }
}

Routine UIGamePanel::UpdateSideBtnRoutine() {
    while (true) {
        if (UserInfoManager::Find()) {
            BuffRules& buffs = User().Buffs();
            // The buff is offered only when all three hold: the last training mission is reached,
            // no ad gold buff is running and no ad pass is active. Once a running buff ends, the
            // button can return within about a quarter of a second.
            const bool offersBuff = User().TrainingMissions().IsLastTrainingMission() &&
                                    !buffs.HasBuffEffect(BuffEffectType::AD_GOLD_AMOUNT_UP) &&
                                    !buffs.IsAdPassActivated();
            AdBuffEffectBtnObj->SetActive(offersBuff && IsBuilt(SideButtonType::AD_BUFF));
        }
        // The pause stands outside the test for the manager; without it, the loop would spin
        // without yielding while there is no user data.
        co_await WaitSecondsRealtime(SIDE_BUTTON_SECONDS);
    }
}

}  // namespace ember
