#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UISpecialMissionIcon;

namespace Player {
class WingCache;
}

/// The special mission: the missions with a shortcut to each, the track of rewards that cleared missions
/// earn, the character wearing the wing of the last reward, and one button that takes the rewards or, once
/// the time is up, extends it. It works only while the mission's model holds a state, which it reloads on
/// every open.
class UISpecialMissionPopup : public UIManagedPanel {
public:
    /// Finds the scene's icon once, hidden ones included.
    void SetActiveIcon(bool active, bool needRedDot);

    void Init();
    void RefreshUI();
    void UpdateCharacterImg();
    void UpdateEventEndUI(TimeSpan timeLeft);
    void UpdateBottomBtnUI();
    /// A claim or extension that the server refused: said while the popup is in view.
    void OnRefused();

    void Bind(Bindings& b) override;

protected:
    void OnReady(std::function<void(bool)> onFinish) override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    /// The missions cleared, the rewards taken, the extensions left and the button, from the state as the
    /// server last gave it; the character and the countdown stay.
    void Redraw() override;

private:
    void OnBottomBtnClick();
    void OnAnswered();
    void SayWhyNothingIsClaimed();
    void OnAccountMoveBtnClick();
    void OnNickNameMoveBtnClick();
    void OnRedGemMoveBtnClick();
    void OnBuyRemoveADMoveBtnClick();
    void OnAdPassBought();
    void InitRewardSlots();
    void RefreshMissionRows();
    void RefreshRewardTrack();
    void RefreshSubTitle();
    Routine RemainTimeCountdown(TimeSpan timeLeft);

    Ref<Text> _remainTime;
    Ref<Text> _subTitle;
    Ref<Image> _characterImage;
    std::vector<Ref<Node>> _accountCheckImgs;
    std::vector<Ref<Node>> _nickNameCheckImgs;
    std::vector<Ref<Node>> _redGemCheckImgs;
    std::vector<Ref<Node>> _buyRemoveADCheckImgs;
    Ref<UIButton> _accountMoveBtn;
    Ref<UIButton> _nickNameMoveBtn;
    Ref<UIButton> _redGemMoveBtn;
    Ref<UIButton> _buyRemoveADMoveBtn;
    std::vector<Ref<UIItemSlot>> _itemSlots;
    /// The cover over each slot whose reward was received.
    std::vector<Ref<Node>> _rewardCovers;
    std::vector<Ref<Node>> _getItemEffect;
    std::vector<Ref<Node>> _rewardLineOn;
    std::vector<Ref<Node>> _rewardLineOff;
    Ref<Text> _extleft;
    Ref<Node> _bottomRedDot;
    Ref<UIButton> _bottomBtn;
    Ref<UISpecialMissionIcon> _specialMissionIcon;
    bool _iconLooked = false;
    bool init = false;
    /// A claim or extension is on its way; a second tap would ask for another.
    bool isAsking = false;
    RoutineSlot _timeCor;
    std::shared_ptr<Player::WingCache> wingCache;
};

}  // namespace ember
