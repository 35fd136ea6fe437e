#pragma once

#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "screens/demon_town/IDemonTownPanel.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Animator;
class ViewDemonTownBuilding;

/// The demon town's map: one view for each of the six buildings, with their levels, timers and red dots.
/// A building's own panel, a child of this one, takes the map's place when the player enters it.
class UIDemonTownPanel : public UIManagedPanel {
public:
    /// The building in front of the map, `Undefined` while the map is.
    DemonTownBuildingType TargetContentType = DemonTownBuildingType::Undefined;

    /// `isOpen` false is the return from a building's panel: the town is already on the stack.
    void Open(DemonTownBuildingType type, bool isOpen);
    /// The load; started without waiting.
    Task<> Init();
    void SetUI();
    /// A building's panel takes the map's place, once it has what it shows.
    void PutInFront(DemonTownBuildingType type);

    IDemonTownPanel* GetDemonTownBuildingByType(DemonTownBuildingType type) const;
    ViewDemonTownBuilding* GetDemonTownBuilding(int index) const;
    bool IsOpen() const { return ActiveInHierarchy(); }
    const vantel::DemonTownInvadeStatusDto& InvadeStatus() const { return _demonTownInvadeStatusDto; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// Each building's level, lock, upgrade and red dots as the town has them.
    void Redraw() override;

private:
    /// The invasion status and the lumber mill's stocks; false, said, when either was refused.
    Task<bool> Load();
    /// Back from the building in front, or a reload behind the lumber mill.
    Task<> ReturnToMap();
    void ShowBuildings();
    /// The contents-open popup of each building that has opened since.
    void ShowOpenedBuildings();
    void InitOnce();
    void SetBuildingView(int index);
    void SetThief(ViewDemonTownBuilding& view);
    void OnNewHour();
    Task<> ReloadInvadeStatus();
    void SetReddot(ViewDemonTownBuilding& view, int index) const;
    void OnClickBuilding(int index);
    void RestartInvadeWatch();
    void StopInvadeWatch();
    void ShowTopBar(bool show) const;
    Task<> Timer(CancellationToken token);

    std::vector<Ref<ViewDemonTownBuilding>> _viewDemonTownBuildings;
    Ref<Node> _goWrap;
    /// The window's cross: a building's panel in front brings its own close button.
    Ref<Node> _goClose;
    Ref<Node> _goLoading;
    Ref<Animator> _animatorCloud;
    std::vector<IDemonTownPanel*> _cotents;
    std::optional<OrderedMap<DemonTownBuildingType, IDemonTownPanel*>> DemonTownBuildingPanelByTypeDic;
    bool _hasInitOnce = false;
    vantel::DemonTownInvadeStatusDto _demonTownInvadeStatusDto;
    CancellationSource _timerCts;
};

}  // namespace ember
