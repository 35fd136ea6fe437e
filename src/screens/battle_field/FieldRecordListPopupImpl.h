/*
 * Loads a field's fight records under an input lock and shows them in a scroll list. Opening
 * starts the load, a successful answer stores a pointer to the field's record list, and RefreshUI
 * then has the scroll view pull the count and the rows through the two item callbacks. Redraw
 * starts the load again once a fight that was on at the last load is over. `Source` supplies the
 * request, the records, the detail panel and the fight state.
 */
#pragma once

// The body of the field record popups, which each field's file instantiates.

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/battle_field/FieldRecordListPopup.h"
#include "screens/battle_field/ViewBattleFieldRecordSlot.h"
#include "tables/wording/Icons.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace field_record_list {

constexpr int RANKED_PLACES = 10;
constexpr TextId RANK_TEXT{10223};
constexpr TextId OUT_OF_RANK_TEXT{12412};
constexpr TextId REFUSED_TEXT{11375};
constexpr const char* TIME_FORMAT = "yyyy/MM/dd HH:mm:ss";

// Rankings count from zero: 0 reads as place 1 and 9 as place 10, while 10 and a negative value
// are out of rank.
inline bool IsRanked(int ranking) {
    return ranking >= 0 && ranking < RANKED_PLACES;
}

inline std::string RankText(int ranking) {
    return IsRanked(ranking) ? Localization::Dev(RANK_TEXT, ranking + 1)
                             : Localization::Dev(OUT_OF_RANK_TEXT);
}

}  // namespace field_record_list

template <class Source>
void FieldRecordListPopup<Source>::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_reuseScrollView", _reuseScrollView);
    b("EmptyText", EmptyText);
}

template <class Source>
void FieldRecordListPopup<Source>::OnOpen() {
    Init();
    (void)AsyncRefreshUI();
}

template <class Source>
void FieldRecordListPopup<Source>::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _lastCount = -1;
    _buttonClose->SetOnClick(this, &FieldRecordListPopup::OnClickClose);
}

template <class Source>
void FieldRecordListPopup<Source>::OnClickClose() {
    PopPanel();
}

template <class Source>
void FieldRecordListPopup<Source>::Redraw() {
    if (_loadedInFight && !Source::IsFighting()) {
        (void)AsyncRefreshUI();
    }
}

template <class Source>
Task<> FieldRecordListPopup<Source>::AsyncRefreshUI() {
    const InputLock lock(true);
    // Read before the request goes out: a fight that ends while the answer is under way leaves the
    // flag true, so the next Redraw loads again and picks up its record.
    _loadedInFight = Source::IsFighting();
    const typename Source::Response answer = co_await Source::Load();
    if (!answer.IsSuccess()) {
        // The rows of a former opening, or none, would pass for the player's records.
        if (ActiveInHierarchy()) {
            UINoticeManager::ShowDefaultNotice(field_record_list::REFUSED_TEXT);
            CloseWithAbove();
        }
        co_return;
    }
    _caches = &Source::Records();
    RefreshUI();
}

template <class Source>
void FieldRecordListPopup<Source>::RefreshUI() {
    const int count = OnGetRecordItemCount();
    EmptyText->GetNode().SetActive(count == 0);
    // The -1 set by Init forces the first set-up of the scroll view; later a reload from 7 records
    // to 7 just refreshes the rows, and one from 7 to 8 sets it up again.
    if (_lastCount < 0 || count != _lastCount) {
        _reuseScrollView->template Init<ViewBattleFieldRecordSlot>(
            this, &FieldRecordListPopup::OnUpdateRecordItem, &FieldRecordListPopup::OnGetRecordItemCount);
        _lastCount = count;
    }
    _reuseScrollView->Refresh(true);
}

template <class Source>
int FieldRecordListPopup<Source>::OnGetRecordItemCount() const {
    return _caches ? static_cast<int>(_caches->size()) : 0;
}

template <class Source>
void FieldRecordListPopup<Source>::OnUpdateRecordItem(int index, ViewBattleFieldRecordSlot& row) {
    using namespace field_record_list;
    if (index < 0 || index >= OnGetRecordItemCount()) {
        row.SetActive(false);
        return;
    }
    // Copied, because the click handler below keeps the element beyond this call, while a later
    // load rebuilds the list in place and could change what an index or a reference points to.
    const typename Source::MonsterList::value_type cache = (*_caches)[index];
    const DateTime localTime = GameExtensions::ConvertKSTToLocal(cache->RecordCreatedTime());
    const int ranking = cache->RecordRanking();
    row.SetActive(true)
        .SetTextName(cache->NameWithLevel())
        .SetTextTime(localTime.ToString(TIME_FORMAT))
        .SetOnClickDetail([cache] { Source::OpenDetail(cache); })
        .SetColorRankText(RankText(ranking), IsRanked(ranking));
    CommonUI::SetMonsterIconUI(row.MonsterImage(), cache->RealMonsterId());
}

}  // namespace ember
