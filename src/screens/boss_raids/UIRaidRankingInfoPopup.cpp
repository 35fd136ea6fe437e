/*
 * Shows two leaderboards, one per boss raid and one for stages, with the player's own place and a
 * show-more row that loads further pages. Each popup blanks itself on opening, waits in
 * CheckRanking for the first page and the player's place, then fills its list and plays a
 * highlight down the rows. The list counts one row beyond the data when more may follow, and that
 * row's tap leads to LoadMore. Rows come from RankingRules and are held in the popup's own list,
 * so what is drawn changes only when the popup takes them over and refreshes.
 */
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/async/RaisedFlag.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/rankings/RankingRules.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "session/QXVantelManager.h"
#include "session/ranking/RankingCalls.h"
#include "session/save/ServerSaveDataType.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/AchievementType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"

// The raid ranking and the stage ranking: twins that differ in their board, their rows and how they page.

namespace ember {
namespace {

constexpr TextId NO_NETWORK_TEXT{10540};
constexpr TextId MY_BEST_TEXT{10837};
constexpr TextId MY_RAID_PLACE_TEXT{9740};
constexpr TextId RANK_TEXT{10223};
constexpr TextId MY_STAGE_TEXT{9963};
constexpr TextId MY_STAGE_PLACE_TEXT{10643};
constexpr const char* ROW_FX = "UI_Fx_Universal";
// Twenty rows are revealed in about one second.
constexpr float REVEAL_STEP_SECONDS = 0.05f;
constexpr double SHOW_MORE_GAP_SECONDS = 1;
// Together with BOARDS_PER_RAID this turns a raid's number into its board's.
constexpr int FIRST_RAID_BOARD = 8;
constexpr int BOARDS_PER_RAID = 2;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const vantel::GameVariableData& Paging() {
    return *SharedData().gameVariableData;
}

/// Asks for the next page; one that fails to come adds nothing, and its show-more row may ask again.
Task<bool> AppendPage(RankingRows::Asker asker, ServerSaveDataType board, int start, int end) {
    // False means the page didn't come; both LoadMore methods then return with their rows
    // unchanged.
    return RankingRows::IsHeard(std::move(asker),
                                User().Rule<RankingRules>().AppendRankList(board, start, end));
}

/// The player's place on the board as the server tells it.
std::function<Task<int>()> OwnPlaceOn(ServerSaveDataType board) {
    // The board is captured by value, as the function is run after this call has returned. The
    // request is made when it runs, not here.
    return [board] { return QXVantelManager::Instance().Of<RankingCalls>().GetMyRanking(board); };
}

/// The stage ranking lists the player's own server only.
int OwnServer() {
    return QXVantelManager::Instance().CharacterServer();
}

}  // namespace

namespace RankingRows {

/// The badge's grade: gold, silver and bronze for the first three, plain after.
namespace {

int BadgeGradeOf(int rank) {
    switch (rank) {
        case 1:
            return 5;
        case 2:
            return 4;
        case 3:
            return 3;
        default:
            return 1;
    }
}

/// The highlight also sets the fourth apart.
int HighlightGradeOf(int rank) {
    // Gives grades 5, 4, 3 and 2 to the first four places and 1 from the fifth on.
    constexpr int FOURTH = 4;
    return rank == FOURTH ? 2 : BadgeGradeOf(rank);
}

}  // namespace

// Takes only red, green and blue from the grade; the badge keeps its own transparency.
void TintBadge(Image& badge, int rank) {
    const Color grade = CommonUI::GetGradeColor(BadgeGradeOf(rank));
    badge.SetColor(Color{grade.r, grade.g, grade.b, badge.GetColor().a});
}

void PlaceRowFx(Node& row, int rank, Ref<Node>& fx) {
    CommonUI::FlashRectangeFx(ROW_FX, CommonUI::GetGradeColor(HighlightGradeOf(rank), 1), row, fx);
}

void DropRowFx(const Node& row, Ref<Node>& fx) {
    // One that the pool lent to another row meanwhile is that row's now.
    CommonUI::DropFlashFx(row, fx);
}

// Works out how many rows the list has, the show-more row included. A board that holds an exact
// number of full pages may go on, so it gets one extra row. With pages of 20 and a limit of 100,
// 20 rows count as 21, 37 stay 37 because the last page came short, and 100 stay 100 because the
// limit is reached. An empty board has no show-more row.
int CountWithShowMore(int rows, int maxRows) {
    const int page = Paging().loadRankingCnt;
    if (rows == 0) {
        return 0;
    }
    if (rows == maxRows) {
        return rows;
    }
    // The page size is tested first, since a remainder by 0 is undefined.
    return page > 0 && rows % page == 0 ? rows + 1 : rows;
}

// Lets a tap through if at least a second has passed since the last one let through. The time is
// shared by the stage ranking's rows, so it holds across slots that are reused.
bool PassesShowMoreGate() {
    const DateTime now = Clock::Now();
    std::optional<DateTime>& last = *UIRankingInfoPopupSlot::LastClickTime;
    if (!last) {
        // Set one full gap back, so the very first tap passes.
        last = now.AddSeconds(-SHOW_MORE_GAP_SECONDS);
    }
    // The absolute value keeps a clock set back by an hour from blocking taps for that hour. A
    // refused tap doesn't move the time: after one at 10.0 seconds, a tap at 10.4 is refused and
    // one at 11.0 passes.
    if (std::abs((now - *last).TotalSeconds()) < SHOW_MORE_GAP_SECONDS) {
        return false;
    }
    last = now;
    return true;
}

}  // namespace RankingRows

using namespace RankingRows;

REGISTER_COMPONENT(UIRaidRankingInfoPopupSlot);
REGISTER_COMPONENT(UIRaidRankingInfoPopup);
REGISTER_COMPONENT(UIRankingInfoPopupSlot);
REGISTER_COMPONENT(UIRankingInfoPopup);

void UIRaidRankingInfoPopupSlot::Bind(Bindings& b) {
    b("CrownObj", CrownObj);
    b("GradeImage", GradeImage);
    b("RankingText", RankingText);
    b("NameText", NameText);
    b("ValueText", ValueText);
    b("RankObj", RankObj);
    b("MoreObj", MoreObj);
    b("_buttonDetail", _buttonDetail);
    b.Handler("OnClickShowMore", &UIRaidRankingInfoPopupSlot::OnClickShowMore);
}

// Turns the slot into the show-more row. Slots are reused, so the highlight of the rank shown
// before is dropped first.
void UIRaidRankingInfoPopupSlot::SetUI(std::function<void()> action) {
    DropRowFx(GetNode(), revealFx);
    RankObj->SetActive(false);
    MoreObj->SetActive(true);
    moreCallback = std::move(action);
}

// Turns the slot into a ranked row. Every part that depends on the rank is set each time, the
// crown's off state included, because the slot may have shown another rank or the show-more row
// before.
void UIRaidRankingInfoPopupSlot::SetUI(int ranking, const UserRaidRankingData& data) {
    DropRowFx(GetNode(), revealFx);
    RankObj->SetActive(true);
    MoreObj->SetActive(false);
    Ranking = ranking;
    CrownObj->SetActive(ranking == 1);
    RankingText->SetText(Localization::Dev(RANK_TEXT, ranking));
    NameText->SetText(data.UserName);
    ValueText->SetText(CommonUI::GetDamageText(data.Value));
    TintBadge(*GradeImage, ranking);
}

// The button is hidden when other players' details aren't available, and its handler is replaced
// on each reuse so that it opens the row now shown.
void UIRaidRankingInfoPopupSlot::OnClickDetail(std::function<void()> callback) {
    _buttonDetail->GetNode().SetActive(UIEnemyCharacterInfoPopup::IsUserInfoEnable());
    _buttonDetail->TargetButton()->SetOnClick(this, std::move(callback));
}

void UIRaidRankingInfoPopupSlot::ShowFx() {
    // Uses the rank stored by the last SetUI, so it must come after the row has been filled.
    PlaceRowFx(GetNode(), Ranking, revealFx);
}

void UIRaidRankingInfoPopupSlot::OnClickShowMore() {
    if (moreCallback) {
        moreCallback();
    }
}

// Maps a raid to its ranking board by arithmetic, so it depends on the numbers of both enums. A
// raid numbered 3 gives 2 * 3 + 8 = 14, and the next raid's board lies two further on. The guild
// raid has a board of its own and is taken out first; any other type outside RAID_1 to RAID_6
// gives NONE.
ServerSaveDataType UIRaidRankingInfoPopup::GetServerSaveDataTypeFromRaidType(BossRaidType type) {
    if (type == BossRaidType::GUILD_RAID_1) {
        return ServerSaveDataType::GET_RANKING_GUILD_BOSS_RAID1;
    }
    const int raid = static_cast<int>(type);
    if (raid < static_cast<int>(BossRaidType::RAID_1) || raid > static_cast<int>(BossRaidType::RAID_6)) {
        return ServerSaveDataType::NONE;
    }
    return static_cast<ServerSaveDataType>(BOARDS_PER_RAID * raid + FIRST_RAID_BOARD);
}

void UIRaidRankingInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
    b("EmptyText", EmptyText);
    b("MyRankingText", MyRankingText);
}

void UIRaidRankingInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UIRaidRankingInfoPopupSlot>(this, &UIRaidRankingInfoPopup::OnUpdateItem,
                                                   &UIRaidRankingInfoPopup::OnGetItemCount);
}

// Decides whether the popup may open and must answer through onFinish on every path. It refuses
// when no raid has been set beforehand, which is logged, or when there is no network, which the
// player is told.
void UIRaidRankingInfoPopup::OnReady(std::function<void(bool)> onFinish) {
    if (curRaidType == BossRaidType::NONE) {
        DebugWrapper::LogError("해당 패널은 예외적으로 InitBeforeOpenPanel 를 push 하기 전에 호출해야합니다");
        onFinish(false);
        return;
    }
    if (!Device::Current().IsNetworkReachable()) {
        UINoticeManager::ShowDefaultNotice(NO_NETWORK_TEXT);
        onFinish(false);
        return;
    }
    onFinish(true);
}

void UIRaidRankingInfoPopup::OnOpen() {
    // Clears what the last visit left before the load begins, so old rows of another raid don't
    // show while the new ones are on their way.
    SetUI();
    Task<> loading = CheckRanking();
}

void UIRaidRankingInfoPopup::SetUI() {
    sortedRankingDataList.clear();
    isBoardEnded = false;
    ShowEmptyText(false, true);
    MyRankingText->GetNode().SetActive(false);
    SlotListView->GetNode().SetActive(false);
    ownPlace = 0;
    ShowOwnText();
}

