/*
 * Shows one of three labyrinth lists: the history, the fights at one gate, or the player's own
 * fights. Open stores the tab and the gate, prepares the views once and starts the request; the
 * panel is pushed only after the request succeeds, and a refusal shows a notice instead. OnOpen
 * draws from the records already kept, and the scroll views get their row counts and contents from
 * the callbacks at the end. Both fight tabs share one vector and one scroll view, so they differ
 * in the request and the title alone.
 */
#include "screens/labyrinth/UIDemonTownLabyrinthBattleRecordListPopup.h"

#include <algorithm>
#include <functional>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "core/time/TimeLeft.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "screens/demon_town/DemonTownRecordLists.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/labyrinth/ViewDemonTownLabyrinthBattleRecordSlot.h"
#include "screens/labyrinth/ViewDemonTownLabyrinthHistorySlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "tables/types/PromotionType.h"
#include "tables/wording/Icons.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId HISTORY_TITLE_TEXT{21752};
constexpr TextId GATE_RECORD_TITLE_TEXT{22036};
constexpr TextId MY_RECORD_TITLE_TEXT{22035};
constexpr TextId HISTORY_GATE_TEXT{22037};
constexpr TextId REFUSED_TEXT{11375};
/// The gate changed hands: its new server's guild mark stands for it.
constexpr int GATE_MOVED_TYPE = 1;
// Ratios count up to 100. The texts print them as they are and the sliders take them divided by
// this, so 75 reads as 75% and sets the bar to 0.75.
constexpr float FULL_HP_RATIO = 100;
constexpr const char* HP_FORMAT = "{0}%";
constexpr const char* RECORD_NAME_FORMAT = "[{0}]{1}";

using TabType = UIDemonTownLabyrinthBattleRecordListPopup::TabType;

/// A fight still under way has no end yet, which reads as now.
std::string AgeOf(const std::string& utcIso) {
    return KvUtill::GetLastUpdateStateString(GameExtensions::KstOfUtcTextOrNow(utcIso));
}

// Copies the two ids instead of keeping a reference to the profile, because a later load can
// replace the records while a row still holds its handler.
std::function<void()> OpenSheet(const vantel::DemonTownLabyrinthProfileDto& profile) {
    return [characterId = profile.characterId, server = profile.languageDivisionServerId] {
        UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, server, false);
    };
}

std::string RecordName(const vantel::DemonTownLabyrinthProfileDto& profile) {
    return Format(RECORD_NAME_FORMAT, GameExtensions::ToServerFormString(profile.languageDivisionServerId),
                  profile.nickname);
}

/// A ratio the fight reported past full is shown full.
float ShownHpRatio(const vantel::DemonTownLabyrinthProfileDto& profile) {
    return std::min(profile.hpRatioAtFinish, FULL_HP_RATIO);
}

}  // namespace

REGISTER_COMPONENT(UIDemonTownLabyrinthBattleRecordListPopup);

void UIDemonTownLabyrinthBattleRecordListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_historyReuseScrollView", _historyReuseScrollView);
    b("_battleRecordReuseScrollView", _battleRecordReuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_goHistoryEmptyGuide", _goHistoryEmptyGuide);
}

void UIDemonTownLabyrinthBattleRecordListPopup::Open(TabType tabType,
                                                     std::shared_ptr<Player::LabyrinthGateCache> gateCache) {
    // Both members must be set before the load starts: the tab selects the request, and the gate
    // request reads _gateCache.
    _curTabType = tabType;
    _gateCache = std::move(gateCache);
    // Init comes before the load so that the views are ready when the panel is drawn. The task
    // started next is not awaited, so Open can return before the panel is on the stack.
    Init();
    (void)OpenWhenLoaded();
}

Task<> UIDemonTownLabyrinthBattleRecordListPopup::OpenWhenLoaded() {
    // The lock is a local of the coroutine, so it lives across the server request and goes away on
    // either exit, after the notice or after the push.
    const InputLock lock(true);
    // Starts as false, so a tab value without a case ends in the notice and not in a panel with
    // nothing loaded.
    bool loaded = false;
    switch (_curTabType) {
        case TabType::History:
            loaded = co_await AsyncHistoryRefreshUI();
            break;
        case TabType::GateBattleRecord:
            loaded = co_await AsyncGateBattleRecordRefreshUI();
            break;
        case TabType::MyGateBattleRecord:
            loaded = co_await AsyncMyGateBattleRecordRefreshUI();
            break;
    }
    if (!loaded) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // Pushed last, because OnOpen draws at once from the records and makes no request of its own.
    UIPanelStackManager::Instance().PushPanel(this);
}

