/*
 * Keeps one goal on the quest bar, a random open level mission or else the current quest, and pays
 * its reward on a tap. LevelMissionDBKey holds the mission on show, and 0 stands for the quest.
 * Update events renew the count and play an effect, and a completed mission makes Show pick again.
 * A tap on an unfinished quest may open the place to work at it and put a finger on the control
 * there, until a tap, a drag or a panel change removes it. The second component shows the quest's
 * title and reward alone.
 */
#include "screens/quest_bar/UIQuestInfo.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/options/OptionManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/MissionRecords.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/adventure/UIAdventurePanel.h"
#include "screens/adventure/UINewAdeventurePanelWorld.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/quest_bar/LevelMissionPick.h"
#include "screens/quest_bar/QuestGuides.h"
#include "screens/tutorial/GuideControls.h"
#include "screens/widgets/CountGauge.h"
#include "sdk/ui/VantelButton.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/Icons.h"
#include "tables/wording/MissionTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/Wording.h"
#include "ui/tweens/UITweens.h"

namespace ember {

namespace {

using enum QuestType;

constexpr TextId UNFINISHED_MISSION_TEXT{10509};
constexpr TextId MISSION_REWARD_TEXT{10136};
constexpr TextId UNFINISHED_QUEST_TEXT{10329};
constexpr TextId OVERACHIEVED_TEXT{10806};
constexpr TextId QUEST_REWARD_TEXT{10687};
constexpr const char* BRACKETED_FORMAT = "({0})";

/// Progress past the target is held at it: a met goal reads "53/53", never "83/53".
std::string Bracketed(int64_t count, int64_t of) {
    return Localization::Dev(BRACKETED_FORMAT, CountGauge::Pair(std::min(count, of), of));
}

/// The quests that the adventure panel leads to: its tab, the stage button of the world that the finger
/// points at, and whether the difficulty is chosen before the tab.
struct AdventureGuide {
    QuestType type;
    AdventurePanelTabType tab;
    int stageButton;
    bool difficultyFirst;
};

// The stage button is counted from 0 within the chosen tab, so the CHALLENGE entries run from 0 to
// 7 and have to follow the order of that tab's buttons.
constexpr std::array ADVENTURE_GUIDES = {
    AdventureGuide{CLEAR_THEME_BOSS, AdventurePanelTabType::BOSS, 0, false},
    AdventureGuide{CLEAR_GOLD_DUNGEON, AdventurePanelTabType::CHALLENGE, 0, false},
    AdventureGuide{CLEAR_MATERIAL_DUNGEON, AdventurePanelTabType::CHALLENGE, 1, false},
    AdventureGuide{CLEAR_DARK_TOWER, AdventurePanelTabType::CHALLENGE, 2, false},
    AdventureGuide{CLEAR_DRAGON_DUNGEON, AdventurePanelTabType::CHALLENGE, 3, true},
    AdventureGuide{CLEAR_MIDDLE_BOSS, AdventurePanelTabType::CHALLENGE, 4, true},
    AdventureGuide{CLEAR_RUNE_DUNGEON, AdventurePanelTabType::CHALLENGE, 5, true},
    AdventureGuide{CLEAR_EXP_DUNGEON, AdventurePanelTabType::CHALLENGE, 6, true},
    AdventureGuide{CLEAR_WORLD_BOSS, AdventurePanelTabType::CHALLENGE, 7, true},
};

/// The difficulty that the adventure rows open on.
constexpr int GUIDED_DIFFICULTY = 1;

/// The adventure panel's row of difficulty buttons, as its template names it.
constexpr std::string_view DIFFICULTY_BUTTONS = "difficulties";
/// The panel's other controls that choose another difficulty: the arrows beside its name and the page
/// buttons, which may be hidden when the guide starts.
constexpr std::array<std::string_view, 4> DIFFICULTY_STEPS = {"_buttonLeft", "_buttonRight",
                                                              "_viewPage/pageLeft", "_viewPage/pageRight"};

// For these a tap on the unfinished quest shows a notice and opens nothing.
constexpr std::array NO_SHORTCUT_QUESTS = {LEVEL_UP, GET_ITEM_COUNT, KILL_MONSTER, CLEAR_NORMAL_STAGE,
                                           PLAY_TIME};

template <class List>
bool Holds(const List& list, QuestType type) {
    return std::ranges::find(list, type) != list.end();
}

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Null for an unknown item; the callers then leave the texts and the picture as they were.
const ItemInfoData* ItemRow(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

}  // namespace

REGISTER_COMPONENT(UIQuestInfo);
REGISTER_COMPONENT(UILevelMissionInfo);

void UIQuestInfo::Bind(Bindings& b) {
    b("ExtendedObj", ExtendedObj);
    b("TitleText", TitleText);
    b("ValueText", ValueText);
    b("RewardImage", RewardImage);
    b("RewardText", RewardText);
    b("CompleteObj", CompleteObj);
    b("EffectImageTweener", EffectImageTweener);
    b("FingerTemplate", FingerTemplate);
    b.Handler("OnReceiveBtnClick", &UIQuestInfo::OnReceiveBtnClick);
}

void UIQuestInfo::OnEnable() {
    UIEventManager::Register(UIEventType::UPDATE_LEVEL_MISSION, this, &UIQuestInfo::OnUpdateLevelMission);
    UIEventManager::Register(UIEventType::UPDATE_QUEST, this, &UIQuestInfo::OnUpdateQuest);
    UIEventManager::Register(UIEventType::UPDATE_QUEST_INFO_VIEW, this, &UIQuestInfo::OnUpdateQuestInfoView);
    // A change of panel takes the finger away, so a guide must open its panels before it places
    // the finger.
    UIPanelStackManager::Instance().RegistChangePanel(this, [this] { RemoveFinger(); });
    Show();
}

void UIQuestInfo::OnDisable() {
    UIEventManager::UnregisterAll(this);
    // Find can give null, as when the manager is already gone, and then there is nothing to
    // unregister from.
    if (UIPanelStackManager* stack = UIPanelStackManager::Find()) {
        stack->UnregistChangePanel(this);
    }
}

void UIQuestInfo::SetActiveQuestInfo(bool active) {
    if (active) {
        Show();
    } else {
        DisableQuestInfo();
    }
}

void UIQuestInfo::DisableQuestInfo() {
    // Without a key the next Show can't keep the old mission and picks anew.
    LevelMissionDBKey = 0;
    EffectImageTweener->SetActive(false);
    ExtendedObj->SetActive(false);
}

void UIQuestInfo::Show() {
    if (!UserInfoManager::Find()) {
        return;
    }
    if (ShowsNoGoal()) {
        DisableQuestInfo();
        return;
    }
    if (LevelMissionDBKey != 0) {
        const UserLevelMissionInfo* shown = User().LevelMissions().GetLevelMissionData(LevelMissionDBKey);
        // A mission still open stays on the bar. The pick is random, so without this return each
        // call of Show could switch to another mission.
        if (shown && shown->CompleteTime == 0) {
            return;
        }
    }
    ExtendedObj->SetActive(true);
    showEffectRoutine.StopAndClear();
    if (!UpdateLevelMissionUI()) {
        UpdateQuestUI();
    }
}

bool UIQuestInfo::ShowsNoGoal() {
    // The bar stays hidden until the player is at the last training mission, and while the option
    // is 0.
    return !User().TrainingMissions().IsLastTrainingMission() ||
           OptionManager::GetOption(OptionType::TURN_ON_QUEST_INFO) == 0;
}

// Renews what the bar shows without bringing a hidden bar back. A quest gives way here to a level
// mission that has opened meanwhile, a mission still open gets a new count, and a completed or
// vanished one is replaced through Show.
void UIQuestInfo::Redraw() {
    if (!UserInfoManager::Find() || !ExtendedObj->ActiveSelf()) {
        return;
    }
    if (ShowsNoGoal()) {
        DisableQuestInfo();
        return;
    }
    if (LevelMissionDBKey == 0) {
        if (!UpdateLevelMissionUI()) {
            UpdateQuestUI();
        }
        return;
    }
    const UserLevelMissionInfo* shown = User().LevelMissions().GetLevelMissionData(LevelMissionDBKey);
    if (!shown || shown->CompleteTime != 0) {
        Show();
        return;
    }
    UpdateLevelMissionCountText();
}

bool UIQuestInfo::UpdateLevelMissionUI() {
    // Cleared first, so that both false returns leave the bar in quest mode, which the callers
    // then draw.
    LevelMissionDBKey = 0;
    const std::vector<UserLevelMissionInfo*> picks =
        LevelMissionPick::Candidates(User().LevelMissions().GetUserLevelMissionDataListWithSorting());
    if (picks.empty()) {
        return false;
    }
    const UserLevelMissionInfo& pick = *picks[Random::Range(0, static_cast<int>(picks.size()))];
    if (!ItemRow(GameVariables::BlueGemItemId)) {
        return false;
    }
    // Has to be set before the count is drawn, since UpdateLevelMissionCountText finds the mission
    // by this key.
    LevelMissionDBKey = pick.DBKey;
    TitleText->SetText(
        CommonUI::GetLevelMissionTitleText(pick.MissionType, pick.SubMissionValue, pick.TargetMissionValue));
    UpdateLevelMissionCountText();
    ShowReward(GameVariables::BlueGemItemId, pick.RewardValue);
    return true;
}

void UIQuestInfo::UpdateQuestUI() {
    const QuestRules& quests = User().Quests();
    const QuestInfoData* row = TableManager::QuestInfoTable().TryGetValue(quests.GetCurQuestId());
    if (!row || !ItemRow(row->RewardId)) {
        return;
    }
    TitleText->SetText(Localization::Dev(row->TitleText));
    UpdateQuestCountText();
    ShowReward(row->RewardId, quests.GetMaxQuestRewardValue());
}

void UIQuestInfo::ShowReward(int64_t itemId, Decimal amount) {
    CommonUI::SetCostImage(RewardImage, itemId);
    RewardText->SetText(Localization::Dev("× {0}", CommonUI::GetCostText(amount)));
    // Comes after the text is set, because the layout depends on the amount's width.
    UpdateRewardUIPosition();
}

void UIQuestInfo::UpdateLevelMissionCountText() {
    if (LevelMissionDBKey == 0) {
        return;
    }
    const UserLevelMissionInfo* mission = User().LevelMissions().GetLevelMissionData(LevelMissionDBKey);
    if (!mission) {
        return;
    }
    ValueText->SetText(Bracketed(mission->CurMissionValue, mission->TargetMissionValue));
    // Compares the uncapped count, so 83 of 53 is met although the text reads 53/53.
    CompleteObj->SetActive(mission->CurMissionValue >= mission->TargetMissionValue);
}

void UIQuestInfo::UpdateQuestCountText() {
    const QuestRules& quests = User().Quests();
    const int current = quests.GetCurQuestValue();
    const int target = quests.GetCurMaxQuestValue();
    ValueText->SetText(Bracketed(current, target));
    CompleteObj->SetActive(current >= target);
}

// With an icon 40 wide, an amount 60 wide and a gap of 10, the box becomes 110 wide. The icon's
// centre goes to -35 and the amount's to 25, which leaves 10 between their edges.
void UIQuestInfo::UpdateRewardUIPosition() {
    LevelMissionPick::LayOutReward(RectTransform::Of(RewardImage->GetNode()),
                                   RectTransform::Of(RewardText->GetNode()), REWARD_GAP);
}

// A running effect is stopped first, so quick updates restart it and don't overlap. While the bar
// or a parent is inactive no routine is started.
void UIQuestInfo::StartEffect() {
    showEffectRoutine.StopAndClear();
    if (ActiveInHierarchy()) {
        StartRoutine(showEffectRoutine, ShowEffectRoutine());
    }
}

Routine UIQuestInfo::ShowEffectRoutine() {
    EffectImageTweener->SetActive(true);
    EffectImageTweener->Ready();
    EffectImageTweener->StartTween();
    co_await WaitSecondsRealtime(EffectImageTweener->TweenTime);
    EffectImageTweener->SetActive(false);
}

void UIQuestInfo::OnUpdateQuest() {
    // Level missions that are held but not on the bar, as one whose reward was taken, leave the quest in
    // view, and its count must follow.
    if (LevelMissionDBKey != 0) {
        return;
    }
    UpdateQuestCountText();
    StartEffect();
}

void UIQuestInfo::OnUpdateLevelMission(const UpdateLevelMissionEventData& data) {
    // Other missions also send this event; they leave the bar alone.
    if (LevelMissionDBKey == 0 || data.DBKey != LevelMissionDBKey) {
        return;
    }
    const UserLevelMissionInfo* mission = User().LevelMissions().GetLevelMissionData(LevelMissionDBKey);
    // A CompleteTime of 0 means still open, as in Show, so from 1 on a new goal is picked.
    if (mission && mission->CompleteTime >= 1) {
        Show();
        return;
    }
    UpdateLevelMissionCountText();
    StartEffect();
}

void UIQuestInfo::OnUpdateQuestInfoView() {
    Show();
}

// Pays a finished goal, or tells that it is unfinished and for some quests leads to it. Both
// branches fill the same item, amount and message, so one notice and one Show at the end serve
// both.
void UIQuestInfo::OnReceiveBtnClick() {
    int64_t rewardId = 0;
    Decimal amount;
    std::string message;
    if (CurInfoType() == InfoType::LEVEL_MISSION) {
        LevelMissionRules& missions = User().LevelMissions();
        if (!missions.CanReceiveLevelMissionReward(LevelMissionDBKey)) {
            UINoticeManager::ShowDefaultNotice(UNFINISHED_MISSION_TEXT);
            return;
        }
        missions.ReceiveLevelMissionReward(LevelMissionDBKey, rewardId, amount);
        int64_t additionalId = 0;
        Decimal additional;
        // The pass is asked first, so without it the extra reward isn't requested. The amounts are
        // joined in one notice: 30 and an extra 15 read as 45.
        if (User().Buffs().IsAdPassActivated() &&
            missions.ReceiveAdditionalLevelMissionReward(LevelMissionDBKey, additionalId, additional)) {
            amount += additional;
        }
        message = Localization::Dev(MISSION_REWARD_TEXT);
    } else {
        QuestRules& quests = User().Quests();
        if (!quests.CanReceiveQuestReward()) {
            const QuestInfoData* row = TableManager::QuestInfoTable().TryGetValue(quests.GetCurQuestId());
            if (!row) {
                return;
            }
            if (CanQuestShortcut(*row)) {
                MoveContent(static_cast<QuestType>(row->Id), UNFINISHED_QUEST_TEXT);
            } else {
                UINoticeManager::ShowDefaultNotice(UNFINISHED_QUEST_TEXT);
            }
            return;
        }
        bool isOverachievement = false;
        quests.ReceiveQuestReward(isOverachievement, rewardId, amount);
        message = Localization::Dev(isOverachievement ? OVERACHIEVED_TEXT : QUEST_REWARD_TEXT,
                                    CommonUI::GetCostText(amount));
    }
    UINoticeManager::ShowItemNotice(rewardId, amount, message);
    Show();
}

bool UIQuestInfo::CanQuestShortcut(const QuestInfoData& questData) {
    // The row's id is read as a QuestType, so the table's ids and the enum's values must agree.
    return !Holds(NO_SHORTCUT_QUESTS, static_cast<QuestType>(questData.Id));
}

// Leads to the place where the quest is worked at. The adventure quests have their own way; the
// others need a guide that is built, and without one the text passed in is shown as a notice.
void UIQuestInfo::MoveContent(QuestType questType, TextId lmk) {
    if (const auto adventure = std::ranges::find(ADVENTURE_GUIDES, questType, &AdventureGuide::type);
        adventure != ADVENTURE_GUIDES.end()) {
        GuideToAdventure(adventure->tab, adventure->stageButton, adventure->difficultyFirst);
        return;
    }
    const QuestGuide* guide = QuestGuides::Of(questType);
    if (!guide || !QuestGuides::IsBuilt(*guide)) {
        UINoticeManager::ShowDefaultNotice(lmk);
        return;
    }
    // Checked before the panels are closed, so locked content leaves the player where they were.
    if (!User().Contents().CheckContentsActivate(guide->content, true)) {
        return;
    }
    // The order matters: the old panels go, the tab comes up, and then the guide's opener finds
    // the tab's view and switches its page.
    UIPanelStackManager::Instance().PopPanelAll();
    GuideControls::OpenTab(guide->tab);
    Node* target = QuestGuides::OpenTarget(*guide);
    if (!target) {
        return;
    }
    RemoveFingerOnClick(*target);
    // The scroll area is sought in the tab's main view, which need not be the screen that holds
    // the target. Without a named area, or without a ScrollView on it, dragging simply isn't
    // watched.
    const Component* view = QuestGuides::ShownScreen(MainEntries::TabView(guide->tab));
    if (Node* scroll = guide->scroll.empty() ? nullptr : GuideControls::Within(view, guide->scroll)) {
        if (ScrollView* area = scroll->GetComponent<ScrollView>()) {
            SetScrollRectRemoveFingerEvent(*area);
        }
    }
    GuideControls::Reveal(*target);
    CreateFinger(*target);
    // A row of a sorted list may be given to another entry by the next redraw.
    fingerGuide = guide->anchor ? guide : nullptr;
}

void UIQuestInfo::GuideToAdventure(AdventurePanelTabType tab, int stageButton, bool difficultyFirst) {
    const Ref<UIAdventurePanel> panel = PushPanel<UIAdventurePanel>();
    if (!panel) {
        return;
    }
    panel->SetDifficultyPageIndex(0);
    // The tab is set either before or after the difficulty and the map. CLEAR_GOLD_DUNGEON sets
    // tab, difficulty, map; CLEAR_EXP_DUNGEON sets difficulty, map, tab.
    if (!difficultyFirst) {
        panel->SetTabType(tab, false);
    }
    panel->SetDifficulty(GUIDED_DIFFICULTY);
    panel->RefreshMap();
    if (difficultyFirst) {
        panel->SetTabType(tab, true);
    }

    // Looked up once tab, difficulty and map are set, so that the button belongs to the final
    // state of the panel.
    const UINewAdventureStageBtn* stage = GuideControls::StageButton(*panel, stageButton);
    if (!stage || !stage->ButtonStage()) {
        return;
    }
    Node& target = stage->ButtonStage()->GetNode();
    RemoveFingerOnClick(target);
    // Another tab or difficulty can put a different stage behind the target, so the controls that
    // switch them take the finger away as well.
    for (UITabButton* tabButton : panel->GetNode().GetComponentsInChildren<UITabButton>()) {
        RemoveFingerOnClick(tabButton->GetNode());
    }
    if (const Node* difficulties = GuideControls::FindBelow(panel->GetNode(), DIFFICULTY_BUTTONS)) {
        for (Node* button : difficulties->Children()) {
            RemoveFingerOnClick(*button);
        }
    }
    for (std::string_view path : DIFFICULTY_STEPS) {
        if (Node* step = GuideControls::FindPathInLayout(panel->GetNode(), path)) {
            RemoveFingerOnClick(*step);
        }
    }
    if (ScrollView* map = target.GetComponentInParent<ScrollView>()) {
        SetScrollRectRemoveFingerEvent(*map);
        ScrollToCenter(*map, RectTransform::Of(target));
    }
    CreateFinger(target);
}

void UIQuestInfo::RemoveFingerOnClick(Node& button) {
    if (Button* press = button.GetComponent<Button>()) {
        // The bar may guide to the same button many times; dropping its earlier subscription first
        // keeps one handler and not a growing pile. Nodes without a Button are skipped.
        press->clicked.UnsubscribeAll(this);
        press->clicked.Subscribe(this, [this] { RemoveFinger(); });
    }
}

// There is one finger at a time: an existing one is moved to the new target, and a new one is made
// when none is left.
void UIQuestInfo::CreateFinger(Node& parents) {
    if (!nowFinger) {
        nowFinger = FingerTemplate.Instantiate(&GetNode());
    }
    GuideControls::PlaceFinger(*nowFinger, parents);
}

void UIQuestInfo::RemoveFinger() {
    if (!nowFinger) {
        return;
    }
    // The finger goes once it is hidden, so the next guide makes a new one.
    nowFinger->SetParent(&GetNode(), KeepPose::LOCAL);
    nowFinger->Destroy();
    // Emptied so that CreateFinger makes a new finger and a repeated RemoveFinger returns at once.
    nowFinger = {};
    fingerGuide = nullptr;
}

// Keeps the finger on the quest's entry when a redraw gives its row to another. It acts for guides
// with an anchor, since MoveContent leaves fingerGuide null for the rest, and removes the finger
// once the target is out of view.
void UIQuestInfo::FollowFingerTarget() {
    if (!fingerGuide || !nowFinger) {
        return;
    }
    Node* target = QuestGuides::Target(*fingerGuide);
    if (!target) {
        RemoveFinger();
        return;
    }
    // The finger hangs below its target, so its parent tells whether the target has changed; an
    // unchanged one needs no new subscription.
    if (nowFinger->Parent() != target) {
        RemoveFingerOnClick(*target);
        CreateFinger(*target);
    }
}

void UIQuestInfo::SetScrollRectRemoveFingerEvent(ScrollView& scrollRect) {
    scrollRect.changed.UnsubscribeAll(this);
    // The area is captured as a Ref, which the handler tests before it asks about dragging.
    scrollRect.changed.Subscribe(this, [this, scroll = Ref<ScrollView>(&scrollRect)](Vector2) {
        // Positions that code sets leave the finger; only the player's own drag takes it away.
        if (scroll && scroll->IsDragging()) {
            RemoveFinger();
        }
    });
}

void UIQuestInfo::ScrollToCenter(ScrollView& scrollRect, RectTransform& targetItem) {
    scrollRect.CenterOn(targetItem);
}

void UILevelMissionInfo::Bind(Bindings& b) {
    b("TitleText", TitleText);
    b("RewardImage", RewardImage);
    b("RewardText", RewardText);
    b("EffectImageTweener", EffectImageTweener);
}

// Shows the current quest, as no level mission is read here, and hides itself until the last
// training mission. If the quest or its reward item has no row, the component stays active with
// its former texts.
void UILevelMissionInfo::Show() {
    UserInfoManager& user = User();
    if (!user.TrainingMissions().IsLastTrainingMission()) {
        SetActive(false);
        return;
    }
    SetActive(true);
    showEffectRoutine.StopAndClear();
    EffectImageTweener->SetActive(false);
    const QuestRules& quests = user.Quests();
    const QuestInfoData* row = TableManager::QuestInfoTable().TryGetValue(quests.GetCurQuestId());
    if (!row || !ItemRow(row->RewardId)) {
        return;
    }
    TitleText->SetText(Localization::Dev(row->TitleText));
    CommonUI::SetCostImage(RewardImage, row->RewardId);
    RewardText->SetText(Localization::Dev("× {0}", CommonUI::GetCostText(quests.GetMaxQuestRewardValue())));
    LevelMissionPick::LayOutReward(RectTransform::Of(RewardImage->GetNode()),
                                   RectTransform::Of(RewardText->GetNode()), UIQuestInfo::REWARD_GAP);
}

}  // namespace ember
