/*
 * Runs one try at raising a rune's BreakLevel: it shows the materials and the chance, draws the
 * outcome, charges the price and uploads the result. Open stores the rune's key and the callback,
 * and both SetUI and TryLimitBreak look the rune up again by that key. They read the same table
 * row, chosen by BreakLevel, so the price shown and the price charged share a source. A failed try
 * raises LimitBreakTryCount, which in the end makes a try certain. The outcome popup appears only
 * once the upload has been answered.
 */
#include "screens/runes/UIAccessoryLimitBreakPopup.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/RuneRecords.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneInheritanceRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/services/PlayerServices.h"
#include "screens/boss_dolls/UIBossDollSlotUpgradePopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkAccessoryLimitBreakResultPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/runes/RuneNeighbours.h"
#include "tables/mail/MailBundleTotals.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId CHANCE_TEXT{32145};
constexpr TextId TRY_COUNT_TEXT{32146};
constexpr double CERTAIN = 1;
/// The try stands and is stored later, by the regular saves.
constexpr TextId UPLOAD_FAILED_TEXT{99107};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

/// At the bound, or past it in a save from before the table lowered the bound.
/// The first item of the price held short, summed over its listings.
std::optional<int64_t> FirstShort(ItemRules& items, const OrderedMap<int64_t, Decimal>& price) {
    // Returns at the first shortage, as the notice names a single item. An empty price is always
    // affordable.
    for (const auto& [itemId, count] : price) {
        if (!items.CheckItemEnough(itemId, count)) {
            return itemId;
        }
    }
    return std::nullopt;
}

bool IsPityTry(const UserRuneInfo& rune, const vantel::AccessoryLimitBreakData& row) {
    // The count holds failures since the last success. With a maxTryCount of 10, the tries made at
    // counts 0 to 9 are drawn, and the one made at 10 is certain.
    return rune.LimitBreakTryCount >= row.maxTryCount;
}

}  // namespace

REGISTER_COMPONENT(UIAccessoryLimitBreakPopup);

void UIAccessoryLimitBreakPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textChance", _textChance);
    b("_textTryCount", _textTryCount);
    b("_viewAlchemyMaterialItemSlots", _viewAlchemyMaterialItemSlots);
    b("_buttonConfirm", _buttonConfirm);
    b("_buttonClose", _buttonClose);
}

const vantel::AccessoryLimitBreakData* UIAccessoryLimitBreakPopup::RowOf(int breakLevel) {
    const auto& rows = SharedData().accessoryLimitBreakData;
    // Null comes back only for an empty table. Callers pass level 0 when the rune is missing and
    // then test both pointers together.
    return rows.empty() ? nullptr : &rows.Clamped(breakLevel);
}

double UIAccessoryLimitBreakPopup::ChanceOf(const UserRuneInfo& rune,
                                            const vantel::AccessoryLimitBreakData& row) {
    // Used for the text alone. TryLimitBreak tests IsPityTry itself, so the shown chance and the
    // draw agree only while both rely on that function.
    return IsPityTry(rune, row) ? CERTAIN : row.chance;
}

void UIAccessoryLimitBreakPopup::Open(int64_t dbKey, std::function<void()> callback) {
    _callback = std::move(callback);
    DBKey = dbKey;
    // The panel can be opened many times, but the buttons must be subscribed once: a second
    // subscription would run TryLimitBreak twice for one press and charge two tries.
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        _buttonClose->clicked.Subscribe(Callback(this, &UIAccessoryLimitBreakPopup::Close));
        _buttonConfirm->clicked.Subscribe(Callback(this, &UIAccessoryLimitBreakPopup::TryLimitBreak));
    }
    // Filled before it is pushed, and after DBKey is set, because SetUI finds its rune through
    // that key.
    SetUI();
    PushPanel(*this);
}

void UIAccessoryLimitBreakPopup::Close() {
    OnBackBtnClick();
}

std::vector<vantel::MailBundleDto> UIAccessoryLimitBreakPopup::MaterialsOf(
    const vantel::AccessoryLimitBreakData& row) const {
    return GameExtensions::GetMailBundleDtoArrayById(row.materialMailbundleId);
}

void UIAccessoryLimitBreakPopup::SetUI() {
    const UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(DBKey);
    const vantel::AccessoryLimitBreakData* row = RowOf(rune ? rune->BreakLevel : 0);
    // All views are hidden first, so that none lingers from an earlier opening. If the last rune
    // needed 4 materials and this one needs 2, the other two stay hidden.
    for (const Ref<ViewBossDollUpgradeMaterialItemSlot>& view : _viewAlchemyMaterialItemSlots) {
        view->SetActive(false);
    }
    if (!rune || !row) {
        return;
    }
    const std::vector<vantel::MailBundleDto> materials = MaterialsOf(*row);
    // The smaller of the two sizes keeps the loop within both lists.
    const size_t shown = std::min(materials.size(), _viewAlchemyMaterialItemSlots.size());
    for (size_t i = 0; i < shown; ++i) {
        FillMaterial(materials[i], *_viewAlchemyMaterialItemSlots[i]);
    }
    _textChance->SetText(Localization::Dev(CHANCE_TEXT, ChanceOf(*rune, *row)));
    _textTryCount->SetText(Localization::Dev(TRY_COUNT_TEXT, rune->LimitBreakTryCount, row->maxTryCount));
}

