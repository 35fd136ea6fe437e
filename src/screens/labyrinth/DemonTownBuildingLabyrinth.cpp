/*
 * Draws the labyrinth building's screen from the Labyrinth model's caches and keeps it current
 * while it is open. A show fetches the gates, collects at most one waiting reward and then draws;
 * SetUI places gates on map tiles and ends in SetStatus, which fills the expedition slots and
 * restarts a loop that passes once a second. Taps and countdowns either repeat the whole show or
 * raise _refreshCount, which the loop turns into a single fetch. The caches hold the game state,
 * while the class itself keeps the chosen server, the chosen tab and the timer's token. Drawing
 * clears first and fills in afterwards, so the order of the Set calls matters.
 */
#include "screens/labyrinth/DemonTownBuildingLabyrinth.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "engine/async/Wait.h"
#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/shop/Shop.h"
#include "player/models/soul/SoulCache.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/demon_town/DemonTownScreens.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/labyrinth/ExpeditionSoulSlots.h"
#include "screens/labyrinth/LabyrinthLinks.h"
#include "screens/labyrinth/LabyrinthStateLines.h"
#include "screens/labyrinth/SubslotOffer.h"
#include "screens/labyrinth/UIDemonTownLabyrinthBattleRecordListPopup.h"
#include "screens/labyrinth/UIDemonTownLabyrinthServerRankingListPopup.h"
#include "screens/labyrinth/UIExpeditionInfoPopup.h"
#include "screens/labyrinth/UIExpeditionSoulEquipPopup.h"
#include "screens/labyrinth/UILabyrinthGateBattleInfoPopup.h"
#include "screens/labyrinth/UILabyrinthGatePopup.h"
#include "screens/top_bar/UITopBar.h"
#include "session/QXVantelManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/GradeColors.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/ScrollText.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{22034};
constexpr TextId NO_TAB_TEXT{11734};
constexpr TextId SEASON_TIME_TEXT{22147};
constexpr const char* SEASON_OVER_TEXT = "--";
// Marks the defender count of the gate that the player defends; other gates show the bare number.
constexpr const char* OWN_DEFENCE_FORMAT = "<color=#61d78a>{0}</color>";
// Gate number 4 reads "G 4".
constexpr const char* GATE_FORMAT = "G {0}";
constexpr double TICK_SECONDS = 1;
constexpr int FIRST_SHOW_TAB = 0;

/// The portal's four layers by the position of the gate's server in the group.
constexpr std::array<std::array<const char*, 4>, DemonTownBuildingLabyrinth::MAX_SERVERS> PORTAL_COLOURS{{
    {"#A30300", "#210200", "#0B0100", "#FF726D"},
    {"#0083FF", "#000D6B", "#00012A", "#3AEEFF"},
    {"#FFC72B", "#331B00", "#0B0100", "#FFF984"},
    {"#B500C9", "#180021", "#180018", "#E46DFF"},
    {"#00BD26", "#00100E", "#001D12", "#A5FF6D"},
    {"#FFA1A1", "#462441", "#180918", "#FFEFBF"},
}};

int OwnServer() {
    return QXVantelManager::Instance().CharacterServer();
}

// Null until a status with data has arrived. The pointer is borrowed from the cache's shared
// pointer, so use it at once and do not keep it across a co_await, where a fetch may replace the
// cache.
const Player::StatusCache* UserStatus() {
    const std::shared_ptr<Player::StatusCache>& status = *Player::Labyrinth::LastStatusCache;
    return status && status->HasData() ? status.get() : nullptr;
}

// -1 stands for no status; SetDebuffs takes an id from 0 up as a defended gate.
int DefendedGateId() {
    const Player::StatusCache* status = UserStatus();
    return status ? status->DefenderStatus().gateId : -1;
}

// The first entry of the player's list counts as the main expedition, and its sub-expeditions hang
// from it. Null when the list is empty.
std::shared_ptr<Player::LabyrinthExpeditionCache> MainExpedition() {
    const Player::Labyrinth::ExpeditionList& mine = *Player::Labyrinth::MyExpeditionCaches;
    return mine.empty() ? nullptr : mine.front();
}

// Null for an id that the current map does not hold, so callers have to check.
std::shared_ptr<Player::LabyrinthGateCache> GateById(int gateId) {
    const std::shared_ptr<Player::LabyrinthGateCache>* found =
        Player::Labyrinth::LabyrinthGateByGateIdMap->Find(gateId);
    return found ? *found : nullptr;
}

