/*
 * Shows what a random box may hold, with the chance of each entry, and lets the player open boxes
 * when the popup is set usable. `SetUI` finds the box through the shared currency table and keeps
 * two arrays that match by index, the contents and the running sums of their chances; the list
 * fills its rows from both. Opening asks the server first, and only a success grants the rewards,
 * takes the boxes from the player's items and shows the results. `_maxQuantity` keeps the most
 * that was last offered, so that a redraw notices when the holdings have changed.
 */
#include "screens/store/UIServerRandomBoxInfoPopUp.h"

#include <algorithm>
#include <limits>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/mail/MailGrants.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/rewards/RewardSlots.h"
#include "session/QXVantelManager.h"
#include "session/mail/MailCalls.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/mail/RewardKinds.h"
#include "tables/ports/Companions.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "ui/controls/QuantityController.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId AMOUNT_TEXT{31805};
constexpr TextId RESULT_TITLE{15990};
constexpr TextId RESULT_DESC{15991};
constexpr TextId REFUSED_TEXT{956510};
constexpr const char* AMOUNT_FORMAT = "n0";
constexpr const char* CHANCE_FORMAT = "P4";
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr int CERTAIN_UPLOAD = 100;
constexpr int NO_PICK_UP = -1;

const ItemInfoData* ItemOf(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

/// The random box that the item is, or null when it is none or has no row of contents.
const vantel::RandomBoxData* RandomBoxOf(int64_t itemId) {
    // Two lookups are chained: the item id finds a currency row, and the first of that row's
    // `obtainParams` is the id of the box row.
    const vantel::CurrencyData* currency =
        SharedData().currencyData.Find(&vantel::CurrencyData::key, static_cast<int>(itemId));
    // The empty check has to stand before `front()` below, which is undefined on an empty list.
    if (!currency || currency->obtainParams.empty()) {
        return nullptr;
    }
    if (currency->obtainType != vantel::ObtainType::RandomBox &&
        currency->obtainType != vantel::ObtainType::OwnedRandomBox) {
        return nullptr;
    }
    return SharedData().randomBoxData.Find(&vantel::RandomBoxData::id, currency->obtainParams.front());
}

/// The name that a content row shows; absent when the thing is unknown here.
std::optional<std::string> NameOf(const vantel::MailBundleDto& reward) {
    const auto type = static_cast<MailType>(reward.mailType);
    // The kind decides which table `itemId` belongs to, so companions and packages are sorted out
    // before the item table is tried.
    if (IsCompanionReward(type)) {
        const std::optional<CompanionSummary> companion = FindCompanion(type, reward.itemId);
        return companion ? std::optional(companion->Name) : std::nullopt;
    }
    if (type == MailType::PackageItem) {
        const StoreInfoData* product =
            GameExtensions::FindPackageProduct(UserInfoManager::Instance(), reward.itemId);
        // An unknown package gives an empty name and not an absent one, so its row is still
        // filled, with its chance.
        return product ? Localization::Dev(product->Name) : std::string();
    }
    const ItemInfoData* item = ItemOf(reward.itemId);
    return item ? std::optional(Localization::Dev(item->Name)) : std::nullopt;
}

void ShowRewards(const std::vector<DropItemData>& rewards) {
    RewardScreens::ShowResultGrid({.rewards = rewards,
                                   .title = Localization::Dev(RESULT_TITLE),
                                   .desc = Localization::Dev(RESULT_DESC),
                                   .delaySeconds = RESULT_DELAY_SECONDS});
}

}  // namespace

REGISTER_COMPONENT(UIRandomBoxItemSlot);
REGISTER_COMPONENT(UIServerRandomBoxInfoPopUp);

void UIRandomBoxItemSlot::Bind(Bindings& b) {
    b("_uiItemSlot", _uiItemSlot);
    b("_textName", _textName);
    b("_textChance", _textChance);
}

// The setters return the row itself, so that a caller can fill slot, name and chance in one chain.
UIRandomBoxItemSlot& UIRandomBoxItemSlot::SetItemSlot(int64_t itemId, Decimal itemAmount, int itemUpgrade,
                                                      UIItemSlot::OnSlotClick onSlotClick,
                                                      MailType mailType) {
    _uiItemSlot->SetUI(itemId, itemAmount, itemUpgrade, std::move(onSlotClick), mailType);
    return *this;
}

