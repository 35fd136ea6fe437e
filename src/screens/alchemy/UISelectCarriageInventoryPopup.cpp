/*
 * Fills a scroll list with the carriages of one grade and writes the tapped one's id into a row of
 * the shared `SelectedObjectIndex` list. Open stores the grade and the row, ShowList copies that
 * grade's entries out of the carriage model, and the scroll view then calls back for the count and
 * each slot's content. A pick ends by having the detail popup draw again, if there is one, and by
 * closing the picker.
 */
#include "screens/alchemy/UISelectCarriageInventoryPopup.h"

#include <string>

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "player/models/alchemy/Alchemy.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/carriage/CarriageCache.h"
#include "screens/alchemy/UIAlchemyDetailPopup.h"
#include "screens/soul/DemonPowerCard.h"
#include "tables/wording/GradeColors.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UISelectCarriageInventoryPopup);

void UISelectCarriageInventoryPopup::OpenPicker(int grade, int index) {
    if (Ref<UISelectCarriageInventoryPopup> picker = UIManagedPanel::Get<UISelectCarriageInventoryPopup>()) {
        picker->Open(grade, index);
    }
}

void UISelectCarriageInventoryPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textEmpty", _textEmpty);
    b("_carriageListView", _carriageListView);
}

void UISelectCarriageInventoryPopup::Open(int grade, int index) {
    _grade = grade;
    _index = index;
    // The list view takes its callbacks once, on the first opening. Redraw tests the same flag,
    // because before that there is nothing to fill a slot with.
    if (!_isInitialized) {
        _isInitialized = true;
        _carriageListView->Init<ViewCarriageSlot>(this, &UISelectCarriageInventoryPopup::OnUpdateCarriage,
                                                  &UISelectCarriageInventoryPopup::OnGetCarriageCount);
    }
    ShowList(/*reset=*/true);
    UIPanelStackManager::Instance().PushPanel(this);
}

void UISelectCarriageInventoryPopup::Redraw() {
    if (_isInitialized) {
        ShowList(/*reset=*/false);
    }
}

void UISelectCarriageInventoryPopup::ShowList(bool reset) {
    // A grade that no carriage has lists nothing rather than failing.
    const CacheList* ofGrade = Player::Carriage::CarriageGradeMap->Find(_grade);
    // Must come before Refresh, whose callbacks read this member. The copy shares ownership of the
    // entries, so they outlive a change to the model's own list.
    _carriageCaches = ofGrade ? *ofGrade : CacheList{};
    _textEmpty->SetActive(_carriageCaches.empty());
    _carriageListView->Refresh(reset);
    if (reset) {
        _carriageListView->MoveTo(0);
    }
}

void UISelectCarriageInventoryPopup::OnUpdateCarriage(int index, ViewCarriageSlot& slot) {
    const Player::CarriageCache& carriage = *_carriageCaches[static_cast<size_t>(index)];
    const int count = carriage.Count();
    // Only the id goes into the tap handler, so the handler needs neither the slot's index nor the
    // entry later on.
    const int carriageId = carriage.Id();
    CommonUI::SetGradeColor(&slot.ImageGrade(), carriage.Grade());
    // A count of 0 shows as no number at all: 3 gives "3", 0 gives "".
    slot.SetImageIcon(ResourceManager::GetSprite(ResourceType::ATLAS_CARRIAGE, carriage.ResName()))
        .SetActiveRedDot(false)
        .SetTextLevel("")
        .SetTextCount(count >= 1 ? std::to_string(count) : "")
        .SetActiveEquip(false)
        .SetActiveLock(false)
        .SetOnClickDetail([this, carriageId] { OnPick(carriageId); })
        .SetActive(true);
}

void UISelectCarriageInventoryPopup::OnPick(int carriageId) {
    std::vector<int>& chosen = *Player::Alchemy::SelectedObjectIndex;
    // A negative `_index` would turn into a huge number here, so the test below checks the sign on
    // the int first. A row outside the list writes nothing, yet the popup still closes.
    const auto row = static_cast<size_t>(_index);
    if (_index >= 0 && row < chosen.size()) {
        chosen[row] = carriageId;
    }
    // Comes after the write, so that SetUI can already find the new id in the row.
    if (Ref<UIAlchemyDetailPopup> detail = UIManagedPanel::Get<UIAlchemyDetailPopup>()) {
        detail->SetUI();
    }
    OnBackBtnClick();
}

void UISelectCarriageInventoryPopup::OnClose() {
    _carriageListView->MoveTo(0);
}

}  // namespace ember