/// The gate popup over the panel; absent gates open nothing.
UILabyrinthGatePopup* OpenGate(int gateId) {
    std::shared_ptr<Player::LabyrinthGateCache> gate = GateById(gateId);
    if (!gate) {
        return nullptr;
    }
    UILabyrinthGatePopup* popup = UIManagedPanel::Get<UILabyrinthGatePopup>().Get();
    popup->Open(std::move(gate));
    return popup;
}

Sprite SoulPicture(const Player::SoulCache& soul) {
    return ResourceManager::GetSprite(ResourceType::ATLAS_SOUL, soul.ResName());
}

// A colour text that does not parse leaves the layer as it was painted before.
void Paint(Image& layer, const char* hex) {
    if (const std::optional<Color> colour = Color::TryParse(hex)) {
        layer.SetColor(*colour);
    }
}

// Gives the server's index within the group, or -1 when it is not in the group. The same index
// picks the tab and the portal colours.
int PositionOf(const std::vector<int>& servers, int server) {
    const auto found = std::ranges::find(servers, server);
    return found == servers.end() ? -1 : static_cast<int>(found - servers.begin());
}

}  // namespace

REGISTER_COMPONENT(DemonTownBuildingLabyrinth);

// Gives the tiles to fill, in gate order, for a group of this many servers. With two servers the
// row is 6, 10, 13, 3, 7, 14, so the first gate lands on tile 6 and the fourth on tile 3. Each row
// holds three tiles a server and repeats none, as a repeated tile would let one gate overwrite
// another.
const std::vector<int>& DemonTownBuildingLabyrinth::TilesOf(int serverCount) {
    static const std::array<std::vector<int>, MAX_SERVERS> TILES{{
        {3, 6, 10},
        {6, 10, 13, 3, 7, 14},
        {6, 9, 13, 10, 14, 16, 3, 7, 11},
        {2, 6, 9, 10, 13, 16, 3, 4, 7, 11, 14, 17},
        {2, 6, 9, 10, 13, 16, 1, 3, 7, 4, 8, 11, 14, 15, 17},
        {5, 9, 12, 6, 10, 13, 0, 2, 3, 1, 4, 7, 14, 16, 17, 8, 11, 15},
    }};
    // The clamp keeps the index inside the table: a count of 0 uses the one-server row, and a
    // count above MAX_SERVERS uses the last row.
    return TILES[static_cast<size_t>(std::clamp(serverCount, 1, MAX_SERVERS) - 1)];
}

void DemonTownBuildingLabyrinth::Bind(Bindings& b) {
    b("_buttonClose", _buttonClose);
    b("_buttonBuildingInfo", _buttonBuildingInfo);
    b("_buttonHelp", _buttonHelp);
    b("_buttonRecord", _buttonRecord);
    b("_buttonRanking", _buttonRanking);
    b("_buttonStore", _buttonStore);
    b("_buttonHistory", _buttonHistory);
    b("_serverTabButtons", _serverTabButtons);
    b("_viewLabyrinthGateSlots", _viewLabyrinthGateSlots);
    stateLines.Bind(b);
    b("_buttonMoveGateInfo", _buttonMoveGateInfo);
    b("_viewLobbyExplorationMainSoulSlot", _viewLobbyExplorationMainSoulSlot);
    b("_viewLobbyExplorationSubSoulSlots", _viewLobbyExplorationSubSoulSlots);
    b("_goServerCount", _goServerCount);
    b("_textServerCount", _textServerCount);
    b("_scrollText", _scrollText);
    b("_goSeasonUIs", _goSeasonUIs);
    b("_goSeasonText", _goSeasonText);
    b("_UIReddotBuilding", _UIReddotBuilding);
    b("_uITabButtons", _uITabButtons);
    b("_textSeasonRemainTime", _textSeasonRemainTime);
    b("_goMyServers", _goMyServers);
    // The two tab handlers are bound here by name and take the tab's index; the other buttons get
    // their actions in WireOnce.
    b.Handler("OnTabBtnClick", &DemonTownBuildingLabyrinth::OnTabBtnClick);
    b.Handler("OnServerTabBtnClick", &DemonTownBuildingLabyrinth::OnServerTabBtnClick);
}