void UIRaidRankingInfoPopup::Redraw() {
    ShowOwnText();
}

void UIRaidRankingInfoPopup::ShowOwnText() {
    // A place of 0 means that none is known, and one beyond the board's limit isn't listed; in
    // both cases the best score is shown instead.
    if (ownPlace > 0 && ownPlace <= Paging().maxRaidRankingCnt) {
        MyRankingText->SetText(Localization::Dev(MY_RAID_PLACE_TEXT, ownPlace));
        return;
    }
    const double best = User().BossRaids().GetBestBossRaidScore(curRaidType);
    MyRankingText->SetText(Localization::Dev(MY_BEST_TEXT, ToString(best, "N0")));
}

Task<> UIRaidRankingInfoPopup::CheckRanking() {
    const ServerSaveDataType board = GetServerSaveDataTypeFromRaidType(curRaidType);
    RankingRules& rankings = User().Rule<RankingRules>();
    // The first page is asked for as 0 to page size minus 1: with pages of 20 that is 0 to 19.
    const std::optional<int> place = co_await BoardAndPlaceHeard(
        this, rankings.LoadDataFromServer(board, 0, Paging().loadRankingCnt - 1), OwnPlaceOn(board));
    // The popup may have been closed during the wait. This is tested before the result, so a
    // failed load doesn't try to close a popup that is already gone.
    if (!ActiveInHierarchy()) {
        co_return;
    }
    // Without a place there is nothing to show, so the popup closes along with what lies above it.
    if (!place) {
        CloseWithAbove();
        co_return;
    }
    sortedRankingDataList = rankings.GetRaidRankingDataList(curRaidType);
    // The list is made active before the refresh and the reveal, because ShowRoutine skips rows
    // that aren't active.
    MyRankingText->GetNode().SetActive(true);
    SlotListView->GetNode().SetActive(true);
    ShowEmptyText(true, sortedRankingDataList.empty());
    ownPlace = *place;
    ShowOwnText();
    SlotListView->Refresh(true);
    RestartRoutine(showRoutine, ShowRoutine());
}

