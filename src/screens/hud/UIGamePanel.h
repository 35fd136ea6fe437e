#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/singletons/SingletonObject.h"
#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "tables/values/DropItemData.h"
#include "ui/events/EffectData.h"
#include "ui/events/EventData.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

class Button;
class GameMonster;
class Image;
class Text;
class TweenBase;
class UIEffectIcon;
class UIEventAlarm;
class UIRankingEventPopup;
class UIReddot;
class UISideButtonColumns;
class UIGamePanelSkillListView;
class UIGaugeBarDefault;
class UIItemSlot;
class UIQuestInfo;
class UIReuseScrollView;
class UITopStatusBar;
class UITrainingMissionInfo;
class UIRankingBattleFieldRankingSlot;
class ViewBattleFieldBattleRankingList;
enum class CustomColorType;
enum class ThemeContentsType;

/// The heads-up display of the main scene, under every other screen while the character fights: the stage
/// title, battle power and rank, the gauges, the stage buttons and the status bar. The fight drives it
/// through its battle ports; it is never pushed on the panel stack.
class UIGamePanel : public SingletonObject<UIGamePanel, UIStateFollower> {
public:
    /// Minutes between two reads of the player's stage rank.
    static constexpr int UPDATE_RANK_MIN = 60;

    static bool IsChallengeThemeContents(int themeContentsType);

    /// Once, when the game starts.
    void Show();
    /// At every stage start. A stage without a row changes nothing.
    void SetUI(int64_t stageId);
    int64_t CurStageId() const { return curStageId; }

    /// The empty main tab gives the fight the whole screen, without the skill list.
    void HideSkillView();
    void ShowSkillView();
    UIGamePanelSkillListView& GetSkillView() const { return *SkillView; }
    /// The status bar that popups with currencies show over themselves.
    UITopStatusBar& PopupTopStatusBar() const { return *popupTopStatusBar; }
    /// The status bar of the display above the fight, which the popups' bar covers.
    UITopStatusBar& GetTopStatusBar() const { return *TopStatusBar; }
    /// Also for a change of what the bar shows that it hears of no event for, such as a new nickname.
    void SetTopStatusBar();
    /// Held for the features that show them; the panel itself never drives them.
    Node& BossStart() const { return *bossStart; }
    UITrainingMissionInfo& TrainingMissionBar() const { return *TrainingMissionInfo; }

    void UpdateAutoPlayBtnUI();
    void UpdateUserPower();
    void TriggerUpdateRank();
    void ShowBattleUI();
    void UpdateTimeText();
    void UpdateSpeedModeTimeText();
    void SetOrdealDungeonDebuffText();

    // The cover over the fight.
    void FadeIn(float time);
    void FadeOut(float time);
    void SetBlack();
    void ShowStartStageText();

    /// False while a stage is being prepared, true when the fight begins.
    void SetStageBtn(bool active);
    void OnAdventureBossBtnClick();
    void OnCancelAutoPlayBtnClick();
    void OnSurrenderBtnClick();

    // The gauges, routed to the raid forms on raid-style contents.
    void InitPlayerGaugeBar(double curHp, double maxHp);
    void SetPlayerGaugeBar(double curHp, double maxHp);
    void FillPlayerGaugeBar(float delay, float time, float ratio);
    void ShowPlayerGaugeBarEffect();
    void InitMonsterGaugeBar(double curHp, double maxHp, GameMonster* monster);
    void SetMonsterGaugeBar(double curHp, double maxHp);
    void FillMonsterGaugeBar(float delay, float time, float ratio);
    void ShowMonsterGaugeBarEffect();
    void ShakeMonsterGaugeBar(float power, float time, int shakeCount);
    void InitMonsterGroggyGaugeBar(double curCount, double maxCount);
    void SetMonsterGroggyGaugeBar(double curCount, double maxCount);
    void ShowMonsterGroggyGaugeBarEffect();
    void SetMonsterGroggyGaugeBarColor(CustomColorType type);
    void ShowRaidGauge();

    // The score block of the raid-style contents.
    void SetActiveRaidDamageText(bool active);
    /// The damage dealt to a raid boss, beside the best score of its raid.
    void SetDamageTextValue(double damage);
    void SetEventDungeonScoreTextValue(double damage);
    /// The combo of hits on a groggy raid boss.
    void SetRaidComboText(int combo);

    // The battle field's score and the live ranking of the monster fought.
    /// The fight's score, then the ranking with it.
    void SetScoreTextValue(double score);
    void SetActiveBattleFieldRanking(bool active);
    /// Merge the player's score (the troop's, against a boss) into the monster's ranking and show the rows
    /// around it; they are revealed again when the player's place has changed since the last time.
    void SetBattleFieldRanking(double score);
    void SetWorldBattleFieldRanking(double score);
    ViewBattleFieldBattleRankingList& ViewBattleFieldBattleRanking() const { return *viewBattleFieldRanking; }

