#include "screens/demon_town/UIDemonTownPanel.h"

#include "core/input/InputManager.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/HttpMessages.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/invade/Invade.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/flags/FlagRules.h"
#include "screens/demon_town/DemonTownNeighbours.h"
#include "screens/demon_town/DemonTownScreens.h"
#include "screens/demon_town/TownRefusals.h"
#include "screens/demon_town/ViewDemonTownBuilding.h"
#include "screens/top_bar/UITopBar.h"
#include "session/QXVantelManager.h"
#include "tables/GameVariables.h"
#include "tables/shared/ContentsOpenType.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(UIDemonTownPanel);

namespace {

constexpr TextId NOT_IN_SERVICE_TEXT{8157};
constexpr double INVADE_WATCH_SECONDS = 1.0;

bool ContentRedDot(ContentsOpenType type) {
    return ContentsOpen::GetContentsRedDotState(static_cast<int>(type));
}

/// A level that stores no pickaxe is never full: nothing waits there to be dug with.
bool PickaxesFull(const Player::DemonTownBuildingCache& mine) {
    const Player::ProductionCurrencyChache* pickaxes =
        mine.GetProductionCurrencyCacheByCurrencyKey(GameVariables::PickaxItemId);
    return pickaxes && pickaxes->LimitAmount() > 0 && pickaxes->Amount() >= pickaxes->LimitAmount();
}

/// The raid's end on the server's Korean clock; one that the server wrote unreadably is over.
DateTime InvadeEndKst(const vantel::DemonTownInvadeMyStatusDto& raid) {
    const std::optional<DateTime> end = DateTime::TryParse(raid.invadeEndTime);
    return end ? GameExtensions::ConvertUtcToKST(*end) : DateTime();
}

int OwnCharacterId() {
    return QXVantelManager::Instance().CharacterId();
}

/// None when the status could not be fetched: the map keeps the thief that it showed.
Task<std::optional<vantel::DemonTownInvadeStatusDto>> OwnInvadeStatus() {
    try {
        vantel::DemonTownInvadeStatusDto status =
            co_await Player::Invade::AsyncGetDemonTownInvadeStatus(OwnCharacterId(), false);
        if (!status.IsSuccess()) {
            SayInvadeRefused(status.successCode);
            co_return std::nullopt;
        }
        co_return status;
    } catch (const HttpError&) {
        co_return std::nullopt;
    }
}

/// The lumber mill's stocks brought up to date; false, said, when the server refused.
Task<bool> SyncLumberMill() {
    Player::DemonTownBuildingCache* lumberMill = Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(
        static_cast<int>(DemonTownBuildingType::LumberMill));
    if (!lumberMill) {
        co_return true;
    }
    if (!(co_await lumberMill->AsyncDemonTownProductionSync()).IsSuccess()) {
        SayTownRefused();
        co_return false;
    }
    co_return true;
}

}  // namespace

std::optional<ContentsOpenType> BuildingContentRedDot(DemonTownBuildingType type) {
    switch (type) {
        case DemonTownBuildingType::Mine:
            return ContentsOpenType::DEMONTOWN_MINE;
        case DemonTownBuildingType::LumberMill:
            return ContentsOpenType::DEMONTOWN_LUMBERMILL;
        case DemonTownBuildingType::Labyrinth:
            return ContentsOpenType::DEMONTOWN_LABYRINTH;
        case DemonTownBuildingType::MagicLaboratory:
            return ContentsOpenType::DEMONTOWN_MAGICLABORATORY;
        case DemonTownBuildingType::Laboratory:
            return ContentsOpenType::DEMONTOWN_LABORATORY;
        default:
            return std::nullopt;
    }
}

bool HasOwnContent(DemonTownBuildingType type) {
    return type == DemonTownBuildingType::Mine || type == DemonTownBuildingType::Labyrinth ||
           type == DemonTownBuildingType::MagicLaboratory || type == DemonTownBuildingType::Laboratory;
}

void ShowBuildingInTown(Node& panel, DemonTownBuildingType type) {
    if (const Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>()) {
        town->PutInFront(type);
    }
    panel.SetActive(true);
}

void UIDemonTownPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewDemonTownBuildings", _viewDemonTownBuildings);
    b("_goWrap", _goWrap);
    b("_goClose", _goClose);
    b("_goLoading", _goLoading);
    b("_animatorCloud", _animatorCloud);
}

void UIDemonTownPanel::Open(DemonTownBuildingType /*type*/, bool isOpen) {
    if (isOpen) {
        PushPanel(*this);
        return;
    }
    ReturnToMap();
}

// A fresh opening, by the town's entry or by any push of the panel.
void UIDemonTownPanel::OnOpen() {
    TargetContentType = DemonTownBuildingType::Undefined;
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::DEMONTOWN), false);
    _animatorCloud->PlayFromStart("Enter");
    Init();
    ShowTopBar(true);
}