// Starts the routine and does not wait for it, so the screen may still be undrawn when this
// returns.
void DemonTownBuildingLabyrinth::Show(int buildingId) {
    (void)ShowRoutine(buildingId);
}

// Repeats the full show for the current building, fetch included. The server filter and the tab go
// back to their starting state with it.
void DemonTownBuildingLabyrinth::ShowAgain() {
    Show(_targetBuildingId);
}

Task<> DemonTownBuildingLabyrinth::ShowRoutine(int buildingId) {
    if (!_initOnce) {
        // Kept from the first show alone; the building info popup's callback shows this id again,
        // while ShowAgain uses the latest one.
        _firstBuildingId = buildingId;
        WireOnce();
    }
    _refreshCount = 0;
    _curTabType = TabType::Gate;
    _selectServer = NO_SERVER;
    _targetBuildingId = buildingId;
    _scrollText->StopScrollText();
    // Lives until the routine ends, so it spans the awaits below and is released on the refused
    // path too.
    const InputLock lock(true);
    // A refusal leaves the map, or the gates as they were, in front.
    const vantel::ResponseGetLabyrinthGateAll gates =
        co_await Player::Labyrinth::AsyncGetDemonTownLabyrinthGateAll();
    if (!gates.IsSuccess()) {
        Player::Labyrinth::OnErrorMessage(gates.successCode);
        co_return;
    }
    // One reward a show: the season's first, the expeditions' on a later show.
    if (*Player::Labyrinth::CanReceiveSeasonReward) {
        co_await Player::Labyrinth::AsyncDemonTownLabyrinthSeasonRewardReceive();
    } else if (*Player::Labyrinth::CanReceiveExpeditionReward) {
        co_await Player::Labyrinth::AsyncDemonTownLabyrinthExpeditionRewardReceive();
    }
    // The chat channel moves only when the town panel is the last one on the stack; over another
    // panel it stays as it is.
    if (dynamic_cast<UIDemonTownPanel*>(UIPanelStackManager::Instance().GetLastPanel())) {
        SetChatChannel(ChatPanelType::DemonTown);
    }
    ShowBuildingInTown(GetNode(), TargetContentType());
    // This call ends in SetUI, so it is what draws the screen after the fetch. It also raises
    // _refreshCount, which makes the timer fetch once more a few passes later.
    OnServerTabBtnClick(NO_SERVER);
    OnTabBtnClick(FIRST_SHOW_TAB);
}

// Runs on the first show only, guarded by _initOnce. A second run would subscribe to OnChange
// again, and one change would then start two shows.
void DemonTownBuildingLabyrinth::WireOnce() {
    _initOnce = true;
    _buttonClose->SetOnClick(this, &DemonTownBuildingLabyrinth::Close);
    _buttonBuildingInfo->SetOnClick(this, [this] {
        OpenBuildingInfoPopup(DemonTownBuildingType::Labyrinth,
                              Callback(this, [this] { Show(_firstBuildingId); }));
    });
    _buttonHelp->SetOnClick(this, [] { UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT); });
    _buttonRecord->SetOnClick(this, [] {
        UIManagedPanel::Get<UIDemonTownLabyrinthBattleRecordListPopup>()->Open(
            UIDemonTownLabyrinthBattleRecordListPopup::TabType::MyGateBattleRecord, nullptr);
    });
    _buttonRanking->SetOnClick(
        this, [] { UIManagedPanel::Get<UIDemonTownLabyrinthServerRankingListPopup>()->Open(); });
    // The building may be unknown to the cache, in which case the shop opens with an empty title
    // id. SetUI goes along as the callback and redraws from the caches without a fetch.
    _buttonStore->SetOnClick(this, [this] {
        const Player::DemonTownBuildingCache* building =
            Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(
                static_cast<int>(DemonTownBuildingType::Labyrinth));
        Player::Shop::OpenShopPanel(building ? building->NameLmk() : TextId{},
                                    vantel::ShopType::DemonTownLabyrinth,
                                    static_cast<int>(LogSourceType::demon_town_labyrinth),
                                    Callback(this, &DemonTownBuildingLabyrinth::SetUI));
    });
    _buttonHistory->SetOnClick(this, [] {
        UIManagedPanel::Get<UIDemonTownLabyrinthBattleRecordListPopup>()->Open(
            UIDemonTownLabyrinthBattleRecordListPopup::TabType::History, nullptr);
    });
    // A change while the screen is hidden is dropped; the next show fetches the state anyway.
    Player::Labyrinth::OnChange->Subscribe(this, [this] {
        if (ActiveInHierarchy()) {
            ShowAgain();
        }
    });
}