    // The side buttons and event icons.
    bool IsRankingEventRedDot() const;
    /// Found on first use, and kept.
    Ref<UIRankingEventPopup> RankingEventPopup();
    Ref<UIReddot> RankingEventRedDot() const { return _rankingEventRedDot; }
    Node& RankingEventIconObj() const { return *_rankingEventIconObj; }
    Node& SummonEventIconObj() const { return *_summonEventIconObj; }
    void UpdateRankingEventIcon(bool active);
    void SetRankingEventRedDot(bool active);
    void UpdateSideBtn();
    void UpdateLobbyBtn();
    void CloseMissionDeem();
    void OnMissionBtnClick();
    void OnEventBtnClick();
    void OnRankingEventBtnClick();
    void OnArticleBtnClick();
    void OnMailBtnClick();
    void OnAddBuffEffectPopupBtnClick();
    void ShowEffectInfoPopup();
    void OnEffectIconClick(UIEffectIcon& icon);
    void ReceiveOfflineReward();
    void OnUpdateEquipmentBtnClick();
    void ShowAdventurePanelClick();
    const std::vector<EffectData>& PlayerEffectList() const { return playerEffectList; }

    // The auto-start timer after a cleared stage of repeat play.
    void ShowAutoStartTimer(const std::map<int64_t, Decimal>& getItemMap, std::function<void()> onCancel);
    const std::vector<DropItemData>& SortedDropItemList() const { return sortedDropItemList; }

    void Bind(Bindings& b) override;

private:
    /// A block of a raid's display: its gauges or its score.
    void ShowRaidGaugeBlock(bool isShown);
    void ShowRaidScoreBlock(bool isShown);
    static void ShowHoldingRoom(Node& block, bool isShown, bool holdsRoom);
    void OnCreate() override;
    void BindSideButtons(Bindings& b);
    void BindRaidScore(Bindings& b);
    void StartSideRoutines();
    void RefreshSideButtons();
    void OnUpdatePlayerEffect(const UpdatePlayerEffectEventData& data);
    void OnUpdateLobbyArticleBtn();
    void OnUpdateLobbyMailBtn();
    Routine OpenRankingEventIcon();
    Routine ShowRoutine(std::vector<Ref<UIRankingBattleFieldRankingSlot>> rows);
    /// Fills the rows from a ranking already merged and numbered, and reveals them when the player moved.
    void ShowBattleFieldRankingRows(int ownPosition,
                                    const std::vector<Ref<UIRankingBattleFieldRankingSlot>>& rows);
    Routine OpenArenaIcon();
    Routine OpenBeastEvent();
    Routine ShowAttendancePopup();
    Routine UpdateSideBtnRoutine();
    Routine AutoStartTimerRoutine(std::function<void()> onCancel);
    void KeepTimerClearOfStageButtons();
    void OnUpdateDropItem(int index, UIItemSlot& item);
    int OnGetDropItemCount() const;

    void OnEnable() override;
    void OnDisable() override;
    /// The player's power, the offline reward's button and the buttons that the options switch.
    void Redraw() override;
    void Update() override;

    /// The content of the current stage, absent when its stage or theme row is missing.
    std::optional<ThemeContentsType> CurContentsType() const;
    /// Absent, like the content, when a row is missing.
    std::optional<bool> IsRaidStyle() const;
    UIGaugeBarDefault* PlayerGauge() const;
    /// Only the raid-style contents have one.
    UIGaugeBarDefault* GroggyGauge() const;

    void SetStageTitle(int64_t stageId);
    void StopAutoPlay();
    void OnSpeedModeBtnClick();
    Routine Fade(bool towardsBlack, float time);
    static bool IsUnderPanel();
    /// Takes the cover away at once, and stops its fade.
    void Uncover();
    Routine StartStageText();
    /// One read of the place at a time; a trigger that comes meanwhile is weighed again once it is answered.
    Task<> ReadRank();
    Task<> UpdateRankingText();
    void ShowRank(int rank);

    void OnUpdateTrainingMissionEvent();
    void OnUpdateTrainingMission(const UpdateTrainingMissionEventData& data);
    void OnUpdateStageClear();
    void OnUpdateUserRanking();

    int64_t curStageId = 0;

    Ref<Text> StageText;
    Ref<Text> PowerText;
    Ref<Text> RankingText;
    Ref<Text> TimeText;
    Ref<Text> OrdealDungeonDebuffText;
    Ref<Text> _textRemainSpeedModeTime;
    Ref<Button> _buttonSpeedMode;

