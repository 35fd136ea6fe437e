#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/TextId.h"
#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/StaleReload.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;
class ViewFlagInfoUserSlot;
class ViewShockTroopFlag;

/// One held flag region of the battle field or of the world battle field: the holding troop, each defender
/// with the attacker fighting it, and the player's own flag state. From it the player attacks the flag, gives
/// the own troop's flag up, moves up in the defence order, or opens the records and the rewards.
/// The player's world battle field group, which the world's flag calls name; -1 before its status is known.
int WorldFlagGroupId();

class UIBattleFieldFlagInfoPopup : public UIManagedPanel {
public:
    static constexpr std::array<TextId, 4> mapNameKey{TextId{12384}, TextId{12385}, TextId{12386},
                                                      TextId{12387}};

    /// Loads the region and pushes the popup once the server has answered.
    static void Open(int region, bool isWorldBattleField);

    /// True when the server answered.
    Task<bool> AsyncRefreshUI();
    /// Draws a region's detail that is already in hand.
    void ShowDetail(int region, bool isWorldBattleField, vantel::ResponseGetBattleFieldFlagDetail detail);
    void RefreshUI();
    void SetMyState();
    Task<> MyStateTimer(CancellationToken token);

    void OnClickGiveingUp();
    Task<> AsyncBattleFieldFlagCancel();
    void OnClickDefenseOrder();
    Task<> AsyncBattleFieldFlagDefenseOrder();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The player's own flag state, from the status as the server last gave it; the region's holder and
    /// defenders stay as the opening fetched them.
    void Redraw() override;

private:
    Task<> OpenAsync(int region, bool isWorldBattleField);
    void Init();
    bool IsMyFlag() const;
    bool HasHolder() const;
    bool HasOwnRow() const;
    /// The player's flag state in this popup's mode; empty until the map has loaded it.
    const std::shared_ptr<Player::BattleField::FlagUserStatusCache>& MyStatus() const;
    void SetHolder();
    void SetDefender(ViewFlagInfoUserSlot& row, int index,
                     const vantel::BattleFieldFlagDefenderStatusDto& defender);
    void OpenRewards(bool isAttacker);
    void ReopenMap() const;
    /// A countdown ran out: the detail loads again, one load at a time and less often while it stays stale.
    void ReloadLater();
    Task<> ReloadStale();
    /// Writes the player's running waits over the state's idle texts; true when one has run out.
    bool DrawCountdowns(const std::shared_ptr<Player::BattleField::FlagUserStatusCache>& status);
    void TickOrderCoolDown(const Player::BattleField::FlagUserStatusCache& status, bool canRaiseOrder);
    void StopTimer();

    Ref<Button> _buttonClose;
    Ref<Button> _buttonAttack;
    Ref<Button> _buttonGiveingUp;
    Ref<Button> _buttonRewardItem;
    Ref<Button> _buttonRecord;
    Ref<UIButton> _uiButtonRest;
    Ref<Text> _textRestRemainTIme;
    Ref<UIButton> _uiButtonDefensiveLeader;
    Ref<Node> _goDefensiveLeaderRemainTIme;
    Ref<Text> _textDefensiveLeaderRemainTIme;
    Ref<Text> _textShockTroopTitle;
    Ref<ViewShockTroopFlag> _viewShockTroopFlag;
    /// The holder flag's mark background, hidden until a holder's marks draw it.
    Ref<Image> flagMarkBackground;
    Ref<Text> _textShockTroopName;
    std::vector<Ref<ViewFlagInfoUserSlot>> _viewFlagInfoUserSlots;
    Ref<Node> _goDefenseDebuff;
    Ref<Text> _textDefenseText;
    Ref<Text> _textDefenseDebuffCount;
    Ref<Text> _textDefenseRemainTime;
    Ref<Node> _goAttackDebuff;
    Ref<Text> _textAttackText;
    Ref<Text> _textAttackDebuffCount;
    Ref<Text> _textAttackRemainTime;

    bool isInitialized = false;
    int _region = 0;
    bool _isWorldBattleField = false;
    vantel::ResponseGetBattleFieldFlagDetail _flagDetailData;
    std::optional<CancellationSource> _timerCts;
    StaleReload staleReload;
};

}  // namespace ember
