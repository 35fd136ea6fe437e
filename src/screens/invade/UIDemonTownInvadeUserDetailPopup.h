#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "sdk/cloud/invade/InvadeRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class InvadeUserStatusCache;
}

class Button;
class Text;
class ViewDemonTownInvadeUserCurrencySlot;
class ViewProfileSlot;

/// Another player's town as a raider sees it: its owner, lumber mill and barrier, and a row for each
/// currency of the lumber mill with its stock and whether it can be invaded now, or helped when an ally's
/// is being invaded.
class UIDemonTownInvadeUserDetailPopup : public UIManagedPanel {
public:
    /// `cache` is the invasion list's row, which takes the detail loaded; none from the history.
    void Open(std::shared_ptr<Player::InvadeUserStatusCache> cache, int searchType, int characterId,
              bool isHistory);
    Task<> AsyncRefreshUI(bool isOpen);
    void RefreshUI();
    void Close();

    /// The owner shares the player's shock troop or guild.
    static bool IsAlly(const vantel::DemonTownInvadeUserStatusDto& target);
    /// The first lumber-mill level that makes the currency; 0 when none does.
    static int UnlockLevelOf(int currencyId);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The last detail received, drawn against the player's own lumber mill, guild and troop as they are now.
    void Redraw() override { RefreshUI(); }

private:
    void Init();
    void SetTexts(const vantel::DemonTownInvadeUserStatusDto& target);
    void SetCurrencyRows(const vantel::DemonTownInvadeUserStatusDto& target);
    void SetCurrencyRow(ViewDemonTownInvadeUserCurrencySlot& row, const vantel::ProductionCurrencyDto& stock,
                        bool isAlly);
    void SetBarrier(const vantel::DemonTownInvadeUserStatusDto& target);
    void OnClickInvade(const vantel::ProductionCurrencyDto& stock);
    void OnClickHelp();
    void Reload();
    void StopTimer();
    Task<> Timer(DateTime barrierEnd, CancellationToken token);

    Ref<ViewProfileSlot> _viewProfileSlot;
    Ref<Text> _textNickName;
    Ref<Text> _textGuildName;
    Ref<Text> _textStage;
    Ref<Text> _textShockTroopName;
    Ref<Text> _textBuildingLevel;
    Ref<Text> _textBarrierEndTime;
    std::vector<Ref<ViewDemonTownInvadeUserCurrencySlot>> _viewDemonTownInvadeUserCurrencySlots;
    Ref<Node> _goBarrier;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonHelp;
    bool _hasInitOnce = false;
    std::shared_ptr<Player::InvadeUserStatusCache> _cache;
    std::optional<vantel::DemonTownInvadeUserStatusDto> _demonTownInvadeUserStatusDto;
    CancellationSource _timerCts;
    CancellationToken _token;
    int _searchType = 0;
    bool _isHistory = false;
    int _characterId = 0;
};

}  // namespace ember
