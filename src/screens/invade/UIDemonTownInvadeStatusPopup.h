#pragma once

#include <memory>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/TimeSpan.h"
#include "player/models/invade/InvadeCaches.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Slider;
class Text;
class UIButton;
class UIChatHelpPopup;
class UIItemSlot;
class ViewProfileSlot;

/// One raid under way on a town: the invader, its hit points and debuffs, the currency at stake and the time
/// left. The host may fight it once and then call for help; any other player but the invader may join the
/// defence once.
class UIDemonTownInvadeStatusPopup : public UIManagedPanel {
public:
    /// What the player may do with a raid.
    enum class Action {
        None,
        HostBattle,
        HelpRequest,
        JoinDefence
    };

    static Action ActionOf(const Player::InvadeMyStatusCache& invade, int myCharacterId);
    /// The raid's whole length for this player, shortened by its invasion pass.
    static int InvadeSeconds();

    /// `invadeUuid` is the raid a chat message named; empty for the town's first raid.
    void Open(int hostCharacterId, std::string invadeUuid, bool isChat);
    void SetUI();
    void TryBattle();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// Draws the raid as last received, without asking the server again, and leaves the countdown running.
    void Redraw() override;

private:
    void Init();
    void CloseIfShown();
    void StartDefence();
    void OnClickHelp();
    void OnClickHelpRequest();
    void Draw();
    void DrawTime(TimeSpan left);
    void ShowButtons();
    void RestartTimer();
    void StopTimer();
    Task<> AsyncRefreshUI(bool isOpen);
    Task<> CloseAfterOpening(CancellationToken token);
    Task<> Timer(CancellationToken token);

    Ref<Text> _textDesc;
    Ref<Text> _textName;
    Ref<Text> _textStage;
    Ref<Text> _textHP;
    Ref<Text> _textTime;
    Ref<Text> _textDebuffCount;
    Ref<Slider> _sliderHP;
    Ref<Slider> _sliderTime;
    Ref<Node> _goDebuffIcon;
    Ref<UIItemSlot> _uIItemSlot;
    Ref<ViewProfileSlot> _viewProfileSlot;
    Ref<UIButton> _uiButtonBattle;
    Ref<UIButton> _uiButtonHelpRequest;
    Ref<UIButton> _uiButtonHelp;
    Ref<Button> _buttonClose;
    Ref<UIChatHelpPopup> _uIChatHelpPopup;

    bool _hasInitOnce = false;
    std::shared_ptr<Player::InvadeMyStatusCache> _cache;
    CancellationSource _timerCts;
    int _hostCharacterId = 0;
    std::string _hostCharacterNickname;
    bool _isChat = false;
    std::string _invadeUuid;
};

}  // namespace ember
