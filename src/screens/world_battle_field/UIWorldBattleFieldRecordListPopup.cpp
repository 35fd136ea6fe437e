#include "screens/world_battle_field/UIWorldBattleFieldRecordListPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/battle_field/ViewBattleFieldRecordSlot.h"
#include "screens/world_battle_field/UIWorldBattleFieldMonsterDetailPanel.h"
#include "tables/wording/Icons.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::WorldBattleField;

constexpr int RANKED_PLACES = 10;
constexpr TextId RANK_TEXT{10223};
constexpr TextId OUT_OF_RANK_TEXT{12412};
constexpr const char* TIME_FORMAT = "yyyy/MM/dd HH:mm:ss";
constexpr bool RECORD_MODE = true;

bool IsRanked(int ranking) {
    return ranking >= 0 && ranking < RANKED_PLACES;
}

}  // namespace

REGISTER_COMPONENT(UIWorldBattleFieldRecordListPopup);

void UIWorldBattleFieldRecordListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_reuseScrollView", _reuseScrollView);
    b("EmptyText", EmptyText);
}

void UIWorldBattleFieldRecordListPopup::OnOpen() {
    Init();
    (void)AsyncRefreshUI();
}

void UIWorldBattleFieldRecordListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _lastCount = -1;
    _buttonClose->SetOnClick(this, &UIWorldBattleFieldRecordListPopup::OnClickClose);
}

void UIWorldBattleFieldRecordListPopup::OnClickClose() {
    PopPanel();
}

Task<> UIWorldBattleFieldRecordListPopup::AsyncRefreshUI() {
    const InputLock lock(true);
    const vantel::ResponseGetWorldBattleFieldRecord answer =
        co_await WorldBattleField::AsyncGetWorldBattleFieldRecord();
    // A failed load keeps what was shown.
    if (answer.IsSuccess()) {
        _caches = &WorldBattleField::ListBattleFieldRecordMonsters.Get();
    }
    RefreshUI();
}

void UIWorldBattleFieldRecordListPopup::RefreshUI() {
    const int count = OnGetRecordItemCount();
    EmptyText->GetNode().SetActive(count == 0);
    if (_lastCount < 0 || count != _lastCount) {
        _reuseScrollView->Init<ViewBattleFieldRecordSlot>(
            this, &UIWorldBattleFieldRecordListPopup::OnUpdateRecordItem,
            &UIWorldBattleFieldRecordListPopup::OnGetRecordItemCount);
        _lastCount = count;
    }
    _reuseScrollView->Refresh(true);
}

int UIWorldBattleFieldRecordListPopup::OnGetRecordItemCount() const {
    return _caches ? static_cast<int>(_caches->size()) : 0;
}

void UIWorldBattleFieldRecordListPopup::OnUpdateRecordItem(int index, ViewBattleFieldRecordSlot& row) {
    if (index < 0 || index >= OnGetRecordItemCount()) {
        row.SetActive(false);
        return;
    }
    const std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> cache = (*_caches)[index];
    const DateTime localTime = GameExtensions::ConvertKSTToLocal(cache->RecordCreatedTime());
    const int ranking = cache->RecordRanking();
    row.SetActive(true)
        .SetTextName(cache->NameWithLevel())
        .SetTextTime(localTime.ToString(TIME_FORMAT))
        .SetOnClickDetail([cache] { UIWorldBattleFieldMonsterDetailPanel::Open(cache, RECORD_MODE); })
        .SetColorRankText(IsRanked(ranking) ? Localization::Dev(RANK_TEXT, ranking + 1)
                                            : Localization::Dev(OUT_OF_RANK_TEXT),
                          IsRanked(ranking));
    CommonUI::SetMonsterIconUI(row.MonsterImage(), cache->RealMonsterId());
}

}  // namespace ember
