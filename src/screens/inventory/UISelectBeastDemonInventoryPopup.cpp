/*
 * Takes the player from a held box item to the rewards inside it. Open finds the item's row of
 * bundles, and the list then draws one row per bundle through OnUpdateBeastDemon, while SetUI and
 * Redraw keep the amount within the stock. The tapped row and the amount meet in OpenBoxAsync,
 * which sends both to the server and spends the boxes only after a successful answer. The drawing
 * and opening steps read _itemId and _fixedBoxData, so Open has to run before them.
 */
#include "screens/inventory/UISelectBeastDemonInventoryPopup.h"

#include <algorithm>
#include <limits>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/beast_demon/BeastDemonCache.h"
#include "player/models/currency/Currency.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/soul/CompanionSlotViews.h"
#include "session/QXVantelManager.h"
#include "session/mail/MailCalls.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/GradeColors.h"
#include "ui/controls/QuantityController.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId AMOUNT_TEXT{31805};
constexpr TextId NO_CHOICE_TEXT{31833};
constexpr TextId RESULT_TITLE{15990};
constexpr TextId RESULT_DESC{15991};
constexpr TextId REFUSED_TEXT{957001};
constexpr const char* AMOUNT_FORMAT = "n0";
constexpr float RESULT_DELAY_SECONDS = 0.1f;
// Lies below every row index, so no row compares as selected. The header starts _selectIndex with
// the same -1.
constexpr int NO_CHOICE = -1;

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

/// The beast demon that a bundle of the box hands over; null when its first reward is none.
Player::BeastDemonCache* BeastDemonOf(int mailBundleId) {
    const std::vector<vantel::MailBundleDto> rewards =
        GameExtensions::GetMailBundleDtoArrayById(mailBundleId);
    if (rewards.empty()) {
        return nullptr;
    }
    // Only the first reward of a bundle is looked up. The returned pointer is borrowed from the
    // map's entry, so the caller must not delete it.
    const auto* found = Player::BeastDemon::BeastDemonIdMap->Find(static_cast<int>(rewards.front().itemId));
    return found ? found->get() : nullptr;
}

// Keeps the order of the answer and drops rewards whose id is no beast demon. Two rewards with the
// same id stay two entries; their counts are not added up.
std::vector<DropItemData> BeastDemonsAmong(const std::vector<vantel::MailBundleDto>& bundles) {
    std::vector<DropItemData> rewards;
    for (const vantel::MailBundleDto& bundle : bundles) {
        if (Player::BeastDemon::BeastDemonIdMap->Find(static_cast<int>(bundle.itemId))) {
            rewards.emplace_back(bundle.itemId, Decimal(bundle.itemCount), MailType::BeastDemon, 0);
        }
    }
    return rewards;
}

}  // namespace

REGISTER_COMPONENT(UISelectBeastDemonInventoryPopup);

bool UISelectBeastDemonInventoryPopup::Opens(int64_t itemId) {
    // The cache check matters as much as the two ids: Open dereferences the same cache entry
    // without a test, so an id has to pass here first.
    return (itemId == GameVariables::FixedBoxBeastDemonGrade4ItemId ||
            itemId == GameVariables::FixedBoxBeastDemonGrade5ItemId) &&
           Player::Currency::GetCurrencyCache(static_cast<int>(itemId));
}

void UISelectBeastDemonInventoryPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textEmpty", _textEmpty);
    b("_beastDemonListView", _beastDemonListView);
    b("_textTitle", _textTitle);
    b("_textAmount", _textAmount);
    b("_quantityController", _quantityController);
    b.Handler("SetAmountText", &UISelectBeastDemonInventoryPopup::SetAmountText);
    b.Handler("OnUseBtnClick", &UISelectBeastDemonInventoryPopup::OnUseBtnClick);
}

void UISelectBeastDemonInventoryPopup::Open(int64_t itemId, OpenedCallback callback) {
    _itemId = itemId;
    _selectIndex = NO_CHOICE;
    const Player::CurrencyCache& currency = *Player::Currency::GetCurrencyCache(static_cast<int>(itemId));
    // The first obtain parameter of the item picks its row of the box table. This must be set
    // before Initialize, because the list's first refresh can ask for the number of rows.
    _fixedBoxData = &SharedData().pickupBoxData[currency.ObtainParams().at(0)];
    _textTitle->SetText(currency.Name());
    _callback = std::move(callback);
    Initialize();
    SetUI();
    UIPanelStackManager::Instance().PushPanel(this);
}

void UISelectBeastDemonInventoryPopup::Initialize() {
    // The popup can be opened again and again, but the list gets its slot type and callbacks once.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _beastDemonListView->Init<ViewBeastDemonSlot>(this, &UISelectBeastDemonInventoryPopup::OnUpdateBeastDemon,
                                                  &UISelectBeastDemonInventoryPopup::OnGetBeastDemonCount);
    _beastDemonListView->Refresh(true);
}

int UISelectBeastDemonInventoryPopup::MostThatOpen() const {
    const Decimal held = Items().GetItemCount(_itemId);
    // The cap is applied while the count is still a Decimal, since a larger value would not fit
    // the int. A stock of 3,000,000,000 gives 2,147,483,647.
    return std::min(held, Decimal(std::numeric_limits<int>::max())).ToInt();
}

void UISelectBeastDemonInventoryPopup::SetUI() {
    _minQuantity = 1;
    _maxQuantity = MostThatOpen();
    // The amount starts at the most, so a player who holds 8 boxes opens all 8 unless he lowers
    // it.
    _quantityController->Initialize(_minQuantity, _maxQuantity, _maxQuantity);
    SetAmountText(_maxQuantity);
    Refresh();
}

