#pragma once

#include <optional>
#include <string>

#include "engine/scene/Routine.h"
#include "sdk/cloud/invitation/InvitationRecords.h"
#include "ui/panels/PanelOpening.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class TextInput;
class TweenBase;
class UIButton;
class UIItemSlot;
class UIReddot;
class UIReuseScrollView;

/// One reward of the invitation track: the friends that it needs, its first reward, and whether it is taken.
class UIFriendInviteRewardSlot : public Component {
public:
    UIFriendInviteRewardSlot& SetActive(bool active);
    UIFriendInviteRewardSlot& SetActiveGlow(bool active);
    UIFriendInviteRewardSlot& SetActiveCanGet(bool active);
    UIFriendInviteRewardSlot& SetActiveReceivedCheck(bool active);
    UIFriendInviteRewardSlot& SetTextDay(std::string_view title);
    void PlayReceiveCheckAnimation();
    void StopReceiveCheckAnimation();
    UIItemSlot& ItemSlot() { return *_uiItemSlot; }

    void Bind(Bindings& b) override;

private:
    /// The pooled flash loops until it is handed back, so the row hands it back once it has flashed.
    Routine ReceiveFlashRoutine();
    void DropReceiveFlash();

    Ref<Text> _textTitle;
    Ref<Node> _goGlow;
    Ref<Node> _goReceivedCheck;
    Ref<TweenBase> _tweenerCheck;
    Ref<UIItemSlot> _uiItemSlot;
    Ref<Node> _canGet;
    Ref<Node> receiveFlash;
    RoutineSlot receiveFlashRoutine;
};

/// The player's own invitation code, the entry of a friend's code while the backend allows it, and the track
/// of rewards for the friends who entered the player's code, received in order through the backend.
class UIFriendInvitePanel : public UIManagedPanel {
public:
    /// How long each check of a receipt takes to land.
    static constexpr double CHECK_STEP_SECONDS = 0.1;

    static void Open();

    Task<> CheckStatusAndInit();
    void CheckCanReceiveAny();
    Task<> PostLinkFriend(std::string code);
    Task<> PostReceiveReward();

    void OnClickCopyInviteCode();
    void OnClickInputFriendCode();
    void OnClickReceiveReward();
    void OnClickMail();

    const std::string& InviteCode() const { return _inviteCode; }
    bool CanReceiveAnyReward() const { return _canReceiveAnyReward; }
    bool IsProcessingCheckStatus() const { return checkingStatus.Holds(); }
    bool IsProcessingReceiveReward() const { return receiving.Holds(); }
    bool IsProcessingInputCode() const { return linking.Holds(); }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void Init();
    void OnUpdateSlot(int index, UIFriendInviteRewardSlot& row);
    int OnGetCount() const;
    bool CanEnterCode(const vantel::ResponseGetFriendInvite& status) const;
    /// Hides the code's entry once its deadline passes with the panel open.
    Routine CodeEntryDeadlineRoutine(DateTime limitKst);
    void ShowLinkAnswer(const vantel::ResponseSuccessCodeBase& answer);
    Task<> ShowReceivedChecks(int previous, int received);

    Ref<UIReuseScrollView> _scrollViewRewards;
    Ref<Text> _textInviteCode;
    Ref<UIButton> _buttonCopy;
    Ref<UIButton> _buttonReceiveReward;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonMail;
    Ref<Button> _buttonInputFriendCode;
    Ref<Node> _goWrap;
    Ref<Node> _goLoading;
    Ref<UIReddot> _uiReceiveRewardReddot;

    bool _hasInitOnce = false;
    std::string _inviteCode;
    int LastReceiveRewardId = -1;
    int CurrentInviteCount = 0;
    int MaxRewardId = -1;
    bool _canReceiveAnyReward = false;
    /// The opening whose status read, receipt or link is on its way, each while it is: a call left by a close
    /// holds up no later opening.
    PanelOpening checkingStatus;
    PanelOpening receiving;
    PanelOpening linking;
    std::optional<vantel::ResponseGetFriendInvite> CachedFriendInvite;
    RoutineSlot codeEntryDeadlineRoutine;
};

/// The small popup in which a friend's code is typed.
class UIInputFriendCodePopup : public UIManagedPanel {
public:
    void SetUI(std::function<void(const std::string&)> onStart);
    void OnConfirmBtnClick();

    void Bind(Bindings& b) override;

private:
    Ref<TextInput> _friendCodeField;
    Ref<UIButton> _startBtn;
    std::function<void(const std::string&)> onStart;
};

}  // namespace ember