// The timer has to be stopped here, because its loop looks at its token and not at whether the
// node is visible.
void DemonTownBuildingLabyrinth::Hide() {
    GetNode().SetActive(false);
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
    StopTimer();
    SetChatChannel(ChatPanelType::Lobby);
}

// The town hides the labyrinth once the map's load is heard.
void DemonTownBuildingLabyrinth::Close() {
    if (UIDemonTownPanel* town = UIManagedPanel::Get<UIDemonTownPanel>().Get()) {
        town->Open(DemonTownBuildingType::Undefined, false);
    } else {
        Hide();
    }
}

void DemonTownBuildingLabyrinth::OnTabBtnClick(int index) {
    // The None tab only raises a notice; the current tab and its highlight stay.
    if (index == static_cast<int>(TabType::None)) {
        UINoticeManager::ShowDefaultNotice(NO_TAB_TEXT);
        return;
    }
    _curTabType = static_cast<TabType>(index);
    for (size_t tab = 0; tab < _uITabButtons.size(); ++tab) {
        _uITabButtons[tab]->DoClick(static_cast<int>(tab) == index);
    }
}

// Picks a server to filter the map by, or clears the filter when the chosen one is tapped again.
// With servers 11 and 12, index 1 chooses 12 and blocks the gates of 11; a second tap on index 1
// unlights the tab and opens the whole map again. An index outside the group unlights the tabs and
// leaves the filter unchanged.
void DemonTownBuildingLabyrinth::OnServerTabBtnClick(int index) {
    const std::vector<int> servers = (*Player::Labyrinth::LastSeasonStatusCache)->GroupServers();
    const bool picks = index >= 0 && index < static_cast<int>(servers.size());
    const int server = picks ? servers[static_cast<size_t>(index)] : NO_SERVER;
    const bool again = picks && server == _selectServer;
    for (size_t tab = 0; tab < _serverTabButtons.size(); ++tab) {
        _serverTabButtons[tab]->DoClick(picks && !again && static_cast<int>(tab) == index);
    }
    if (picks) {
        _selectServer = again ? NO_SERVER : server;
    }
    // Asks the timer for a fetch, while SetUI redraws at once from what is cached. With a season
    // on view SetUI also restarts the timer, so quick taps in a row push the fetch back and share
    // one.
    ++_refreshCount;
    SetUI();
}

// The season is on view when the server belongs to a group and is old enough. The limit is one
// less than the table's value: a lock of 15 is met from a created day of 14.
bool DemonTownBuildingLabyrinth::ShowsSeason() const {
    if ((*Player::Labyrinth::LastSeasonStatusCache)->GroupId() < 0) {
        return false;
    }
    const int days = UserInfoManager::Instance().Contents().GetServerCreatedDay();
    return days >= SharedData().demonTownLabyrinthConstData->serverCreatedTimeLock - 1;
}

void DemonTownBuildingLabyrinth::SetReddot() {
    const Player::DemonTownBuildingCache* building = Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(
        static_cast<int>(DemonTownBuildingType::Labyrinth));
    _UIReddotBuilding->Show(building && Player::DemonTown::CanUpgradeBuilding(*building));
}

// A light redraw for a screen that is already up. SetUI shows the season text exactly when there
// is no season, so that node's state tells what was drawn last; only a change of that calls for a
// full redraw, otherwise the red dot is enough.
void DemonTownBuildingLabyrinth::Redraw() {
    if (!ActiveInHierarchy()) {
        return;
    }
    const bool showsSeason = !_goSeasonText->ActiveSelf();
    if (showsSeason != ShowsSeason()) {
        SetUI();
        return;
    }
    SetReddot();
}