void UIRaidRankingInfoPopup::ShowEmptyText(bool loaded, bool /*noRows*/) {
    // Depends only on whether the board has loaded, so the text stands during the wait and goes
    // away afterwards.
    EmptyText->GetNode().SetActive(!loaded);
}

int UIRaidRankingInfoPopup::OnGetItemCount() const {
    const int rows = static_cast<int>(sortedRankingDataList.size());
    // Once a page has come back short, the count alone can't be relied on: 20 rows with pages of
    // 20 would still ask for a show-more row.
    return isBoardEnded ? rows : CountWithShowMore(rows, Paging().maxRaidRankingCnt);
}

void UIRaidRankingInfoPopup::OnUpdateItem(int index, UIRaidRankingInfoPopupSlot& slot) {
    // An index past the data can only be the extra row that OnGetItemCount added.
    if (index >= static_cast<int>(sortedRankingDataList.size())) {
        slot.SetUI(Callback(this, [this] { Task<> loading = LoadMore(); }));
        return;
    }
    const UserRaidRankingData& row = sortedRankingDataList[static_cast<size_t>(index)];
    slot.SetUI(index + 1, row);
    // Copied out of the row, as the handler runs later and LoadMore may by then have moved the
    // list's storage.
    const int64_t characterId = row.CharacterId;
    const int serverId = row.ServerId;
    slot.OnClickDetail(
        [characterId, serverId] { UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, serverId, false); });
}

// Adds the next page beneath the rows already shown and keeps the scroll position.
Task<> UIRaidRankingInfoPopup::LoadMore() {
    // Taps made while a page is still on its way are dropped, since two requests from the same
    // start would bring the same rows twice.
    if (isClickReload) {
        co_return;
    }
    const RaisedFlag reloading(isClickReload);
    const int shown = static_cast<int>(sortedRankingDataList.size());
    const int page = Paging().loadRankingCnt;
    const ServerSaveDataType board = GetServerSaveDataTypeFromRaidType(curRaidType);
    if (!co_await AppendPage(this, board, shown, shown + page)) {
        co_return;
    }
    const std::vector<UserRaidRankingData> fresh =
        User().Rule<RankingRules>().GetRaidRankingDataList(curRaidType);
    // Adds at most one page, starting after the rows already listed, even if the rules hold more
    // than that.
    for (size_t each = static_cast<size_t>(shown);
         each < fresh.size() && each < static_cast<size_t>(shown + page); ++each) {
        sortedRankingDataList.push_back(fresh[each]);
    }
    // With pages of 20 and 20 rows shown, 12 new ones end the board, and so do none at all; a full
    // 20 leaves it open.
    isBoardEnded = static_cast<int>(sortedRankingDataList.size()) - shown < page;
    SlotListView->Refresh(false);
}

Routine UIRaidRankingInfoPopup::ShowRoutine() {
    // The smaller of the two leaves out the show-more row, which has no rank to highlight.
    const int rows =
        std::min(SlotListView->GetTotalItemCount(), static_cast<int>(sortedRankingDataList.size()));
    for (int each = 0; each < rows; ++each) {
        UIRaidRankingInfoPopupSlot* row = SlotListView->GetItem<UIRaidRankingInfoPopupSlot>(each);
        // Rows outside the view may have no slot or an inactive one. The wait below still runs for
        // them, so the pace stays even.
        if (row && row->ActiveInHierarchy()) {
            row->ShowFx();
        }
        co_await WaitSecondsRealtime(REVEAL_STEP_SECONDS);
    }
}

