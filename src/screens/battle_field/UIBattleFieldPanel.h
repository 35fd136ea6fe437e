#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/TextId.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/StaleReload.h"
#include "tables/types/BattleFieldType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class ScrollView;
class Text;
class UIBattleFieldMonsterDetailPanel;
class UIBattleFieldRecordListPopup;
class UIReddot;
class UITabButton;
class UITweenScale;
class ViewBattleFieldAttackCount;
class ViewBattleFieldMonsterArea;
class ViewBattleFieldWorld;
enum class TopBarType;

namespace vantel {
struct BattleFieldMonsterAttribute;
struct BattleFieldRegionData;
struct BattleFieldRules;
}  // namespace vantel

/// The battle field's map: a region's monsters at their spots with their top rankers and the boss, and
/// around it the monster counts and crowns of every region, the flags, the day's attack marks, playable
/// time, the time to the reset and the battle pass. A monster's spot opens its detail, where fights start.
class ViewShockTroopFlag;

/// The world battle field's map is this one over its own model; the hooks below are where the two differ.
class UIBattleFieldPanel : public UIManagedPanel {
public:
    using MonsterCache = Player::BattleField::BattleFieldMonsterCache;
    using MonsterList = std::vector<std::shared_ptr<MonsterCache>>;

    /// What the map draws of the content's status.
    struct MapStatus {
        bool isCalculate = false;
        /// Negative once the day's settlement, or the season, has begun.
        TimeSpan leftUntilEnd;
        TimeSpan leftUntilReset;
        int maxSeconds = 0;
        int dailyPlayableSeconds = 0;
        int maxCount = 0;
        int leftCount = 0;
    };

    /// The values that set the two maps apart.
    struct MapLook {
        bool isWorldBattleField = false;
        /// The battle pass's time and badges, which only the battle field's map shows.
        bool showsBattlePass = true;
        TopBarType topBar;
        TextId helpText;
        TextId chargeText;
    };

    UIBattleFieldPanel();

    static constexpr int RegionCount = 4;
    /// The row holds this many attack marks at most, however many the server counts.
    static constexpr int MostAttackMarks = 20;
    /// Where the map scrolls to for each spot: five spots, then the boss.
    static constexpr std::array<float, 6> _scrollRectPositions{0, 0, 0, 1, 1, 0.5f};
    static constexpr std::array<TextId, RegionCount> mapNameKey{TextId{12384}, TextId{12385}, TextId{12386},
                                                                TextId{12387}};
    static constexpr int BossScrollIndex = 5;

    /// Loads and, with `isOpen`, pushes the map; with `isDetail` it also opens the last fought monster.
    void Open(bool isOpen, bool isDetail);
    /// As `Open`, ending with whether the map then stands on the stack: a refused load keeps a map that was
    /// not shown closed.
    Task<bool> Opening(bool isOpen, bool isDetail);
    void OnTabBtnClick(int index);
    void SetTabType(BattleFieldType tabType, bool refreshMap);
    void RefreshMap();
    void SetFlag();

    /// The region's name, or nothing for a region outside the map's, which another player's data may name.
    static std::string RegionName(int region);
    static std::string TimeToStringMMSS(TimeSpan timeSpan);
    static std::string TimeToStringHHMMSS(TimeSpan timeSpan);
    /// Of all shown spots, the scroll position nearest to the current one; the earlier wins a tie.
    static float NearestScrollTarget(const std::vector<int>& positions, float current);

    virtual const vantel::BattleFieldRegionData& regionData() const;
    virtual const vantel::BattleFieldMonsterAttribute& attributeData() const;