// The map is drawn from the town's model: after a refusal, which the load says, it shows what it has.
Task<> UIDemonTownPanel::Init() {
    co_await Load();
    // A building put in front while the load waited keeps the map hidden until it returns to it.
    if (!HasOwnContent(TargetContentType)) {
        _goWrap->SetActive(true);
    }
    SetUI();
}

Task<bool> UIDemonTownPanel::Load() {
    if (!_hasInitOnce) {
        InitOnce();
    }
    std::optional<vantel::DemonTownInvadeStatusDto> status = co_await OwnInvadeStatus();
    if (!status) {
        co_return false;
    }
    _demonTownInvadeStatusDto = std::move(*status);
    co_return co_await SyncLumberMill();
}

// The building stays in front until the map's load is heard, so that a refusal leaves the player where the
// tap found them, with the close to try again.
Task<> UIDemonTownPanel::ReturnToMap() {
    const InputLock lock(true);
    if (!co_await Load()) {
        co_return;
    }
    if (IDemonTownPanel* inFront = GetDemonTownBuildingByType(TargetContentType)) {
        inFront->Hide();
    }
    // The forge and the lumber mill have no content of their own to leave.
    if (HasOwnContent(TargetContentType)) {
        TargetContentType = DemonTownBuildingType::Undefined;
    }
    _goWrap->SetActive(true);
    SetUI();
    ShowTopBar(true);
}

void UIDemonTownPanel::PutInFront(DemonTownBuildingType type) {
    if (!IsOpen()) {
        return;
    }
    TargetContentType = type;
    StopInvadeWatch();
    _goWrap->SetActive(false);
    ShowTopBar(false);
}

void UIDemonTownPanel::InitOnce() {
    _cotents.clear();
    DemonTownBuildingPanelByTypeDic.emplace();
    for (IDemonTownPanel* panel : GetNode().GetComponentsInChildren<IDemonTownPanel>(Inactive::INCLUDE)) {
        _cotents.push_back(panel);
        // The first panel of a type wins.
        DemonTownBuildingPanelByTypeDic->TryAdd(panel->TargetContentType(), panel);
    }
    // An upgrade's end can open the next building; the redraw only draws it.
    Player::DemonTown::OnChange->Subscribe(this, &UIDemonTownPanel::ShowOpenedBuildings);
    TimeManager::Instance().AddActionForNextHour(this, &UIDemonTownPanel::OnNewHour);
    _hasInitOnce = true;
}

void UIDemonTownPanel::SetUI() {
    if (!GetNode().ActiveSelf()) {
        return;
    }
    UserInfoManager::Instance().Flags().AddShowContents(ContentsOpenType::DEMONTOWN);
    ShowOpenedBuildings();
    ShowBuildings();
}

void UIDemonTownPanel::ShowOpenedBuildings() {
    if (GetNode().ActiveSelf()) {
        UserInfoManager::Instance().ContentsPopups().ShowDemonTownBuildingContentsPopup();
    }
}

void UIDemonTownPanel::Redraw() {
    ShowBuildings();
    // A building's panel is a part of the town, not a panel of the stack: it follows through the town.
    if (IDemonTownPanel* inFront = GetDemonTownBuildingByType(TargetContentType)) {
        inFront->Redraw();
    }
}

void UIDemonTownPanel::ShowBuildings() {
    for (int i = 0; i < static_cast<int>(_viewDemonTownBuildings.size()); ++i) {
        if (!Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(i)) {
            return;
        }
        SetBuildingView(i);
    }
}

void UIDemonTownPanel::SetBuildingView(int index) {
    const Player::DemonTownBuildingCache& cache =
        *Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(index);
    const bool upgrading = cache.Status() == vantel::ServerDataBuilding::STATUS_UPGRADING;
    ViewDemonTownBuilding& view = *_viewDemonTownBuildings[static_cast<size_t>(index)];
    view.SetTextName(cache.Name())
        .SetActiveBlock(cache.Level() < 1)
        .SetActiveLock(!cache.IsService())
        .SetActiveNotice(upgrading)
        .SetActive(true);
    view.SetTimeRoutineToEndTime(cache);
    view.SetActiveUpgradeEffect(upgrading)
        .SetActiveNameWrap(cache.IsService())
        .SetActiveThiefIcon(false)
        .SetOnClickBuilding([this, index] { OnClickBuilding(index); });
    if (index == static_cast<int>(DemonTownBuildingType::LumberMill)) {
        SetThief(view);
    }
    if (Animator* animator = view.GetAnimator()) {
        animator->SetEnabled(false);
    }
    view.GetUIReddot().Show(false);
    SetReddot(view, index);
}

void UIDemonTownPanel::SetThief(ViewDemonTownBuilding& view) {
    view.SetOnClickThief([] { OpenOwnTownInvadeStatus(); });
    if (!_demonTownInvadeStatusDto.invade.empty()) {
        view.SetActiveThiefIcon(true);
        RestartInvadeWatch();
    }
}

