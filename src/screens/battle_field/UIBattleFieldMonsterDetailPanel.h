#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "player/models/battle_field/BattleField.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIBattleFieldRankingListPopup;
class UIBattleFieldRewardInfoPopup;
class UIButton;

/// One battle field monster: its model, whether and when it can be challenged, the day's entries and time
/// left and when it leaves, with its help, rewards and ranking. Its enter button starts the fight. In record
/// mode it shows a monster of a past fight, without what only a fight on the map needs.
class UIBattleFieldMonsterDetailPanel : public UIManagedPanel {
public:
    using MonsterCache = Player::BattleField::BattleFieldMonsterCache;

    /// Remembers the monster as the current one, pushes the panel and fills it.
    static void Open(std::shared_ptr<MonsterCache> cache, bool isRecord);

    void Close();
    void OnEnterBtnClick();
    void SetUI();
    void RefreshUI();
    void SetActiveRecordUI(bool active);
    static std::string TimeToStringMMSS(TimeSpan time);

    /// What the stop timer does when the pause has run out: every panel and both in-fight popups close, time
    /// runs again, and a battle field stage is given up.
    static void OnStopTimerTimeOut();

    const std::shared_ptr<MonsterCache>& Cache() const { return _cache; }
    bool IsRecord() const { return _isRecord; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override;
    /// The day's entries and playable time and whether the monster was fought, from the statuses as the
    /// server last gave them, so that a pass taken while it is shown counts its entries here too; the model
    /// and the countdowns stay.
    void Redraw() override;

    /// Takes the monster, pushes the panel and fills it.
    void Show(std::shared_ptr<MonsterCache> cache, bool isRecord);

    // Where the world battle field's detail differs: its popups, its day, its map and its fight's start.
    virtual void FetchPopups();
    virtual void OnClickReward();
    virtual void OnClickRanking();
    virtual bool CheckIsAttackableWithToast(bool& needClose, bool isNotice) const;
    virtual int LeftCount() const;
    virtual int DailyPlayableSeconds() const;
    /// Reloads the region's map, not awaited, once the monster is gone from it.
    virtual void ReloadMap(int region) const;
    virtual int CurrentRegion() const;
    /// The fight's start, once the player has confirmed it.
    virtual Task<> PreEnterRoutine();
    /// The content's loadout, once the server has accepted the start. One that cannot be read (a view that
    /// did not arrive, a preset that the tables lack) leaves the loadout in hand: the start is counted, so
    /// the fight must go on.
    static Task<> SwitchToContentPreset();

    std::shared_ptr<MonsterCache> _cache;

private:
    void ShowEntries();
    void Init();
    void OnClickHelp();
    Routine ShowRoutine();
    /// The remaining stay and the timer that follows it.
    void ShowStay();
    Task<> FightableTimer(CancellationToken token);
    Task<> DisappearanceTimer(CancellationToken token);
    Task<> CooldownTimer(CancellationToken token);
    void ShowCooldown();
    bool IsAttackable() const;
    /// Whether the model could be shown; without one the panel keeps what it showed.
    bool ShowModel();

    Ref<Image> MonsterRawImage;
    Ref<UIButton> EnterBtn;
    Ref<Text> _textEnterRemainTIme;
    Ref<Node> _goEnterRemainTIme;
    Ref<Node> _goAlreadyFought;
    Ref<Text> _textRemainTime;
    Ref<Text> _textExistTime;
    Ref<Text> _textTryCount;
    Ref<Button> _buttonHelp;
    Ref<Button> _buttonReward;
    Ref<Button> _buttonRanking;
    std::vector<Ref<Node>> recordOffUis;
    RoutineSlot showRoutine;

    Ref<UIBattleFieldRewardInfoPopup> _uIBattleFieldRewardInfoPopup;
    Ref<UIBattleFieldRankingListPopup> _uIBattleFieldRankingListPopup;
    bool _init = false;
    bool _isRecord = false;
    std::optional<CancellationSource> _timerCts;
    std::optional<CancellationSource> _enterTimerCts;
};

}  // namespace ember
