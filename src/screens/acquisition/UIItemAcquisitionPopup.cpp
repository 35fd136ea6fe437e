/*
 * Shows newly gained items and companions one at a time from a queue. Either `Open` fills or
 * replaces the queue, and `ShowIfClosed` draws the first entry and pushes the popup unless it is
 * already up. Each confirm then draws the next entry, and one on an empty queue closes the popup.
 * `RefreshUI` removes each entry as it draws it, so the queue holds only those still to come. The
 * two functions at the end are the entry points for other parts of the game.
 */
#include "screens/acquisition/UIItemAcquisitionPopup.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/ports/CompanionScreens.h"
#include "player/ports/EquipmentScreens.h"
#include "tables/TableManager.h"
#include "tables/ports/Companions.h"
#include "tables/rows/ItemRows.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

constexpr int TOP_GRADE = 6;
constexpr TextId EQUIPMENT_TITLE_TEXT{21442};

// Ties a kind of companion to its atlas and title. A kind without a row leaves the picture and
// title unchanged.
struct CompanionLook {
    MailType type;
    ResourceType atlas;
    TextId title;
};

constexpr CompanionLook COMPANION_LOOKS[] = {
    {MailType::Soul, ResourceType::ATLAS_SOUL, TextId{20898}},
    {MailType::Wing, ResourceType::ATLAS_WING, TextId{20899}},
    {MailType::Orb, ResourceType::ATLAS_ORB, TextId{20902}},
    {MailType::Ego, ResourceType::ATLAS_EGO, TextId{20900}},
    {MailType::Carriage, ResourceType::ATLAS_CARRIAGE, TextId{20901}},
    {MailType::BeastDemon, ResourceType::ATLAS_BEASTDEMON, TextId{31777}},
};

}  // namespace

REGISTER_COMPONENT(UIItemAcquisitionPopup);

void UIItemAcquisitionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_imageIcon", _imageIcon);
    b("_buttonConfirm", _buttonConfirm);
    b("_uiTweenScale", _uiTweenScale);
    b("_uiTweenAlpha", _uiTweenAlpha);
    b.Handler("OnConfirmBtnClick", &UIItemAcquisitionPopup::OnConfirmBtnClick);
}

void UIItemAcquisitionPopup::Open(const vantel::MailBundleDto& entry) {
    // If the popup is already up, the entry just waits here until confirms reach it.
    _itemQueue->push_back(entry);
    Init();
    ShowIfClosed();
}

void UIItemAcquisitionPopup::Open(std::shared_ptr<Queue> queue) {
    // The queue is shared with the caller, not copied, so the caller sees entries vanish as they
    // are shown. If the popup is up, this queue takes the place of the old one, whose waiting
    // entries are no longer shown.
    _itemQueue = std::move(queue);
    Init();
    ShowIfClosed();
}

void UIItemAcquisitionPopup::ShowIfClosed() {
    if (UIPanelStackManager::Instance().Contains(*this)) {
        return;
    }
    // Drawn before the push, so the popup appears with its first entry already in place.
    RefreshUI();
    PushPanel(*this);
}

void UIItemAcquisitionPopup::Init() {
    // The confirm button is bound in the template; there is nothing more to wire.
    _isInitialized = true;
}

void UIItemAcquisitionPopup::OnConfirmBtnClick() {
    // With three entries, the first is drawn on opening, the next two by the first two confirms,
    // and the third confirm closes.
    if (_itemQueue->empty()) {
        OnBackBtnClick();
    } else {
        RefreshUI();
    }
}

void UIItemAcquisitionPopup::OnClose() {
    // Drops entries not yet shown if the popup closes early, so they do not turn up at the next
    // opening.
    _itemQueue->clear();
}

void UIItemAcquisitionPopup::RefreshUI() {
    if (_itemQueue->empty()) {
        return;
    }
    // Copied, because a reference to the front would dangle after the `pop_front` below.
    const vantel::MailBundleDto entry = _itemQueue->front();
    _itemQueue->pop_front();

    const auto type = static_cast<MailType>(entry.mailType);
    if (type == MailType::Normal) {
        const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(entry.itemId);
        // Only items of the top grade are drawn. For another grade or an unknown id the entry is
        // used up and the previous picture and title stay, so callers should queue top-grade items
        // only.
        if (item && item->Grade == TOP_GRADE) {
            ResourceManager::SetSprite(_imageIcon, ResourceType::ATLAS_PUBLIC, item->ResName);
            _textTitle->SetText(Localization::Dev(EQUIPMENT_TITLE_TEXT));
        }
    } else {
        for (const CompanionLook& look : COMPANION_LOOKS) {
            if (look.type != type) {
                continue;
            }
            if (const std::optional<CompanionSummary> companion = FindCompanion(type, entry.itemId)) {
                ResourceManager::SetSprite(_imageIcon, look.atlas, companion->ResName);
                _textTitle->SetText(Localization::Dev(look.title));
            }
        }
    }

    // On opening, the refresh runs before the push, when the node may still be inactive; the
    // tweens start here only for a popup that is already visible.
    if (GetNode().ActiveInHierarchy()) {
        _uiTweenScale->StartTween();
        _uiTweenAlpha->StartTween();
    }
}

}  // namespace ember

namespace ember {

void EquipmentScreens::OpenItemAcquisitionPopup(int64_t itemId) {
    if (Ref<UIItemAcquisitionPopup> popup = UIManagedPanel::Get<UIItemAcquisitionPopup>()) {
        // The id must fit an `int`, the type of the field. `mailType` keeps its default, and the
        // item is looked up as equipment only if that equals `MailType::Normal`.
        popup->Open(vantel::MailBundleDto{.itemId = static_cast<int>(itemId)});
    }
}

void CompanionScreens::OpenItemAcquisition(MailType kind, int id) {
    if (Ref<UIItemAcquisitionPopup> popup = UIManagedPanel::Get<UIItemAcquisitionPopup>()) {
        popup->Open(vantel::MailBundleDto{.itemId = id, .mailType = static_cast<int>(kind), .itemCount = 0});
    }
}

}  // namespace ember