/// Raiders come on the server's clock, which a redraw cannot see and no answer foretells: the open map asks
/// again as each hour turns, the day's turn and a jump of the clock among them, as a fresh opening would. A
/// building in front asks for itself when it returns to the map.
void UIDemonTownPanel::OnNewHour() {
    if (IsOpen() && !HasOwnContent(TargetContentType)) {
        ReloadInvadeStatus();
    }
}

Task<> UIDemonTownPanel::ReloadInvadeStatus() {
    if (std::optional<vantel::DemonTownInvadeStatusDto> status = co_await OwnInvadeStatus()) {
        _demonTownInvadeStatusDto = std::move(*status);
        SetUI();
    }
}

void UIDemonTownPanel::SetReddot(ViewDemonTownBuilding& view, int index) const {
    const Player::DemonTownBuildingCache& cache =
        *Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(index);
    if (!cache.IsService()) {
        return;
    }
    const DemonTownBuildingType type = cache.Type();
    bool show = Player::DemonTown::CanUpgradeBuilding(cache);
    if (type == DemonTownBuildingType::Mine) {
        show = show || PickaxesFull(cache);
    }
    if (type == DemonTownBuildingType::Laboratory) {
        show = show || Player::DemonTown::CanResearch(cache);
    }
    if (const std::optional<ContentsOpenType> content = BuildingContentRedDot(type)) {
        show = show || ContentRedDot(*content);
    }
    view.GetUIReddot().Show(show);
}

void UIDemonTownPanel::OnClickBuilding(int index) {
    const Player::DemonTownBuildingCache* cache =
        Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(index);
    if (!cache) {
        return;
    }
    if (!cache->IsService()) {
        UINoticeManager::ShowDefaultNotice(NOT_IN_SERVICE_TEXT);
        return;
    }
    const auto type = static_cast<DemonTownBuildingType>(index);
    if (cache->Level() < 1) {
        OpenBuildingInfoPopup(type, [this] { Init(); });
        return;
    }
    if (type == DemonTownBuildingType::LumberMill) {
        TargetContentType = type;
        OpenLumberMillPopup();
        return;
    }
    // A building with content of its own takes the map's place once its load is heard (`PutInFront`).
    if (!HasOwnContent(type)) {
        TargetContentType = type;
    }
    if (IDemonTownPanel* panel = GetDemonTownBuildingByType(type)) {
        panel->Show(index);
    }
}

IDemonTownPanel* UIDemonTownPanel::GetDemonTownBuildingByType(DemonTownBuildingType type) const {
    if (!DemonTownBuildingPanelByTypeDic) {
        return nullptr;
    }
    IDemonTownPanel* const* found = DemonTownBuildingPanelByTypeDic->Find(type);
    return found ? *found : nullptr;
}

ViewDemonTownBuilding* UIDemonTownPanel::GetDemonTownBuilding(int index) const {
    if (index < 0 || index >= static_cast<int>(_viewDemonTownBuildings.size())) {
        return nullptr;
    }
    return _viewDemonTownBuildings[static_cast<size_t>(index)].Get();
}

void UIDemonTownPanel::OnClose() {
    StopInvadeWatch();
    _goWrap->SetActive(false);
    ShowTopBar(false);
    // A building in front that closed with the town would stand over the map at the next opening.
    if (IDemonTownPanel* inFront = GetDemonTownBuildingByType(TargetContentType)) {
        inFront->Hide();
    }
}

void UIDemonTownPanel::ShowTopBar(bool show) const {
    _goClose->SetActive(show);
    UITopBar* bar = UITopBar::Find();
    if (!bar) {
        return;
    }
    if (show) {
        bar->Show(TopBarType::DEMON_TOWN_PANEL);
    } else {
        bar->Hide();
    }
}

void UIDemonTownPanel::RestartInvadeWatch() {
    StopInvadeWatch();
    Timer(_timerCts.Token());
}

void UIDemonTownPanel::StopInvadeWatch() {
    _timerCts.Cancel();
    _timerCts = CancellationSource();
}

Task<> UIDemonTownPanel::Timer(CancellationToken token) {
    if (_demonTownInvadeStatusDto.invade.empty()) {
        co_return;
    }
    const DateTime endKst = InvadeEndKst(_demonTownInvadeStatusDto.invade.front());
    while (endKst >= TimeManager::ServerTimeKstNow()) {
        co_await DelayRealtime(INVADE_WATCH_SECONDS, token);
    }
    std::optional<vantel::DemonTownInvadeStatusDto> status = co_await OwnInvadeStatus();
    if (token.IsCancellationRequested()) {
        co_return;
    }
    if (status) {
        _demonTownInvadeStatusDto = std::move(*status);
    } else {
        // A raid past its end is over, heard or not; the watch goes on to those that still run.
        std::erase_if(_demonTownInvadeStatusDto.invade, [](const vantel::DemonTownInvadeMyStatusDto& raid) {
            return InvadeEndKst(raid) < TimeManager::ServerTimeKstNow();
        });
    }
    SetUI();
}

}  // namespace ember
