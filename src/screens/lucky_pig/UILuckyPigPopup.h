#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::vantel {
struct ResponseLuckyPigDto;
}

namespace ember {

class Animator;
class Button;
class Image;
class Text;
class UIButton;
class UIItemSlot;

/// The lucky pig: the red gems still to spend for the next coin, the coin waiting to be taken, the prizes of
/// the pig's level, and the capsule machine that turns a held coin into red gems. The server keeps the state
/// and draws the prize; the popup reloads it whenever it comes to the top, and closes itself once the event
/// is over or its state cannot be shown.
class UILuckyPigPopup : public UIManagedPanel {
public:
    void RefreshUI();
    /// Spends a held coin in the machine, and shows what it paid.
    Task<> UseGachaCoin();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    /// The coins, the prizes, the level and the purchases towards the next coin as the record has them; the
    /// countdown and the machine run on, and a record that no longer shows waits for the next opening.
    void Redraw() override;

private:
    void Init();
    void DrawRecord(const vantel::ResponseLuckyPigDto& record);
    void OnGachaBtnClick();
    void OnGetCoinBtnClick();
    void OnInfoBtnClick();
    void OnCoinSlotClick();
    void OnCoinTaken();
    void OnRefused();
    /// A read of the record refused as the popup opens or comes back.
    void OnReadRefused();
    void ShowPrizeSlots(const std::vector<int>& amounts);
    void ShowProgress(int current, int goal);
    void ShowTitleImage();
    Routine RemainTimeCountdown(TimeSpan timeLeft);

    Ref<Node> _body;
    Ref<Image> _titleImg;
    Ref<Text> _progressHear;
    Ref<Image> _progressBar;
    Ref<Text> _progressText;
    Ref<Text> _remainTime;
    Ref<Text> _gachaLevelText;
    Ref<Text> _gachaCoinText;
    Ref<Node> _gachaResultRect;
    TemplateRef _gachaItemSlot;
    Ref<Animator> _machineAni;
    Ref<Node> _gachaBtnReddot;
    Ref<UIItemSlot> _coinItemSlot;
    Ref<Node> _coinSlotReddot;
    Ref<Node> _canGetEffect;
    std::vector<Ref<Image>> _capsuleRedGems;
    Ref<UIButton> _gachaBtn;
    Ref<Button> _getCoinBtn;
    Ref<Button> _infoBtn;
    Ref<Button> _closeBtn;
    std::vector<Ref<UIItemSlot>> _gachaItemSlots;
    RoutineSlot _timeCor;
    bool _initFlag = false;
    bool _useCoinFlag = false;
};

}  // namespace ember