    Ref<Image> FadingImage;
    /// The side buttons, which hold their room while a raid's boss comes in.
    Ref<UISideButtonColumns> sideButtons;
    Ref<Text> StartStageNameText;

    Ref<Node> StageBossBtn;
    Ref<Node> SurrenderBtn;
    Ref<Node> AutoPlayObj;
    Ref<Text> AutoPlayTitleText;
    Ref<Text> AutoPlayCountText;
    Ref<Node> AdventureBtnObj;

    Ref<Node> GamePanelNormalSideUI;
    Ref<Node> DefaultGaugeObj;
    Ref<Node> RaidGaugeObj;
    Ref<Node> RootCompleteObj;
    Ref<Node> RaidDamageObj;
    Ref<TweenBase> RaidDamageTweener;
    Ref<Text> RaidDamageTitleText;
    Ref<Text> RaidDamageText;
    Ref<Text> RaidBestDamageText;
    Ref<Text> RaidComboText;
    std::vector<Ref<TweenBase>> RaidComboTextTweenerList;
    Ref<ViewBattleFieldBattleRankingList> viewBattleFieldRanking;
    /// The room that the ranking keeps for all its rows, however many it shows.
    Ref<Node> rankingRoom;
    Ref<Node> OfflineRewardObj;

    Ref<UIGaugeBarDefault> LifeTimeGauge;
    Ref<UIGaugeBarDefault> MonsterGauge;
    Ref<UIGaugeBarDefault> BossRaidLifeGaugeBar;
    Ref<UIGaugeBarDefault> BossRaidGroggyGaugeBar;

    Ref<UIGamePanelSkillListView> SkillView;
    Ref<UIEventAlarm> EventAlarm;
    Ref<UITrainingMissionInfo> TrainingMissionInfo;
    Ref<UIQuestInfo> QuestInfo;
    Ref<UITopStatusBar> TopStatusBar;
    Ref<UITopStatusBar> popupTopStatusBar;
    Ref<Node> bossStart;
    Ref<Node> ADbird;
    Ref<Node> timeAttackIcon;
    Ref<Node> hotTimeIcon;
    Ref<Node> luckyPigIcon;
    Ref<Node> consumeEventIcon;
    Ref<Node> amountEventIcon;
    std::vector<Ref<Node>> starterPackageIconList;
    Ref<Node> beastDemonEventIcon;
    Ref<Node> adRemovePackageIcon;
    Ref<Node> fishingEventIcon;
    Ref<Node> newUserGuideEventIcon;

    Ref<Node> AdBuffEffectBtnObj;
    Ref<Node> ArticleBtn;
    Ref<Node> MailBtn;
    Ref<Node> MissionBtn;
    Ref<Node> EventBtn;
    Ref<Node> EquipmentBtn;
    Ref<Node> AdventureMapBtn;
    Ref<Node> tutoDeem;
    Ref<Node> copyMissionInfo;
    std::vector<Ref<UIEffectIcon>> EffectIconList;
    std::vector<EffectData> playerEffectList;
    Ref<UIRankingEventPopup> _rankingEventPopup;
    Ref<UIReddot> _rankingEventRedDot;
    Ref<Node> _rankingEventIconObj;
    Ref<Node> _summonEventIconObj;
    Ref<Image> _imageRankingEventIcon;
    std::string _spriteRankingEventEnabled;
    std::string _spriteRankinEventDisabled;
    Ref<Node> arenaIcon;

    Ref<Node> AutoStartTimerObj;
    Ref<Text> AutoStartTimeText;
    Ref<UIReuseScrollView> DropItemListView;
    std::vector<DropItemData> sortedDropItemList;

    std::optional<int> _lastRank;
    std::optional<DateTime> _lastSyncTime;
    /// The read of the place on its way. Clears that come together, as a start's booking of the floors below
    /// a save's best, would otherwise send one read each and fill the request queue.
    struct RankRead {
        bool running = false;
        /// A trigger came while it ran.
        bool askedAgain = false;
        /// The board changed after it was sent: its answer is shown but not kept for the hour.
        bool outdated = false;
    } _rankRead;

    RoutineSlot fadeInOutRoutine;
    RoutineSlot showRankingRoutine;
    RoutineSlot startStageTextRoutine;
    RoutineSlot autoStartTimerRoutine;
    RoutineSlot showAttendancePopupRoutine;
    RoutineSlot updateSideBtnRoutine;
    RoutineSlot _openRankingEventIconCor;
    RoutineSlot _openArenaIconCor;
    RoutineSlot _openBeastEventCor;
};

}  // namespace ember