void DemonTownBuildingLabyrinth::SetUI() {
    // SetUI can also arrive from a callback or a finished fetch while the screen is hidden, and
    // must not bring up the top bar then.
    if (ActiveInHierarchy()) {
        if (UITopBar* bar = UITopBar::Find()) {
            bar->Show(TopBarType::DEMON_TOWN_LABYRINTH);
        }
    }
    SetReddot();
    const bool season = ShowsSeason();
    for (const Ref<Node>& node : _goSeasonUIs) {
        node->SetActive(season);
    }
    _goSeasonText->SetActive(!season);
    // What follows needs a season's group and gates, so without one the tiles, slots and timer are
    // not touched.
    if (!season) {
        return;
    }
    const vantel::DemonTownLabyrinthHistoryDto& last = *Player::Labyrinth::LastGateHistory;
    // A gate id below 1 means that there is no history entry to announce.
    if (last.gateId >= 1) {
        _scrollText->PlayScrollText(Player::Labyrinth::GetHistoryMessage(last));
    } else {
        _scrollText->StopScrollText();
    }
    const std::vector<int> servers = (*Player::Labyrinth::LastSeasonStatusCache)->GroupServers();
    // Must come before the tabs and gates are drawn, since it turns off what they turn on.
    ResetTiles();
    SetServerTabs(servers);
    const std::vector<int>& tiles = TilesOf(static_cast<int>(servers.size()));
    const std::vector<std::shared_ptr<Player::LabyrinthGateCache>>& gates = *Player::Labyrinth::GateCaches;
    // Gates are matched to tiles by their position in the cache, so a different order there moves
    // them on the map. Gates beyond the row's length are not drawn.
    for (size_t index = 0; index < gates.size() && index < tiles.size(); ++index) {
        const size_t tile = static_cast<size_t>(tiles[index]);
        if (tile < _viewLabyrinthGateSlots.size()) {
            SetGate(*_viewLabyrinthGateSlots[tile], gates[index], servers);
        }
    }
    SetStatus();
}

// Blanks the tiles, tabs, count boxes and own-server marks. Positions that the next draw does not
// reach, such as the later tabs of a smaller group, stay blank instead of showing an earlier
// group.
void DemonTownBuildingLabyrinth::ResetTiles() {
    for (const Ref<UITabButton>& tab : _serverTabButtons) {
        tab->GetNode().SetActive(false);
    }
    for (const Ref<ViewLabyrinthGateSlot>& tile : _viewLabyrinthGateSlots) {
        // Clearing the click as well keeps a tile without a gate from opening the one it held
        // before.
        tile->SetActiveOutLine(false)
            .SetActiveSelectOutLine(false)
            .SetActiveGateWrap(false)
            .SetActivePotalWrap(false)
            .SetActiveStateWrap(false)
            .SetActiveTileBlock(false)
            .SetActiveSoulIcon(false)
            .SetActiveSoulIconEffect(false)
            .SetOnClickGate(nullptr);
    }
    for (const Ref<Node>& box : _goServerCount) {
        box->SetActive(false);
    }
    for (const Ref<Node>& mark : _goMyServers) {
        mark->SetActive(false);
    }
}

// A tab's position is the server's index in the group, and OnServerTabBtnClick reads the same list
// by that index, so the two must keep one order.
void DemonTownBuildingLabyrinth::SetServerTabs(const std::vector<int>& servers) {
    const std::vector<std::shared_ptr<Player::LabyrinthGateCache>>& gates = *Player::Labyrinth::GateCaches;
    for (size_t position = 0; position < servers.size() && position < _serverTabButtons.size(); ++position) {
        const int server = servers[position];
        UITabButton& tab = *_serverTabButtons[position];
        tab.SetBtnText(GameExtensions::ToServerFormString(server));
        tab.GetNode().SetActive(true);
        // Counts the gates that currently carry this server's id; a server without gates still
        // gets its tab, with 0.
        const auto count = std::ranges::count_if(
            gates, [server](const auto& gate) { return gate->LanguageDivisionServerId() == server; });
        if (position < _goServerCount.size() && position < _textServerCount.size()) {
            _goServerCount[position]->SetActive(true);
            _textServerCount[position]->SetText(std::to_string(count));
        }
        if (position < _goMyServers.size()) {
            _goMyServers[position]->SetActive(server == OwnServer());
        }
    }
}

