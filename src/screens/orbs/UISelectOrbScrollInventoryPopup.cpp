/*
 * Shows which of the given scroll items the player holds and passes the tapped one's id to a
 * callback. Open stores the ids and the callback, registers the row functions on first use and
 * pushes the panel. ShowList rebuilds the rows from the stored ids at each opening and redraw, so
 * a scroll that has run out drops off the list.
 */
#include "screens/orbs/UISelectOrbScrollInventoryPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/UIItemSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

Decimal Held(int64_t itemId) {
    return UserInfoManager::Instance().Items().GetItemCount(itemId);
}

}  // namespace

REGISTER_COMPONENT(UISelectOrbScrollInventoryPopup);

void UISelectOrbScrollInventoryPopup::OpenPicker(std::vector<int> scrollItemIds, ScrollCallback callback) {
    if (Ref<UISelectOrbScrollInventoryPopup> picker =
            UIManagedPanel::Get<UISelectOrbScrollInventoryPopup>()) {
        picker->Open(std::move(scrollItemIds), std::move(callback));
    }
}

void UISelectOrbScrollInventoryPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textEmpty", _textEmpty);
    b("_scrollListView", _scrollListView);
}

void UISelectOrbScrollInventoryPopup::Open(std::vector<int> scrollItemIds, ScrollCallback callback) {
    _scrollItemIds = std::move(scrollItemIds);
    _callback = std::move(callback);
    // The row functions are registered once, however often the picker is opened.
    if (!_isInitialized) {
        _isInitialized = true;
        _scrollListView->Init<UIItemSlot>(this, &UISelectOrbScrollInventoryPopup::OnUpdateScroll,
                                          &UISelectOrbScrollInventoryPopup::OnGetScrollCount);
    }
    ShowList(/*reset=*/true);
    UIPanelStackManager::Instance().PushPanel(this);
}

void UISelectOrbScrollInventoryPopup::Redraw() {
    if (_isInitialized) {
        ShowList(/*reset=*/false);
    }
}

// Keeps the order of the given ids and leaves out those with no table row or none held. Given 7, 8
// and 9 with 2, 0 and 1 held, the rows are 7 and 9. The rebuild comes before Refresh because
// OnGetScrollCount reads its result.
void UISelectOrbScrollInventoryPopup::ShowList(bool reset) {
    _itemInfoDatas.clear();
    for (const int id : _scrollItemIds) {
        const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(id);
        if (row && Held(id) > 0) {
            _itemInfoDatas.push_back(row);
        }
    }
    _textEmpty->SetActive(_itemInfoDatas.empty());
    _scrollListView->Refresh(reset);
    if (reset) {
        _scrollListView->MoveTo(0);
    }
}

void UISelectOrbScrollInventoryPopup::OnUpdateScroll(int index, UIItemSlot& slot) {
    // The tap handler captures the id, not the index, which may mean another row after a redraw.
    const int64_t id = _itemInfoDatas[static_cast<size_t>(index)]->Id;
    slot.SetUI(id, Held(id), [this, id](UIItemSlot&) { OnPick(id); });
}

void UISelectOrbScrollInventoryPopup::OnPick(int64_t itemId) {
    // The callback runs before the picker closes, from a copy that outlives a change of _callback.
    // Without a callback the tap just closes the picker.
    if (const ScrollCallback callback = _callback) {
        callback(itemId);
    }
    OnBackBtnClick();
}

void UISelectOrbScrollInventoryPopup::OnClose() {
    _scrollListView->MoveTo(0);
}

}  // namespace ember