void UIDemonTownLabyrinthBattleRecordListPopup::OnOpen() {
    SetUI();
}

// Called on each Open, but the flag lets the body run once per panel object, so the close handler
// and the list callbacks are not set up again.
void UIDemonTownLabyrinthBattleRecordListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _uIEnemyCharacterInfoPopup = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>();
    _buttonClose->SetOnClick(this, &UIDemonTownLabyrinthBattleRecordListPopup::OnClickClose);
    InitRecordLists<ViewDemonTownLabyrinthHistorySlot, ViewDemonTownLabyrinthBattleRecordSlot>(
        this, *_historyReuseScrollView, *_battleRecordReuseScrollView);
}

void UIDemonTownLabyrinthBattleRecordListPopup::OnClickClose() {
    PopPanel();
}

void UIDemonTownLabyrinthBattleRecordListPopup::SetUI() {
    // Just one of the two scroll views is active at a time. The panel object is reused between
    // tabs, so both are set here and not only the one to show.
    const bool isHistory = _curTabType == TabType::History;
    _historyReuseScrollView->GetNode().SetActive(isHistory);
    _battleRecordReuseScrollView->GetNode().SetActive(!isHistory);
    switch (_curTabType) {
        case TabType::History:
            _textTitle->SetText(Localization::Dev(HISTORY_TITLE_TEXT));
            HistoryRefreshUI();
            break;
        case TabType::GateBattleRecord:
            // Without a gate the title gets the number 0 instead of following a null pointer. This
            // case does occur, since the gate request reports success when no gate was given.
            _textTitle->SetText(
                Localization::Dev(GATE_RECORD_TITLE_TEXT, _gateCache ? _gateCache->GateNumber() : 0));
            BattleRecordRefreshUI();
            break;
        case TabType::MyGateBattleRecord:
            _textTitle->SetText(Localization::Dev(MY_RECORD_TITLE_TEXT));
            BattleRecordRefreshUI();
            break;
    }
}

Task<bool> UIDemonTownLabyrinthBattleRecordListPopup::AsyncHistoryRefreshUI() {
    // One page is requested, and the row callbacks do not ask for another as the list is scrolled.
    vantel::ResponseGetDemonTownLabyrinthHistory answer =
        co_await Player::Labyrinth::AsyncGetDemonTownLabyrinthHistory(FIRST_PAGE, PAGE_SIZE);
    // Read before the next line moves the history out of the answer.
    const bool loaded = answer.IsSuccess();
    KeepRecordPage(_demonTownLabyrinthHistoryDtos, loaded, std::move(answer.history));
    co_return loaded;
}

Task<bool> UIDemonTownLabyrinthBattleRecordListPopup::AsyncGateBattleRecordRefreshUI() {
    // Without a gate there is nothing to ask for; the last records stay.
    if (!_gateCache) {
        // True counts as loaded, so the panel still opens and no refusal notice appears.
        co_return true;
    }
    co_return TakeBattleRecords(co_await Player::Labyrinth::AsyncGetDemonTownLabyrinthGateBattleRecord(
        _gateCache->GateId(), FIRST_PAGE, PAGE_SIZE));
}

Task<bool> UIDemonTownLabyrinthBattleRecordListPopup::AsyncMyGateBattleRecordRefreshUI() {
    co_return TakeBattleRecords(
        co_await Player::Labyrinth::AsyncGetDemonTownLabyrinthMyGateBattleRecord(FIRST_PAGE, PAGE_SIZE));
}

// The common end of both fight requests. They write to the same vector, so a successful load of
// one tab takes the place of the other tab's records. The answer is taken by value so that its
// list can be moved out.
bool UIDemonTownLabyrinthBattleRecordListPopup::TakeBattleRecords(
    vantel::ResponseGetDemonTownLabyrinthBattleRecord answer) {
    const bool loaded = answer.IsSuccess();
    KeepRecordPage(_demonTownLabyrinthBattleRecordDtos, loaded, std::move(answer.record));
    return loaded;
}

void UIDemonTownLabyrinthBattleRecordListPopup::HistoryRefreshUI() {
    // The guide for an empty list is one node used by both lists. SetUI therefore refreshes only
    // the current tab's list; refreshing the other one as well could leave the guide in the wrong
    // state.
    ShowRecordRows(_demonTownLabyrinthHistoryDtos, *_goHistoryEmptyGuide, *_historyReuseScrollView);
}

void UIDemonTownLabyrinthBattleRecordListPopup::BattleRecordRefreshUI() {
    ShowRecordRows(_demonTownLabyrinthBattleRecordDtos, *_goHistoryEmptyGuide, *_battleRecordReuseScrollView);
}