// Fills one tile for one gate. It relies on ResetTiles having run, since it sets the looks of a
// present gate and skips the portal colours of a server outside the group.
void DemonTownBuildingLabyrinth::SetGate(ViewLabyrinthGateSlot& tile,
                                         std::shared_ptr<Player::LabyrinthGateCache> gate,
                                         const std::vector<int>& servers) {
    const int server = gate->LanguageDivisionServerId();
    const bool own = server == OwnServer();
    const bool defended = DefendedGateId() == gate->GateId();
    const std::string defenders = std::to_string(gate->DefenderCount());
    tile.SetActiveOutLine(!own).SetActiveSelectOutLine(own).SetActiveGateWrap(true).SetActivePotalWrap(true);
    tile.SetActiveStateWrap(true)
        .SetTextDefenderCount(defended ? Format(OWN_DEFENCE_FORMAT, defenders) : defenders)
        .SetTextAttackerCount(std::to_string(gate->AttackerCount()))
        .SetTextServer(Format(GATE_FORMAT, gate->GateNumber()));
    // With no server chosen nothing is blocked; otherwise the gates of the other servers are.
    const bool blocked = _selectServer != NO_SERVER && server != _selectServer;
    tile.SetActiveTileBlock(blocked).SetActiveGateBlock(blocked);
    const std::shared_ptr<Player::LabyrinthExpeditionCache> main = MainExpedition();
    // Only the main expedition's gate carries the soul's picture; sub-expeditions do not mark the
    // map.
    const bool exploring = main && main->GateId() == gate->GateId();
    tile.SetActiveExpeditionAni(exploring).SetActiveSoulIcon(exploring).SetActiveSoulIconEffect(exploring);
    if (exploring) {
        const Player::SoulCache& soul = main->GetSoulCache();
        tile.ImageSoulIcon().SetSprite(SoulPicture(soul));
        CommonUI::SetGradeColor(&tile.ImageSoulEffect(), soul.Grade());
    }
    // The callback only raises the count, so barriers that end close together lead to one fetch by
    // the timer and not one for each tile.
    tile.SetTimeRoutineToEndTime(gate->BarrierEndTime(), [this] { ++_refreshCount; });
    tile.SetActiveMax(gate->GateExpeditionCount() >=
                      SharedData().demonTownLabyrinthConstData->gateExpeditionSlotCount)
        .SetActiveDefenseIconMask(defended);
    // Captures the id, not the cache, so a tap opens the gate as it is known then, and opens
    // nothing if it is gone.
    tile.SetOnClickGate([gateId = gate->GateId()] { OpenGate(gateId); });
    // A position of -1, or one past the colour table, has no palette, so the portal keeps its
    // earlier paint.
    const int position = PositionOf(servers, server);
    if (position < 0 || position >= MAX_SERVERS) {
        return;
    }
    const std::vector<Ref<Image>> layers = tile.PotalLayers();
    // Each palette has four colours, so PotalLayers must return no more than four layers.
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        Paint(*layers[layer], PORTAL_COLOURS[static_cast<size_t>(position)][layer]);
    }
}

// Redraws the slots, the state lines and the timer, but not the map. The slots are first drawn as
// if no expedition were running, and SetExpeditionSlots then lays the running one over them;
// swapping the steps would wipe it.
void DemonTownBuildingLabyrinth::SetStatus() {
    SetSubSlots();
    SetMainSlot();
    if (const std::shared_ptr<Player::LabyrinthExpeditionCache> main = MainExpedition()) {
        SetExpeditionSlots(main);
    }
    SetDebuffs();
    // Ends the running loop first, as two would fetch and count side by side. The token for the
    // new loop must be taken after this, from the fresh source.
    StopTimer();
    (void)StatusTimer(_timerCts.Token());
}

// Draws the sub slots without expeditions. With 2 opened, slots 0 and 1 show a plus mark, and the
// slots from 2 on show a lock.
void DemonTownBuildingLabyrinth::SetSubSlots() {
    const int opened = *Player::Labyrinth::OpenedSubslotCount;
    for (size_t index = 0; index < _viewLobbyExplorationSubSoulSlots.size(); ++index) {
        ViewLobbyExplorationSoulSlot& slot = *_viewLobbyExplorationSubSoulSlots[index];
        const bool open = static_cast<int>(index) < opened;
        CommonUI::SetGradeColor(&slot.ImageGrade(), 0);
        slot.SetActiveIcon(false).SetActiveRedDot(false);
        slot.InitTime();
        slot.InitWaitingTime();
        slot.SetTextExplorationTime("").SetActiveMainMark(false).SetActivePlusMark(open);
        slot.SetActiveLock(!open).SetActive(true);
        // A tap on any locked slot offers the next one for sale, whichever was tapped. An open
        // slot leads to the main expedition's gate, and does nothing while there is no main
        // expedition.
        slot.SetOnClickDetail([this, open] {
            if (!open) {
                OfferNextSubslot();
            } else if (const std::shared_ptr<Player::LabyrinthExpeditionCache> main = MainExpedition()) {
                OpenGate(main->GateId());
            }
        });
    }
}

