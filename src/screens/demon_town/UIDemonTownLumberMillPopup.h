#pragma once

#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "sdk/cloud/invade/InvadeRecords.h"
#include "tables/types/DemonTownBuildingType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class DemonTownBuildingCache;
}

class Button;
class Image;
class Text;
class UIItemSlot;
class UIReddot;
class UIReuseScrollView;

/// One currency of the lumber mill: how much it holds of its cap and makes a minute, or the level at which
/// it starts. Setters chain.
class ViewDemonTownLumberMillSlot : public Component {
public:
    ViewDemonTownLumberMillSlot& SetTextName(std::string_view text);
    ViewDemonTownLumberMillSlot& SetTextAcquisitionperMinute(std::string_view text);
    ViewDemonTownLumberMillSlot& SetTextAmount(std::string_view text);
    ViewDemonTownLumberMillSlot& SetTextPercent(std::string_view text);
    ViewDemonTownLumberMillSlot& SetTextCondition(std::string_view text);
    ViewDemonTownLumberMillSlot& SetActiveLock(bool active);
    ViewDemonTownLumberMillSlot& SetActive(bool active);

    UIItemSlot& ItemSlot() const { return *UIItemSlot_; }
    Image& ImageGauge() const { return *ImageGauge_; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Text> _textAcquisitionperMinute;
    Ref<Text> _textAmount;
    Ref<Text> _textPercent;
    Ref<Node> _goLock;
    Ref<Text> _textCondition;
    Ref<UIItemSlot> UIItemSlot_;
    Ref<Image> ImageGauge_;
};

/// The lumber mill above the town map: its stocks against their caps, the barrier's countdown while one is
/// up, and the ways to its upgrade and to the invasions.
class UIDemonTownLumberMillPopup : public UIManagedPanel {
public:
    void Open(DemonTownBuildingType demonTownBuildingType);
    void Init();
    Task<> AsyncInit(bool isOpen);
    void SetUI();
    void Close();
    int OnGetItemCount() const;
    void OnUpdateItem(int index, ViewDemonTownLumberMillSlot& view);

    DemonTownBuildingType CurBuildingType() const { return _curBuildingType; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The mill's level, its red dot, the invasions' lock and what each of its lines has cut, as the town has
    /// them; the list keeps its place and the barrier's countdown runs on.
    void Redraw() override;

private:
    void OnClickBuildingInfo();
    void OnClickHelp();
    void OnClickInvade();
    /// The map is in front again, with no building before it.
    void LeaveTheTownsFront();
    Player::DemonTownBuildingCache* Building() const;
    void SetProduced(ViewDemonTownLumberMillSlot& view, int currencyId) const;
    void SetNotProduced(ViewDemonTownLumberMillSlot& view, int index) const;
    /// All but the barrier; false without the building.
    bool DrawMill(bool reset);
    void SetBarrier();
    void StopTimer();
    Task<> Timer(DateTime barrierEnd, CancellationToken token);

    Ref<Text> _textName;
    Ref<Button> _buttonClose;
    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonBuildingInfo;
    Ref<Button> _buttonHelp;
    Ref<UIReddot> _UIReddotBuilding;
    Ref<Button> _buttonInvade;
    Ref<Node> _goInvadeLock;
    Ref<Text> _textBarrierEndTime;
    Ref<Node> _goBarrierEndTime;
    bool _hasInitOnce = false;
    DemonTownBuildingType _curBuildingType = DemonTownBuildingType::LumberMill;
    CancellationSource _timerCts;
    std::optional<vantel::DemonTownInvadeUserStatusDto> _demonTownInvadeUserStatusDto;
};

}  // namespace ember