    BattleFieldType CurTabType() const { return curTabType; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The day's attacks and playable time, the regions' monster counts and the pass's hint, from the
    /// statuses as the server last gave them; the map's place and its monsters stay.
    void Redraw() override;

    // Where the world battle field's map differs.
    virtual void InitContent();
    /// Whether the content runs now, having asked the server again where the held status says not.
    virtual Task<bool> EnsureRunning();
    // Each load ends with whether the server answered it.
    virtual Task<bool> LoadAllDetail();
    virtual Task<bool> LoadFlags();
    virtual Task<bool> LoadRegion();
    /// The region whose monsters the model holds: the last one that loaded.
    virtual BattleFieldType LoadedRegion() const;
    /// After the map opened: the detail of the monster last fought, when asked for.
    virtual void OpenDetailAfter(bool isDetail);
    virtual void AfterOpen();
    virtual MapStatus StatusNow() const;
    virtual const vantel::BattleFieldRules& Rules() const;
    virtual MonsterList Monsters() const;
    virtual const OrderedMap<int, Player::BattleFieldViewData>& MonsterCounts() const;
    virtual void OpenMonsterDetail(const std::shared_ptr<MonsterCache>& monster);
    virtual void CreateMonster(ViewBattleFieldMonsterArea& area,
                               const std::shared_ptr<MonsterCache>& monster);
    /// The looks of the monster's top rankers, best first.
    virtual std::vector<int> TopRankerLooks(const MonsterCache& monster) const;
    /// The boss's ranked troops on the flags of its spot.
    virtual void ShowBossTroops(ViewBattleFieldMonsterArea& area, const MonsterCache& boss) const;
    virtual bool EnableFlag() const;
    virtual const OrderedMap<int, std::shared_ptr<Player::BattleField::FlagRegionStatusCache>>& FlagHolders()
        const;
    virtual const std::shared_ptr<Player::BattleField::FlagUserStatusCache>& MyFlagStatus() const;
    virtual void OnClickRecord();
    /// A pass came by mail: the map in view draws again with its entries and time.
    virtual void OnBattlePassChange();

    explicit UIBattleFieldPanel(MapLook look) : look(look) {}

private:
    void Init();
    void SetUI();
    Task<> TryOpen(bool isOpen, bool isDetail);
    /// Says that a load was refused; returns whether it was answered.
    static bool Heard(bool answered);
    /// Whether the opening goes on after a load: a refusal stops only a map that is not shown yet.
    bool GoesOn(bool answered, bool isOpen) const;
    Task<bool> AsyncRefreshUI();
    Task<> RefreshTab();
    void ShowBattlePassHint();
    void SetMonsterCount();
    void SetMonster();
    void FillArea(ViewBattleFieldMonsterArea& area, const std::shared_ptr<MonsterCache>& monster);
    void SetBossArea(const std::shared_ptr<MonsterCache>& boss);
    void ScrollToNearest(const std::vector<int>& positions);
    void SetPlayableTime();
    void SetAttackCounts();
    void RestartTimers();
    Routine MoveMap(float lastPosition);
    /// Once a minute: a region that has lost monsters is loaded and drawn again.
    Task<> Timer(CancellationToken token);
    Task<> ReloadMonsters(CancellationToken token);
    Task<> BattleFieldTimer(CancellationToken token);
    Task<> InvokeUpdateViewRoutine(CancellationToken token);
    Task<> InvokeUpdateFlagRoutine(CancellationToken token);
    /// Counts down the player's own flag timers; a passed one asks for the flags again.
    void UpdateMyFlagTimers();
    void OpenFlagInfo(int region);
    void ShowRegionFlag(int region, const Player::BattleField::FlagRegionStatusCache& holder, bool isOwn);
    void ShowTopBar() const;
    /// The content has closed: the map closes itself, with what lies above it, once.
    void CloseMap();
    void OnClickBattlePass();
    void ShowPassTime();
    void OnClickHelp();
    void OnClickFlagRecord();

    Ref<Text> _textDesc;
    std::vector<Ref<UITabButton>> TabBtnList;
    std::vector<Ref<ViewBattleFieldWorld>> _viewBattleFieldWorlds;
    Ref<Button> _buttonRecord;
    Ref<Node> _goBattlePassRemainTime;
    Ref<Text> _textLeftTimeBattlePass;
    std::vector<Ref<ViewBattleFieldAttackCount>> _viewBattleFieldAttackCounts;
    TemplateRef _viewBattleFieldAttackCountPrefab;
    Ref<Node> _trsAttackCountHolder;
    Ref<Text> _textLeftAttackTime;
    Ref<Text> _textLeftAttackBonusTime;
    Ref<Text> _textWhenChargeAttack;
    Ref<Button> _buttonBattlePass;
    std::vector<Ref<Node>> _goMonsterCounts;
    std::vector<Ref<Text>> _textMonsterCounts;
    std::vector<Ref<Node>> _goBossCrowns;
    /// One for each region, shown while a troop holds its flag.
    std::vector<Ref<ViewShockTroopFlag>> _viewShockTroopFlags;
    Ref<Node> _goMyFlagStatus;
    Ref<Node> _goDefenseDebuff;
    Ref<Text> _textDefenseText;
    Ref<Text> _textDefenseDebuffCount;
    Ref<Text> _textDefenseRemainTime;
    Ref<Node> _goAttackDebuff;
    Ref<Text> _textAttackText;
    Ref<Text> _textAttackRemainTime;
    Ref<Text> _textAttackDebuffCount;
    Ref<Button> _buttonMoveFlagInfo;
    Ref<Button> _buttonHelp;
    Ref<ScrollView> _scrollRect;
    Ref<Button> _buttonFlag;
    Ref<Button> _buttonFlagRecord;
    Ref<UIReddot> _uiReddotBattlePassButton;
    Ref<UITweenScale> _tweenScaleBattlePassButton;
    Ref<ViewBattleFieldWorld> _curWorld;
    BattleFieldType curTabType = BattleFieldType::Fire;
    bool isInitialized = false;
    std::optional<CancellationSource> _timerCts;
    CancellationToken _token;
    Ref<UIBattleFieldRecordListPopup> _uIBattleFieldRecordListPopup;
    Ref<UIBattleFieldMonsterDetailPanel> _uIBattleFieldMonsterDetailPanel;
    RoutineSlot cMove;
    /// The monsters on the map as last drawn, which a reload of the region by another screen leaves behind.
    MonsterList drawnMonsters;
    MapLook look;
    StaleReload flagReload;
};

}  // namespace ember
