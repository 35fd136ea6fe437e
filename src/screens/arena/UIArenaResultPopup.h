#pragma once

#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "sdk/cloud/arena/ArenaRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UICharacterIcon;
class UIItemSlot;
class UIpvpSharingPopup;

/// The end of a fight of either arena: both fighters with their new points and what the fight moved, the win
/// or the loss, the challenge reward that every recorded fight earns, and a countdown back to the adventure.
/// It shows only what the server recorded; a refused end shows no points and grants nothing.
class UIArenaResultPopup : public UIManagedPanel {
public:
    void SetUI(const vantel::ResponseArenaBattleEnd& answer, bool isServerArena);
    void OnConfirmBtnClick();
    void OnClickSharing();
    void GoToNormalStage();

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;

private:
    void SetSide(const vantel::ArenaProfileDto& profile, Text& name, Text& score, bool isOpponent);
    void SetChallengeReward(bool isServerArena);
    Routine ShowRoutine();
    Task<> Timer(CancellationToken token);
    void StopTimer();

    Ref<UICharacterIcon> _leftCharacterIcon;
    Ref<UICharacterIcon> _rightCharacterIcon;
    Ref<Text> _textLeftName;
    Ref<Text> _textRightName;
    Ref<Node> _goResult;
    Ref<Node> _goButton;
    Ref<Node> _goReward;
    Ref<Image> _imageResult;
    Ref<Node> _goLeftWin;
    Ref<Node> _goRightWin;
    Ref<Text> _textLeftScore;
    Ref<Text> _textRightScore;
    std::vector<Ref<UIItemSlot>> _uiItemSlots;
    Ref<Text> _textRemainTime;
    Ref<Text> _textRefused;
    Ref<UIpvpSharingPopup> _uIpvpSharingPopup;

    RoutineSlot showRoutine;
    std::optional<CancellationSource> _timerCts;
    CancellationToken _token;
    bool isRecorded = false;
    bool wasServerArena = false;
};

}  // namespace ember