int UIDemonTownLabyrinthBattleRecordListPopup::OnGetHistoryItemCount() const {
    return static_cast<int>(_demonTownLabyrinthHistoryDtos.size());
}

int UIDemonTownLabyrinthBattleRecordListPopup::OnGetBattleRecordItemCount() const {
    return static_cast<int>(_demonTownLabyrinthBattleRecordDtos.size());
}

void UIDemonTownLabyrinthBattleRecordListPopup::OnUpdateHistoryItem(int index,
                                                                    ViewDemonTownLabyrinthHistorySlot& row) {
    // An index outside the history hides the row instead of reading past the vector.
    if (index < 0 || index >= OnGetHistoryItemCount()) {
        row.SetActive(false);
        return;
    }
    const vantel::DemonTownLabyrinthHistoryDto& entry =
        _demonTownLabyrinthHistoryDtos[static_cast<size_t>(index)];
    // A row shows either the guild marks or the last attacker's picture. This flag decides which
    // of them is filled, and below it switches one on and the other off, so a reused row does not
    // keep the picture of its former entry.
    const bool showsMark = entry.type == GATE_MOVED_TYPE;
    // The entry counts gates from 0, so a gateNumber of 4 is written as 5. The title of the gate
    // tab differs: it takes GateNumber() as it comes.
    row.SetTextTitle(Localization::Dev(HISTORY_GATE_TEXT, entry.gateNumber + 1))
        .SetTextDesc(Player::Labyrinth::GetHistoryMessage(entry));
    if (showsMark) {
        row.SetUI(entry.guildMarks);
    } else {
        ResourceManager::SetSprite(&row.GetViewProfileSlot().ImageProfile(), ResourceType::ATLAS_PUBLIC,
                                   CommonUI::GetPromotionIcon(entry.lastAttackerProfile.appearanceType));
    }
    row.SetTextCreatedTime(AgeOf(entry.createdTime)).SetActiveGuildMark(showsMark).SetActive(true);
    // The handler is set for both kinds of row; on a row with guild marks the slot that carries it
    // is inactive.
    row.GetViewProfileSlot().SetActive(!showsMark).SetOnClickProfile(OpenSheet(entry.lastAttackerProfile));
}

void UIDemonTownLabyrinthBattleRecordListPopup::OnUpdateBattleRecordItem(
    int index, ViewDemonTownLabyrinthBattleRecordSlot& row) {
    if (index < 0 || index >= OnGetBattleRecordItemCount()) {
        row.SetActive(false);
        return;
    }
    // These references point into the record vector and are used only during this call. The click
    // handlers set below keep copies of the ids instead.
    const vantel::DemonTownLabyrinthBattleRecordDto& record =
        _demonTownLabyrinthBattleRecordDtos[static_cast<size_t>(index)];
    const vantel::DemonTownLabyrinthProfileDto& attacker = record.attackerProfile;
    const vantel::DemonTownLabyrinthProfileDto& defender = record.defenderProfile;
    // The attacker is on the left and the defender on the right throughout this row. The rows of
    // FlagInfoUserRows are the other way round, with the defender on the left.
    row.SetActive(true)
        .SetTextLeftName(RecordName(attacker))
        .SetTextRightName(RecordName(defender))
        .SetActiveLeftWin(record.isAttackerWin)
        .SetActiveRightWin(!record.isAttackerWin)
        .SetTextCreateTime(AgeOf(record.endTime))
        .SetActiveLeftDebuffIcon(attacker.debuffCount > 0)
        .SetActiveRightDebuffIcon(defender.debuffCount > 0)
        .SetTextLeftDebuffCount(ToString(attacker.debuffCount))
        .SetTextRightDebuffCount(ToString(defender.debuffCount))
        .SetLeftHPText(Format(HP_FORMAT, ShownHpRatio(attacker)))
        .SetRightHPText(Format(HP_FORMAT, ShownHpRatio(defender)))
        .SetOnClickLeftProfile(OpenSheet(attacker))
        .SetOnClickRightProfile(OpenSheet(defender));
    // The bars use the same capped ratio as the texts above, so both agree: a reported 130 gives
    // the text 100% and a bar at 1, not beyond it.
    row.SliderLeftHP().SetValue(ShownHpRatio(attacker) / FULL_HP_RATIO);
    row.SliderRightHP().SetValue(ShownHpRatio(defender) / FULL_HP_RATIO);
    row.LeftCharacterIcon().SetUI(static_cast<PromotionType>(attacker.appearanceType), nullptr);
    row.RightCharacterIcon().SetUI(static_cast<PromotionType>(defender.appearanceType), nullptr);
}

}  // namespace ember