void UIAccessoryLimitBreakPopup::FillMaterial(const vantel::MailBundleDto& material,
                                              ViewBossDollUpgradeMaterialItemSlot& view) {
    const auto mailType = static_cast<MailType>(material.mailType);
    // The slot gets a count of 0 because the amount is written beside it as held and needed. The
    // tap handler copies the line, which belongs to a list that ends with SetUI.
    view.UIItemSlot->SetUI(
        material.itemId, 0, material.itemUpgrade,
        [material](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(material); }, mailType);
    view.UIItemSlot->SetActive(true);
    const Decimal held = Player().Items().GetItemCount(material.itemId);
    std::string have = CommonUI::GetCostText(held);
    // Holding 3 of 5 gives a red 3 followed by /5; holding exactly 5 stays uncoloured.
    if (held < Decimal(material.itemCount)) {
        have = "<color=red>" + have + "</color>";
    }
    view.SetTextItemName(CommonUI::GetItemName(static_cast<int>(material.itemId), mailType))
        .SetTextItemAmount(have + "/" + CommonUI::GetCostText(Decimal(material.itemCount)))
        .SetActiveBlock(false)
        .SetActiveUnSelected(false)
        .SetEnableSelectedButton(false)
        .SetActiveChangeIcon(false)
        .SetActive(true);
}

void UIAccessoryLimitBreakPopup::TryLimitBreak() {
    UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(DBKey);
    const vantel::AccessoryLimitBreakData* row = RowOf(rune ? rune->BreakLevel : 0);
    if (!rune || !row) {
        return;
    }
    // Lines for the same item are added up before the check. Two lines of 3 become a single price
    // of 6, so holding 5 is refused here, before anything has changed.
    const OrderedMap<int64_t, Decimal> price = GameExtensions::SumCountsByItem(MaterialsOf(*row));
    if (const std::optional<int64_t> missing = FirstShort(Player().Items(), price)) {
        CommonUI::ShowLackOfResourceNotice(*missing, /*isAuto=*/false);
        return;
    }
    // Held until the function returns, so input stays locked while the rune and the items change.
    const InputLock lock(/*showLoading=*/false);
    const double drawn = Random::Range(0.0, 1.0);
    // Logged before the outcome is applied, so the entry carries the level that the try started
    // from.
    Player().RuneInheritance().AddAccessoryLimitBreakLog(DBKey, rune->BreakLevel);
    // Success means a threshold no higher than the chance. With a chance of 0.3, a draw of 0.25
    // succeeds and one of 0.7 fails. A certain try replaces the draw with 0, which passes for any
    // chance that is not negative.
    const double threshold = IsPityTry(*rune, *row) ? 0 : drawn;
    const bool success = threshold <= row->chance;
    if (success) {
        ++rune->BreakLevel;
        // A success starts the count towards the next certain try afresh.
        rune->LimitBreakTryCount = 0;
    } else {
        ++rune->LimitBreakTryCount;
    }
    // Marked too, so that the regular saves carry the try on when this upload fails.
    Player().Services().Save(LocalSaveDataType::RUNE);
    // The price is paid on success and failure alike.
    for (const auto& [itemId, count] : price) {
        Player().Items().UseItem(itemId, count, LogSourceType::accessory_limit_break);
    }
    // Must follow both the rune's change and the payment, since the upload gathers its data from
    // the state at this moment.
    Upload(*rune, success);
    // Calling a copy keeps the function alive even if it opens this popup again and so replaces
    // _callback while it runs.
    if (const std::function<void()> callback = _callback) {
        callback();
    }
    Close();
}

void UIAccessoryLimitBreakPopup::Upload(const UserRuneInfo& rune, bool success) {
    CloudSaveRules& cloud = Player().CloudSave();
    SaveDataMap dataMap;
    // Items and runes travel in one upload, so the payment and its outcome reach the server
    // together.
    cloud.AddJsonDataToMap(dataMap, LocalSaveDataType::ITEM);
    cloud.AddJsonDataToMap(dataMap, LocalSaveDataType::RUNE);
    // The outcome is told as this try left the rune, however late the answer comes.
    const int inheritLevel = Player().RuneInheritance().GetInheritLevel(rune.DBKey);
    // The rune is captured by value, so later changes to it, or its removal, do not touch what the
    // answer shows.
    cloud.UpdateUserDataToServer(std::move(dataMap), [rune, inheritLevel, success](bool isSent) {
        if (!isSent) {
            // The answer may arrive when the player data no longer exists, hence Find with a check
            // in place of Instance.
            if (UserInfoManager* player = UserInfoManager::Find()) {
                player->Services().ShowNotice(UPLOAD_FAILED_TEXT);
            }
            return;
        }
        if (Ref<UIBulkAccessoryLimitBreakResultPopup> result =
                PushPanel<UIBulkAccessoryLimitBreakResultPopup>()) {
            result->LimitBreakAccessoryUI(rune, inheritLevel, success);
        }
    });
}

void OpenAccessoryLimitBreakPopup(int64_t dbKey, std::function<void()> onDone) {
    // If the popup cannot be obtained, nothing opens and onDone is never called.
    if (Ref<UIAccessoryLimitBreakPopup> popup = UIManagedPanel::Get<UIAccessoryLimitBreakPopup>()) {
        popup->Open(dbKey, std::move(onDone));
    }
}

}  // namespace ember