void DemonTownBuildingLabyrinth::SetMainSlot() {
    ViewLobbyExplorationSoulSlot& slot = *_viewLobbyExplorationMainSoulSlot;
    CommonUI::SetGradeColor(&slot.ImageGrade(), 0);
    slot.SetActiveIcon(MainExpedition() != nullptr).SetActiveRedDot(false);
    slot.InitTime();
    // Counts down the wait before the next expedition and then repeats the show, so that the plus
    // mark is worked out afresh.
    slot.SetTimeRoutineToWaitingTime(Player::Labyrinth::ExpeditionCoolDownEndTime(), [this] { ShowAgain(); });
    slot.SetTextExplorationTime("").SetActiveMainMark(true).SetActivePlusMark(
        Player::Labyrinth::CanExpeditionAction());
    slot.SetActiveLock(false).SetActive(true);
    // Drops the handler of an earlier expedition, which would otherwise still open that one's
    // gate.
    slot.SetOnClickDetail({});
}

void DemonTownBuildingLabyrinth::SetExpeditionSlots(std::shared_ptr<Player::LabyrinthExpeditionCache> main) {
    ViewLobbyExplorationSoulSlot& slot = *_viewLobbyExplorationMainSoulSlot;
    slot.SetActivePlusMark(false);
    // Undoes the cooldown that SetMainSlot has just started, since a running expedition shows its
    // own time instead.
    slot.InitWaitingTime();
    slot.SetTimeRoutineToStartTime(main->ExpeditionStartTime(), main->ExpeditionEndTime(),
                                   [this] { ShowAgain(); });
    // The handler shares ownership of the expedition, so it stays valid after a fetch replaces the
    // list. The equip popup opens only over a gate popup that did open.
    slot.SetOnClickDetail([main] {
        if (OpenGate(main->GateId())) {
            UIManagedPanel::Get<UIExpeditionSoulEquipPopup>()->Open(GateById(main->GateId()), main, true,
                                                                    [] {});
        }
    });
    CommonUI::SetGradeColor(&slot.ImageGrade(), main->GetSoulCache().Grade());
    slot.SetImageIcon(SoulPicture(main->GetSoulCache()));
    const int opened = *Player::Labyrinth::OpenedSubslotCount;
    const std::vector<Player::LabyrinthExpeditionCache>& subs = main->SubExpeditionCaches;
    // Sub slots beyond the running sub-expeditions keep the look and the tap that SetSubSlots gave
    // them.
    for (size_t index = 0; index < subs.size() && index < _viewLobbyExplorationSubSoulSlots.size(); ++index) {
        ViewLobbyExplorationSoulSlot& view = *_viewLobbyExplorationSubSoulSlots[index];
        const Player::LabyrinthExpeditionCache& sub = subs[index];
        view.SetActivePlusMark(false);
        // A sub-expedition in a slot that is not opened shows its picture and the lock together.
        view.SetActiveLock(static_cast<int>(index) >= opened).SetActiveIcon(true);
        view.SetTimeRoutineToStartTime(sub.ExpeditionStartTime(), sub.ExpeditionEndTime(),
                                       [this] { ShowAgain(); });
        CommonUI::SetGradeColor(&view.ImageGrade(), sub.GetSoulCache().Grade());
        view.SetImageIcon(SoulPicture(sub.GetSoulCache()));
        // The ids are copied because sub refers into the main expedition's list, which may be gone
        // by the time of the tap. The info popup opens even when the gate is no longer known.
        view.SetOnClickDetail([gateId = sub.GateId(), soulId = sub.SoulId()] {
            OpenGate(gateId);
            UIManagedPanel::Get<UIExpeditionInfoPopup>()->Open(soulId, SoulEquipType::SubExpeditionInfo);
        });
    }
}

