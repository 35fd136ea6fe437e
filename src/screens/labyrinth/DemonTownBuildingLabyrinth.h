#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "screens/demon_town/IDemonTownPanel.h"
#include "screens/labyrinth/LabyrinthStateLines.h"

namespace ember {

namespace Player {
class LabyrinthExpeditionCache;
class LabyrinthGateCache;
}  // namespace Player

namespace vantel {
struct DemonTownLabyrinthConstData;
struct DemonTownLabyrinthExpeditionSubslotData;
}  // namespace vantel

class Button;
class ScrollText;
class Text;
class UIReddot;
class UITabButton;
class ViewLabyrinthGateSlot;
class ViewLobbyExplorationSoulSlot;

/// The labyrinth building in the town's place: the season's gate map coloured by server, the player's
/// expedition souls and sub-slots, the defence and attack with their debuffs, the last gate event, and the
/// ways to the records, rankings and shop.
class DemonTownBuildingLabyrinth : public Component, public IDemonTownPanel {
public:
    enum class TabType {
        Gate = 0,
        None = 1
    };

    static constexpr int NO_SERVER = -1;
    static constexpr int MAX_SERVERS = 6;
    /// Fetches of the whole map wait for this many passes of the status timer after the last redraw.
    static constexpr int REFRESH_PASSES = 5;

    DemonTownBuildingType TargetContentType() const override { return DemonTownBuildingType::Labyrinth; }
    int TargetBuildingId() const override { return _targetBuildingId; }

    void Show(int buildingId) override;
    void Hide() override;
    void Close() override;
    void SetUI() override;
    void OnReset() override {}
    /// The building's dot follows the price held, and the season's lock the day's turn. The labyrinth's own
    /// answers come through its model's change event, which fetches the map afresh.
    void Redraw() override;

    void OnTabBtnClick(int index);
    void OnServerTabBtnClick(int index);
    void SetStatus();
    int SelectedServer() const { return _selectServer; }
    int RefreshCount() const { return _refreshCount; }

    /// The tile of each gate, by the number of servers in the group.
    static const std::vector<int>& TilesOf(int serverCount);

    void Bind(Bindings& b) override;

private:
    Task<> ShowRoutine(int buildingId);
    void WireOnce();
    bool ShowsSeason() const;
    void SetReddot();
    void SetServerTabs(const std::vector<int>& servers);
    void ResetTiles();
    void SetGate(ViewLabyrinthGateSlot& tile, std::shared_ptr<Player::LabyrinthGateCache> gate,
                 const std::vector<int>& servers);
    void SetSubSlots();
    void SetMainSlot();
    void SetExpeditionSlots(std::shared_ptr<Player::LabyrinthExpeditionCache> main);
    void SetDebuffs();
    void OfferNextSubslot();
    Task<> OpenSubslotAsync(vantel::DemonTownLabyrinthExpeditionSubslotData slotData);
    Task<> StatusTimer(CancellationToken token);
    Task<> InvokeUpdateUIRoutine();
    Task<> InvokeUpdateStatusRoutine();
    void StopTimer();
    void ShowAgain();

    Ref<Button> _buttonClose;
    Ref<Button> _buttonBuildingInfo;
    Ref<Button> _buttonHelp;
    Ref<Button> _buttonRecord;
    Ref<Button> _buttonRanking;
    Ref<Button> _buttonStore;
    Ref<Button> _buttonHistory;
    std::vector<Ref<UITabButton>> _serverTabButtons;
    std::vector<Ref<ViewLabyrinthGateSlot>> _viewLabyrinthGateSlots;
    StateLineFields stateLines;
    Ref<Button> _buttonMoveGateInfo;
    Ref<ViewLobbyExplorationSoulSlot> _viewLobbyExplorationMainSoulSlot;
    std::vector<Ref<ViewLobbyExplorationSoulSlot>> _viewLobbyExplorationSubSoulSlots;
    std::vector<Ref<Node>> _goServerCount;
    std::vector<Ref<Text>> _textServerCount;
    Ref<ScrollText> _scrollText;
    std::vector<Ref<Node>> _goSeasonUIs;
    Ref<Node> _goSeasonText;
    Ref<UIReddot> _UIReddotBuilding;
    std::vector<Ref<UITabButton>> _uITabButtons;
    Ref<Text> _textSeasonRemainTime;
    std::vector<Ref<Node>> _goMyServers;
    bool _initOnce = false;
    int _targetBuildingId = 0;
    int _firstBuildingId = 0;
    TabType _curTabType = TabType::Gate;
    int _selectServer = NO_SERVER;
    int _refreshCount = 0;
    CancellationSource _timerCts;
};

}  // namespace ember