UIRandomBoxItemSlot& UIRandomBoxItemSlot::SetTextName(const std::string& name) {
    _textName->SetText(name);
    return *this;
}

UIRandomBoxItemSlot& UIRandomBoxItemSlot::SetTextChance(const std::string& chance) {
    _textChance->SetText(chance);
    return *this;
}

void UIServerRandomBoxInfoPopUp::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_dropItemScrollView", _dropItemScrollView);
    b("_textName", _textName);
    b("_textDesc", _textDesc);
    b("_itemSlot", _itemSlot);
    b("_rts", _rts);
    b("_buttonUse", _buttonUse);
    b("_quantityController", _quantityController);
    b("_textAmount", _textAmount);
    b.Handler("SetQuantityView", &UIServerRandomBoxInfoPopUp::SetQuantityView);
    b.Handler("OnUseBtnClick", &UIServerRandomBoxInfoPopUp::OnUseBtnClick);
    b.Handler("Close", &UIServerRandomBoxInfoPopUp::Close);
}

void UIServerRandomBoxInfoPopUp::SetUI(int64_t itemId, int amount, bool canUse) {
    const ItemInfoData* item = ItemOf(itemId);
    const vantel::RandomBoxData* box = item ? RandomBoxOf(itemId) : nullptr;
    // An unknown item, or one that is no random box, closes the popup before any of its fields
    // change.
    if (!box) {
        Close();
        return;
    }
    // Must be set before `SetUsable`, which counts the held boxes by `_itemId`.
    _itemId = itemId;
    SetUsable(canUse);
    // The slot shows the `amount` passed in, while the quantity picker works from the count that
    // the player holds.
    _itemSlot->SetUI(itemId, Decimal(amount), {});
    rates = box->rates;
    _mailBundleDtos = GameExtensions::GetMailBundleDtoArrayById(box->mailBundleIds);
    _textName->SetText(Localization::Dev(item->Name));
    _textDesc->SetText(Localization::Dev(item->Desc));
    // The list asks `OnGetCount` and `OnUpdateScrollView` for its rows, so `rates` and
    // `_mailBundleDtos` are filled before it starts.
    _dropItemScrollView->Init<UIRandomBoxItemSlot>(this, &UIServerRandomBoxInfoPopUp::OnUpdateScrollView,
                                                   &UIServerRandomBoxInfoPopUp::OnGetCount);
    _dropItemScrollView->Refresh(true);
}

// A popup that only informs hides the use controls and leaves the quantities untouched. A usable
// one offers 1 up to all that can be opened and shows the most first: with 7 boxes held, the text
// starts at 7.
void UIServerRandomBoxInfoPopUp::SetUsable(bool canUse) {
    _rts->SetActive(canUse);
    _buttonUse->SetActive(canUse);
    if (!canUse) {
        return;
    }
    _minQuantity = 1;
    _maxQuantity = MostThatCanBeOpened();
    _quantityController->Initialize(_minQuantity, _maxQuantity, _maxQuantity);
    SetQuantityView(_maxQuantity);
}

int UIServerRandomBoxInfoPopUp::MostThatCanBeOpened() const {
    // One opening names its count as an int: a larger heap offers the most that one call takes.
    const Decimal held = UserInfoManager::Instance().Items().GetItemCount(_itemId);
    // The cap is applied while the number is still a `Decimal`, so the conversion to int cannot
    // overflow.
    return std::min(held, Decimal(std::numeric_limits<int>::max())).ToInt();
}

void UIServerRandomBoxInfoPopUp::Redraw() {
    const int most = MostThatCanBeOpened();
    // While the most is unchanged the picker is left alone, so a redraw does not disturb the
    // player's choice.
    if (!_buttonUse->ActiveSelf() || most == _maxQuantity) {
        return;
    }
    const int chosen = _quantityController->GetCurrentQuantity();
    // Worked out before `_maxQuantity` is overwritten, because a choice of the old most means all
    // and follows the new one. With an old most of 10 and a choice of 10, holding 15 gives 15 and
    // holding 7 gives 7. A choice of 4 stays 4 in both cases, and a choice of 8 drops to 7 when
    // only 7 are left.
    const int kept = chosen == _maxQuantity ? most : std::min(chosen, most);
    _maxQuantity = most;
    _quantityController->Initialize(_minQuantity, _maxQuantity, _maxQuantity);
    _quantityController->SetToCurrentQuantity(kept);
    // Read back from the controller, since its value is the one that `OpenRandomBox` sends.
    SetQuantityView(_quantityController->GetCurrentQuantity());
}