void UIRankingInfoPopupSlot::Bind(Bindings& b) {
    b("CrownObj", CrownObj);
    b("GradeImage", GradeImage);
    b("RankingtText", RankingtText);
    b("NameText", NameText);
    b("StageText", StageText);
    b("rankObj", rankObj);
    b("moreObj", moreObj);
    b("_buttonDetail", _buttonDetail);
    b.Handler("OnClickShowMore", &UIRankingInfoPopupSlot::OnClickShowMore);
}

void UIRankingInfoPopupSlot::SetUI(std::function<void()> action, bool needMoreButton) {
    DropRowFx(GetNode(), revealFx);
    rankObj->SetActive(false);
    moreObj->SetActive(true);
    moreCallback = std::move(action);
    // Hides the whole slot when the board is known to have ended. The list may still count this
    // row, so it is the slot that has to disappear.
    SetActive(needMoreButton);
}

void UIRankingInfoPopupSlot::SetUI(int ranking, const UserRankingData& data) {
    DropRowFx(GetNode(), revealFx);
    // Needed because the same slot may have been hidden earlier as an unused show-more row.
    SetActive(true);
    rankObj->SetActive(true);
    moreObj->SetActive(false);
    Ranking = ranking;
    CrownObj->SetActive(ranking == 1);
    RankingtText->SetText(Localization::Dev(RANK_TEXT, ranking));
    NameText->SetText(data.UserName);
    // A stage ranking's value is written as a plain number, not as a damage text.
    StageText->SetText(ToString(data.Value));
    TintBadge(*GradeImage, ranking);
}

void UIRankingInfoPopupSlot::OnClickDetail(std::function<void()> callback) {
    _buttonDetail->GetNode().SetActive(UIEnemyCharacterInfoPopup::IsUserInfoEnable());
    _buttonDetail->TargetButton()->SetOnClick(this, std::move(callback));
}

void UIRankingInfoPopupSlot::ShowFx() {
    PlaceRowFx(GetNode(), Ranking, revealFx);
}

void UIRankingInfoPopupSlot::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
}

void UIRankingInfoPopupSlot::OnClickShowMore() {
    // Limits how often taps get through, on top of LoadMore's own refusal while a page is loading.
    if (!PassesShowMoreGate()) {
        return;
    }
    if (moreCallback) {
        moreCallback();
    }
}

void UIRankingInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("RakingListView", RakingListView);
    b("EmptyText", EmptyText);
    b("MyRankingText", MyRankingText);
}

void UIRankingInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    RakingListView->Init<UIRankingInfoPopupSlot>(this, &UIRankingInfoPopup::OnUpdateItem,
                                                 &UIRankingInfoPopup::OnGetItemCount);
}

void UIRankingInfoPopup::OnOpen() {
    // Set again on each opening, as LoadMore may have turned it off on an earlier visit.
    needMoreButton = true;
    RefreshUI();
    Task<> loading = CheckRanking();
}

void UIRankingInfoPopup::OnClose() {
    isLoaded = false;
}

void UIRankingInfoPopup::RefreshUI() {
    sortedDataList.clear();
    // Empties the rules' list along with this popup's, so the first page starts from nothing on
    // both sides.
    User().Rule<RankingRules>().ClearRankList(ServerSaveDataType::GET_RANKING_STAGE);
    EmptyText->GetNode().SetActive(true);
    MyRankingText->GetNode().SetActive(false);
    RakingListView->GetNode().SetActive(false);
    ownPlace = 0;
    ShowOwnText();
}

void UIRankingInfoPopup::Redraw() {
    ShowOwnText();
}