void UISelectBeastDemonInventoryPopup::Redraw() {
    const int most = MostThatOpen();
    _textEmpty->SetActive(OnGetBeastDemonCount() == 0);
    _beastDemonListView->Refresh(false);
    // With an unchanged stock the controller is left alone, which keeps the chosen amount as it
    // is.
    if (most == _maxQuantity) {
        return;
    }
    const int chosen = _quantityController->GetCurrentQuantity();
    // Compares with the old most, so _maxQuantity may change only afterwards. With an old most of
    // 10 and a new one of 12, a choice of 10 becomes 12 and a choice of 4 stays 4. If the stock
    // falls to 3, both become 3.
    const int amount = chosen >= _maxQuantity ? most : std::min(chosen, most);
    _maxQuantity = most;
    _quantityController->Initialize(_minQuantity, _maxQuantity, _maxQuantity);
    _quantityController->SetToCurrentQuantity(amount);
    SetAmountText(amount);
}

void UISelectBeastDemonInventoryPopup::Refresh() {
    _textEmpty->SetActive(OnGetBeastDemonCount() == 0);
    _beastDemonListView->Refresh(false);
    _beastDemonListView->MoveTo(0);
}

void UISelectBeastDemonInventoryPopup::SetAmountText(int amount) {
    _textAmount->SetText(Localization::Dev(AMOUNT_TEXT, ToString(amount, AMOUNT_FORMAT)));
}

int UISelectBeastDemonInventoryPopup::OnGetBeastDemonCount() const {
    // Before the first Open there is no box row, and the list counts as empty.
    return _fixedBoxData ? static_cast<int>(_fixedBoxData->mailBundleIds.size()) : 0;
}

void UISelectBeastDemonInventoryPopup::OnUpdateBeastDemon(int index, ViewBeastDemonSlot& slot) {
    Player::BeastDemonCache* beastDemon =
        BeastDemonOf(_fixedBoxData->mailBundleIds[static_cast<size_t>(index)]);
    if (!beastDemon) {
        return;
    }
    CommonUI::SetGradeColor(slot.ImageGrade, beastDemon->Grade());
    ResourceManager::SetSprite(slot.ImageIcon, ResourceType::ATLAS_BEASTDEMON, beastDemon->ResName());
    slot.RedDot->Show(false);
    // The tap handler captures the index by value and is set at each update, so a slot that the
    // list fills with another row answers for that row.
    slot.SetStarGrade(beastDemon->StarGrade())
        .SetTextName(beastDemon->Name())
        .SetTextCount("")
        .SetActiveEmptyIcon(false)
        .SetActiveIcon(true)
        .SetActiveSelect(index == _selectIndex)
        .SetOnClickDetail([this, index] { OnTapRow(index); })
        .SetActive(true);
}

void UISelectBeastDemonInventoryPopup::OnTapRow(int index) {
    // A second tap on the chosen row takes the choice back.
    _selectIndex = index == _selectIndex ? NO_CHOICE : index;
    Refresh();
}

void UISelectBeastDemonInventoryPopup::OnUseBtnClick() {
    if (_selectIndex == NO_CHOICE) {
        UINoticeManager::ShowDefaultNotice(NO_CHOICE_TEXT);
        return;
    }
    Task<> opening = OpenBoxAsync();
}

Task<> UISelectBeastDemonInventoryPopup::OpenBoxAsync() {
    // The guard releases the input on every path, a throwing call among them.
    const InputLock lock(true);
    // Read once before the wait, so that the amount spent below is the amount that the server was
    // asked to open. The row index goes along as the choice, so rows must keep the order of
    // mailBundleIds.
    const int amount = _quantityController->GetCurrentQuantity();
    const vantel::ResponseOpenRandomBox res =
        co_await QXVantelManager::Instance().Of<MailCalls>().AsyncOpenRandomBox(static_cast<int>(_itemId),
                                                                                amount, _selectIndex);
    if (!res.IsSuccess()) {
        // Nothing was opened: the popup stays, with the boxes that the player still holds.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        // Reads the stock again and sets the amount back to the most. The chosen row stays marked
        // for another try.
        SetUI();
        co_return;
    }
    Items().UseItem(_itemId, Decimal(amount), LogSourceType::beast_demon_fixed_box);
    OnBackBtnClick();
    // Runs a copy, so a callback that opens this popup again and thereby replaces _callback does
    // not destroy the function while it runs.
    if (const OpenedCallback callback = _callback) {
        callback();
    }
    ShowRewards(BeastDemonsAmong(res.rewardBundles));
    SaveLoadManager::SaveChangedDataToServer(100, {LocalSaveDataType::ITEM});
}

void UISelectBeastDemonInventoryPopup::ShowRewards(const std::vector<DropItemData>& rewards) {
    // Without a result popup the rewards are just not shown; by then the boxes are already spent.
    if (Ref<UIBulkUpgradeResultPopup> popup = UIManagedPanel::Get<UIBulkUpgradeResultPopup>()) {
        PushPanel(*popup);
        popup->SetItemUI(rewards, Localization::Dev(RESULT_TITLE), Localization::Dev(RESULT_DESC),
                         RESULT_DELAY_SECONDS, /*showFx=*/true, /*isNewEvent=*/true);
    }
}

void UISelectBeastDemonInventoryPopup::OnClose() {
    _beastDemonListView->MoveTo(0);
}

}  // namespace ember