void UIServerRandomBoxInfoPopUp::SetQuantityView(int value) {
    _textAmount->SetText(Localization::Dev(AMOUNT_TEXT, ToString(value, AMOUNT_FORMAT)));
}

void UIServerRandomBoxInfoPopUp::Close() {
    CloseWithAbove();
}

int UIServerRandomBoxInfoPopUp::OnGetCount() const {
    return static_cast<int>(_mailBundleDtos.size());
}

// `rates` holds running sums, so an entry's own chance is its sum less the one before it. Sums of
// 0.5, 0.8 and 1.0 give chances of 0.5, 0.3 and 0.2. An index outside the list gives 0.
float UIServerRandomBoxInfoPopUp::ChanceOf(int index) const {
    if (index < 0 || index >= std::ssize(rates)) {
        return 0;
    }
    const auto position = static_cast<size_t>(index);
    return index == 0 ? rates[0] : rates[position] - rates[position - 1];
}

void UIServerRandomBoxInfoPopUp::OnUpdateScrollView(int index, UIRandomBoxItemSlot& row) {
    // The contents and the rates come from separate fields of the box and may differ in length, so
    // the index is held against both.
    if (index < 0 || index >= OnGetCount() || index >= std::ssize(rates)) {
        return;
    }
    const vantel::MailBundleDto& reward = _mailBundleDtos[static_cast<size_t>(index)];
    const std::optional<std::string> name = NameOf(reward);
    if (!name) {
        return;
    }
    // The click handler keeps its own copy of `reward`, because the reference points into
    // `_mailBundleDtos`, which a later `SetUI` replaces.
    row.SetItemSlot(
           reward.itemId, Decimal(reward.itemCount), reward.itemUpgrade,
           [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); },
           static_cast<MailType>(reward.mailType))
        .SetTextName(*name)
        .SetTextChance(ToString(ChanceOf(index), CHANCE_FORMAT));
}

void UIServerRandomBoxInfoPopUp::OnUseBtnClick() {
    // The handler returns without awaiting the task; the input lock inside it keeps a second press
    // out while the server is asked.
    Task<> opening = OpenRandomBox(static_cast<int>(_itemId));
}

Task<> UIServerRandomBoxInfoPopUp::OpenRandomBox(int key) {
    // The guard releases the input on every path, a throwing call among them.
    const InputLock lock(true);
    // Read once before the wait, so that the count sent and the count taken afterwards are the
    // same even if a redraw moves the picker meanwhile.
    const int amount = _quantityController->GetCurrentQuantity();
    const vantel::ResponseOpenRandomBox res =
        co_await QXVantelManager::Instance().Of<MailCalls>().AsyncOpenRandomBox(key, amount, NO_PICK_UP);
    if (!res.IsSuccess()) {
        // Nothing was opened: the popup stays, with the boxes that the player still holds.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        // Counts the held boxes anew and puts the picker back to the most.
        SetUsable(true);
        co_return;
    }
    // Handles every reward of the answer and gathers in `results` what the result grid shows.
    MailGrants grants;
    for (const vantel::MailBundleDto& reward : res.rewardBundles) {
        grants.Handle(reward);
    }
    // The boxes are taken only after the server's success, so a refusal costs the player none.
    UserInfoManager::Instance().Items().UseItem(key, Decimal(amount), LogSourceType::random_box);
    // Leaves this popup before the result grid opens, so that the step back is not spent on the
    // grid. What follows uses only locals and static calls, none of the popup's members.
    OnBackBtnClick();
    ShowRewards(grants.results);
    // Comes after `UseItem`, so that the item record is uploaded with the opened boxes already
    // taken.
    SaveLoadManager::SaveChangedDataToServer(CERTAIN_UPLOAD, {LocalSaveDataType::ITEM});
}

void RewardScreens::OpenRandomBoxInfo(int64_t itemId) {
    // When no panel could be pushed, nothing happens. Otherwise the popup only informs: it shows a
    // single box and offers no opening.
    if (Ref<UIServerRandomBoxInfoPopUp> popup = PushPanel<UIServerRandomBoxInfoPopUp>()) {
        popup->SetUI(itemId, 1, /*canUse=*/false);
    }
}

}  // namespace ember
