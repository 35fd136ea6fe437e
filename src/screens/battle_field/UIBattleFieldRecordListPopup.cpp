#include "screens/battle_field/UIBattleFieldRecordListPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/battle_field/UIBattleFieldMonsterDetailPanel.h"
#include "screens/battle_field/ViewBattleFieldRecordSlot.h"
#include "tables/wording/Icons.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::BattleField;

constexpr int RANKED_PLACES = 10;
constexpr TextId RANK_TEXT{10223};
constexpr TextId OUT_OF_RANK_TEXT{12412};
constexpr const char* TIME_FORMAT = "yyyy/MM/dd HH:mm:ss";
constexpr bool RECORD_MODE = true;

bool IsRanked(int ranking) {
    return ranking >= 0 && ranking < RANKED_PLACES;
}

std::string RankText(int ranking) {
    return IsRanked(ranking) ? Localization::Dev(RANK_TEXT, ranking + 1)
                             : Localization::Dev(OUT_OF_RANK_TEXT);
}

}  // namespace

REGISTER_COMPONENT(UIBattleFieldRecordListPopup);

void UIBattleFieldRecordListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_reuseScrollView", _reuseScrollView);
    b("EmptyText", EmptyText);
}

void UIBattleFieldRecordListPopup::OnOpen() {
    Init();
    (void)AsyncRefreshUI();
}

void UIBattleFieldRecordListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _lastCount = -1;
    _buttonClose->SetOnClick(this, &UIBattleFieldRecordListPopup::OnClickClose);
}

void UIBattleFieldRecordListPopup::OnClickClose() {
    PopPanel();
}

Task<> UIBattleFieldRecordListPopup::AsyncRefreshUI() {
    const InputLock lock(true);
    const vantel::ResponseGetBattleFieldRecord answer = co_await BattleField::AsyncGetBattleFieldRecord();
    if (answer.IsSuccess()) {
        _caches = &BattleField::ListBattleFieldRecordMonsters.Get();
    }
    RefreshUI();
}

void UIBattleFieldRecordListPopup::RefreshUI() {
    const int count = OnGetRecordItemCount();
    EmptyText->GetNode().SetActive(count == 0);
    if (_lastCount < 0 || count != _lastCount) {
        _reuseScrollView->Init<ViewBattleFieldRecordSlot>(
            this, &UIBattleFieldRecordListPopup::OnUpdateRecordItem,
            &UIBattleFieldRecordListPopup::OnGetRecordItemCount);
        _lastCount = count;
    }
    _reuseScrollView->Refresh(true);
}

int UIBattleFieldRecordListPopup::OnGetRecordItemCount() const {
    return _caches ? static_cast<int>(_caches->size()) : 0;
}

void UIBattleFieldRecordListPopup::OnUpdateRecordItem(int index, ViewBattleFieldRecordSlot& row) {
    if (index < 0 || index >= OnGetRecordItemCount()) {
        row.SetActive(false);
        return;
    }
    const std::shared_ptr<BattleField::BattleFieldMonsterCache> cache = (*_caches)[index];
    const DateTime localTime = GameExtensions::ConvertKSTToLocal(cache->RecordCreatedTime());
    row.SetActive(true)
        .SetTextName(cache->NameWithLevel())
        .SetTextTime(localTime.ToString(TIME_FORMAT))
        .SetOnClickDetail([cache] { UIBattleFieldMonsterDetailPanel::Open(cache, RECORD_MODE); })
        .SetColorRankText(RankText(cache->RecordRanking()), IsRanked(cache->RecordRanking()));
    CommonUI::SetMonsterIconUI(row.MonsterImage(), cache->RealMonsterId());
}

}  // namespace ember
