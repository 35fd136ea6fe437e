/*
 * Lists the distributions from the troop's storage. Each opening asks the server for the records
 * under an input lock; a refusal shows a notice and closes the popup, while a success stores the
 * records and redraws. The scroll view then pulls its rows through OnGetItemCount and
 * OnUpdateItem, so the stored list has to be in place before a refresh.
 */
#include "screens/shock_troop/UIDivisionRecordListPopup.h"

#include <optional>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "screens/items/UIItemSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/shock_troop/ViewDivisionRecordSlot.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/types/PromotionType.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId AUTOMATIC_TEXT{16025};
constexpr TextId MEMBER_TEXT{16010};
constexpr TextId REFUSED_TEXT{11375};
constexpr bool NOT_A_BOT = false;

std::string MessageOf(const vantel::StorageDivisionRecordDto& record) {
    // An automatic distribution has its own fixed sentence; a member's names the giver, the item
    // and the amount.
    if (record.isAutoDistribution) {
        return Localization::Dev(AUTOMATIC_TEXT);
    }
    const std::string itemName =
        CommonUI::GetItemName(record.objectId, static_cast<MailType>(record.objectType));
    return Localization::Dev(MEMBER_TEXT, record.distributorProfile.characterNickname, itemName,
                             record.amount);
}

/// A time the answer left out, or wrote otherwise, tells no age: the record is listed all the same.
std::string AgoText(const std::string& utc) {
    const std::optional<DateTime> time = DateTime::TryParse(utc);
    if (!time) {
        return "";
    }
    return KvUtill::GetLastUpdateStateString(GameExtensions::ConvertUtcToKST(*time));
}

void OpenDistributorSheet(int characterId) {
    // The sheet is opened through a static call, so its popup is checked for first; without it a
    // tap does nothing.
    if (UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()) {
        UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, QXVantelManager::Instance().CharacterServer(),
                                                NOT_A_BOT);
    }
}

}  // namespace

REGISTER_COMPONENT(UIDivisionRecordListPopup);

void UIDivisionRecordListPopup::OnOpen() {
    Init();
    (void)AsyncRefreshUI();
}

void UIDivisionRecordListPopup::Init() {
    // OnOpen runs at every opening, while the close button and the list callbacks are set up once.
    if (_init) {
        return;
    }
    _init = true;
    BindClose();
    _reuseScrollView->Init<ViewDivisionRecordSlot>(this, &UIDivisionRecordListPopup::OnUpdateItem,
                                                   &UIDivisionRecordListPopup::OnGetItemCount);
    // Runs before the first answer, so the list starts out with no rows.
    _reuseScrollView->Refresh(true);
}

// The lock is released however the call ends, also when it raises.
Task<> UIDivisionRecordListPopup::AsyncRefreshUI() {
    const InputLock lock(true);
    vantel::ResponseGetShockTroopDivisionRecordList answer =
        co_await QXVantelManager::Instance().Of<ShockTroopCalls>().AsyncGetShockTroopDivisionRecordList();
    if (!answer.IsSuccess()) {
        CloseRefused();
        co_return;
    }
    // A success that carries no list leaves the stored records as they were.
    if (answer.records) {
        _recordUnitDtos = std::move(*answer.records);
    }
    RefreshUI();
}

void UIDivisionRecordListPopup::CloseRefused() {
    // The records of a former visit, or none, would pass for the storage's.
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    // Also closes what was opened above this popup, since the player may have moved on while
    // waiting.
    CloseWithAbove();
}

void UIDivisionRecordListPopup::RefreshUI() {
    _goEmptyGuide->SetActive(_recordUnitDtos.empty());
    if (_reuseScrollView) {
        // Passes false, unlike the first refresh in Init, so the rows stay in place when only
        // their contents are told again.
        _reuseScrollView->Refresh(false);
    }
}

int UIDivisionRecordListPopup::OnGetItemCount() const {
    return static_cast<int>(_recordUnitDtos.size());
}

void UIDivisionRecordListPopup::OnUpdateItem(int index, ViewDivisionRecordSlot& row) {
    // A row asked for beyond the list is hidden: with 3 records the valid indexes are 0 to 2, and
    // index 3 shows nothing.
    if (index < 0 || index >= OnGetItemCount()) {
        row.SetActive(false);
        return;
    }
    const vantel::StorageDivisionRecordDto& record = _recordUnitDtos[index];
    const bool isMember = !record.isAutoDistribution;
    // Copied out for the tap handler, because a later answer replaces the list and would leave a
    // reference to the record dangling.
    const int distributorId = record.distributorProfile.characterId;
    // Rows are reused, so both the profile and the system part are set each time; otherwise a row
    // that last showed a member's record would keep its profile on an automatic one.
    row.SetActive(true)
        .SetTextMessage(MessageOf(record))
        .SetActiveProfile(isMember)
        .SetActiveSystem(!isMember)
        .SetTextState(AgoText(record.distributeTime))
        .SetOnClickProfile([distributorId] { OpenDistributorSheet(distributorId); });
    GameExtensions::ShowMailBundle(row.ItemSlot(), record.bundle);
    // An automatic record has its profile part switched off above, so no portrait is loaded for
    // it.
    if (isMember) {
        ResourceManager::SetSprite(
            row.ProfileImage(), ResourceType::ATLAS_PUBLIC,
            CommonUI::GetPromotionIcon(static_cast<PromotionType>(record.distributorProfile.appearanceType)));
    }
}

}  // namespace ember