void UIRankingInfoPopup::ShowOwnText() {
    // As on the raid board, a place that is unknown or beyond the limit gives way to the player's
    // own record, here the highest stage reached.
    if (ownPlace > 0 && ownPlace <= Paging().maxStageRankingCnt) {
        MyRankingText->SetText(Localization::Dev(MY_STAGE_PLACE_TEXT, ownPlace));
        return;
    }
    const int64_t highest = User().Achievements().GetAchievementValue(AchievementType::MAX_STAGE_LEVEL);
    MyRankingText->SetText(Localization::Dev(MY_STAGE_TEXT, highest));
}

// Follows the raid popup's steps: wait, make sure the popup is still open, close it if the load
// failed, and only then fill the list and start the reveal.
Task<> UIRankingInfoPopup::CheckRanking() {
    constexpr ServerSaveDataType board = ServerSaveDataType::GET_RANKING_STAGE;
    RankingRules& rankings = User().Rule<RankingRules>();
    const std::optional<int> place = co_await BoardAndPlaceHeard(
        this, rankings.LoadDataFromServer(board, 0, Paging().loadRankingCnt - 1), OwnPlaceOn(board));
    if (!ActiveInHierarchy()) {
        co_return;
    }
    if (!place) {
        CloseWithAbove();
        co_return;
    }
    isLoaded = true;
    sortedDataList = rankings.GetRankingDataList();
    MyRankingText->GetNode().SetActive(true);
    RakingListView->GetNode().SetActive(true);
    EmptyText->GetNode().SetActive(false);
    ownPlace = *place;
    ShowOwnText();
    RakingListView->Refresh(true);
    RestartRoutine(showRoutine, ShowRoutine());
}

int UIRankingInfoPopup::OnGetItemCount() const {
    return CountWithShowMore(static_cast<int>(sortedDataList.size()), Paging().maxStageRankingCnt);
}

void UIRankingInfoPopup::OnUpdateItem(int index, UIRankingInfoPopupSlot& slot) {
    if (index >= static_cast<int>(sortedDataList.size())) {
        // The flag is read when the slot is filled, so a change to it shows only after a Refresh.
        slot.SetUI(Callback(this, [this] { Task<> loading = LoadMore(); }), needMoreButton);
        return;
    }
    const UserRankingData& row = sortedDataList[static_cast<size_t>(index)];
    slot.SetUI(index + 1, row);
    const int64_t characterId = row.CharacterId;
    // The id is captured by value because LoadMore replaces the list that the row belongs to.
    slot.OnClickDetail(
        [characterId] { UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, OwnServer(), false); });
}

Task<> UIRankingInfoPopup::LoadMore() {
    if (isClickReload) {
        co_return;
    }
    const RaisedFlag reloading(isClickReload);
    const int shown = static_cast<int>(sortedDataList.size());
    // The last index asked for: with 20 rows shown and pages of 20 it is 39.
    const int last = shown + Paging().loadRankingCnt - 1;
    if (!co_await AppendPage(this, ServerSaveDataType::GET_RANKING_STAGE, shown, last)) {
        co_return;
    }
    // Takes the whole list over again, where the raid popup adds only the new rows.
    sortedDataList = User().Rule<RankingRules>().GetRankingDataList();
    // An index that doesn't exist means that the page came short. With 39 asked for, 35 rows end
    // the board, while 40 rows keep the show-more row.
    if (last >= static_cast<int>(sortedDataList.size())) {
        needMoreButton = false;
    }
    RakingListView->Refresh(false);
}

// Highlights the ranked rows one after another from the top; rows added later by LoadMore don't
// get the effect, as only CheckRanking starts it.
Routine UIRankingInfoPopup::ShowRoutine() {
    const int rows = std::min(RakingListView->GetTotalItemCount(), static_cast<int>(sortedDataList.size()));
    for (int each = 0; each < rows; ++each) {
        UIRankingInfoPopupSlot* row = RakingListView->GetItem<UIRankingInfoPopupSlot>(each);
        if (row && row->ActiveInHierarchy()) {
            row->ShowFx();
        }
        co_await WaitSecondsRealtime(REVEAL_STEP_SECONDS);
    }
}

}  // namespace ember