void DemonTownBuildingLabyrinth::SetDebuffs() {
    SetStateLines(stateLines.Lines());
    // Comes before the check below, so a player who defends nothing is not left with a handler for
    // an earlier gate.
    _buttonMoveGateInfo->clicked.Clear();
    const int gateId = DefendedGateId();
    const bool defends = UserStatus() && gateId >= 0;
    _buttonMoveGateInfo->SetInteractable(defends);
    if (defends) {
        _buttonMoveGateInfo->SetOnClick(this, [gateId] {
            if (OpenGate(gateId)) {
                UIManagedPanel::Get<UILabyrinthGateBattleInfoPopup>()->Open(GateById(gateId));
            }
        });
    }
}

void DemonTownBuildingLabyrinth::OfferNextSubslot() {
    const vantel::DemonTownLabyrinthExpeditionSubslotData* row = NextSubslotRow();
    // No row means there is no further slot to offer, and the tap does nothing.
    if (!row) {
        return;
    }
    OfferSubslot(*row, [this](const vantel::DemonTownLabyrinthExpeditionSubslotData& price) {
        (void)OpenSubslotAsync(price);
    });
}

// Takes the row by value: the coroutine goes on after the caller's reference may have ended.
Task<> DemonTownBuildingLabyrinth::OpenSubslotAsync(
    vantel::DemonTownLabyrinthExpeditionSubslotData slotData) {
    const InputLock lock(true);
    co_await BuySubslot(slotData);
    // Runs whatever came of the purchase, so the slots are drawn from a new fetch and not from an
    // assumed success.
    ShowAgain();
}

// One pass a second: it serves a pending refresh, writes the season's remaining time and moves the
// state lines. It ends when its token is cancelled, or when the season runs out in view and closes
// the screen.
Task<> DemonTownBuildingLabyrinth::StatusTimer(CancellationToken token) {
    const StateTimerViews views = stateLines.Timers();
    // Reads the cache on each call, so a status fetched meanwhile counts from the next pass.
    const auto seasonLeft = [] { return (*Player::Labyrinth::LastSeasonStatusCache)->LeftTimeUntilReset(); };
    // Between two seasons the server still names the one that ended: it stays in view, over, instead of
    // closing as soon as it is opened.
    const bool endedBeforeShown = seasonLeft() < TimeSpan::Zero();
    int ticks = 0;
    while (!token.IsCancellationRequested()) {
        ++ticks;
        // A pending refresh waits until the loop is old enough: with REFRESH_PASSES at 3, the
        // fourth pass, about three seconds in, would fetch. Zeroing ticks also keeps the status
        // fetch further down from starting in this same pass.
        if (_refreshCount > 0 && ticks > REFRESH_PASSES) {
            ticks = 0;
            _refreshCount = 0;
            (void)InvokeUpdateUIRoutine();
        }
        const TimeSpan left = seasonLeft();
        // Exactly zero still counts as running; the season is over only below it.
        if (left < TimeSpan::Zero()) {
            _textSeasonRemainTime->SetText(SEASON_OVER_TEXT);
            if (!endedBeforeShown) {
                Close();
                co_return;
            }
            // The waits of the lines belong to a running season; one that is over moves none of them.
        } else {
            _textSeasonRemainTime->SetText(
                Localization::Dev(SEASON_TIME_TEXT, CommonUI::GetRemainTimeText(left)));
            // A countdown that ran out fetches the state again from the second pass on, so a server that
            // still reports it is asked at most once a second.
            if (TickStateLines(views) && ticks > 1) {
                (void)InvokeUpdateStatusRoutine();
            }
        }
        co_await DelayRealtime(TICK_SECONDS, token);
    }
}

// Fetches, then redraws the whole screen, which also replaces the loop that asked for it. The
// count is cleared after the wait, so requests made during the fetch are taken as met by it. The
// result is not checked: a refusal redraws what the caches hold.
Task<> DemonTownBuildingLabyrinth::InvokeUpdateUIRoutine() {
    co_await Player::Labyrinth::AsyncGetDemonTownLabyrinthGateAll();
    _refreshCount = 0;
    SetUI();
}

// The smaller refresh for a state line that ran out: the tiles and server tabs are left as drawn.
Task<> DemonTownBuildingLabyrinth::InvokeUpdateStatusRoutine() {
    co_await Player::Labyrinth::AsyncGetDemonTownLabyrinthGateAll();
    _refreshCount = 0;
    SetStatus();
}

void DemonTownBuildingLabyrinth::StopTimer() {
    _timerCts.Cancel();
    // A cancelled source stays cancelled, so without a new one the next loop would end before its
    // first pass.
    _timerCts = CancellationSource();
}

}  // namespace ember
