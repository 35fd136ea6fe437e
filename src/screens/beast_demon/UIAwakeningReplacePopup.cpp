/*
 * Shows one awakening slot of a beast demon, with its candidate ability on the left and its
 * equipped one on the right, and sends the awaken and replace requests. Open stores which slot is
 * meant, and the two click handlers check the price or the candidate before they start a
 * coroutine. On success the coroutine puts the server's record into both the popup and the shared
 * beast demon, rebuilds the worn stats and redraws. RefreshUI reads the slot from the beast demon
 * while OnClickReplace reads the popup's own copy, so TakeRecord has to update both.
 */
#include "screens/beast_demon/UIAwakeningReplacePopup.h"

#include "core/input/InputManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/beast_demon/ViewBeastDemonAwakeningEffectSlot.h"
#include "screens/summon/UIGachaSlotSummonButton.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId AWAKENED_TEXT{31884};
constexpr TextId REPLACED_TEXT{31883};
constexpr TextId NO_CANDIDATE_TEXT{31780};
/// A candidate below this rounds to nothing and is not worth taking.
constexpr float SMALLEST_CANDIDATE = 0.01f;

using Player::BeastDemon;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIAwakeningReplacePopup);

void UIAwakeningReplacePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonReplace", _buttonReplace);
    b("_buttonAwakening", _buttonAwakening);
    b("_leftEffectSlot", _leftEffectSlot);
    b("_rightEffectSlot", _rightEffectSlot);
    b.Handler("OnClickReplace", &UIAwakeningReplacePopup::OnClickReplace);
}

// Runs on each Open, but the flag lets the click handler be attached on the first one only.
void UIAwakeningReplacePopup::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _buttonAwakening->ButtonSummon()->TargetButton()->SetOnClick(this,
                                                                 &UIAwakeningReplacePopup::OnClickAwakening);
}

// The callback runs after a successful awakening only; a replacement does not call it. It may be
// empty.
void UIAwakeningReplacePopup::Open(std::shared_ptr<Player::BeastDemonCache> beastDemonCache,
                                   std::optional<SlotRecord> slot, int slotNumber, bool isExtra,
                                   std::function<void()> callback) {
    _beastDemonCache = std::move(beastDemonCache);
    _beastDemonawAkeningAbilitySlotDto = std::move(slot);
    _slotNumber = slotNumber;
    _isExtra = isExtra;
    _callback = std::move(callback);
    Init();
    UIPanelStackManager::Instance().PushPanel(this);
    RefreshUI();
}

// Gives -1 when the beast demon has no awakening row or the slot number lies past the end of its
// list. With slots {2, 0}, slot number 1 gives 0 and slot number 2 gives -1. The caller must have
// checked _beastDemonCache.
int UIAwakeningReplacePopup::Element() const {
    const vantel::BeastDemonAwakeningData* row = _beastDemonCache->AwakeningData();
    const std::vector<int>* slots = row ? (_isExtra ? &row->extraSlots : &row->slots) : nullptr;
    const auto position = static_cast<size_t>(_slotNumber);
    return slots && position < slots->size() ? (*slots)[position] : -1;
}

void UIAwakeningReplacePopup::RefreshUI() {
    if (!_beastDemonCache) {
        return;
    }
    // Replace starts at false and turns true only at the end, once the candidate has been drawn,
    // so the early return for a slot without a record leaves it at false.
    _buttonReplace->DoClick(false);
    if (const vantel::BeastDemonAwakeningData* row = _beastDemonCache->AwakeningData()) {
        CommonUI::SetCostImage(_buttonAwakening->ImageCost(), row->awakeningCurrencyKey);
        const Decimal held = User().Items().GetItemCount(row->awakeningCurrencyKey);
        _buttonAwakening->TextCost()->SetText(Format("{0:N0}/{1:N0}", held, row->awakeningCurrencyAmount));
    }
    const int element = Element();
    // Both sides are reset before the lookup, because a slot without a record returns below and
    // keeps this look.
    _leftEffectSlot->SetEmpty(element);
    _rightEffectSlot->SetEmpty(element);
    const SlotRecord* slot = BeastDemonAwakening::FindSlot(*_beastDemonCache, _isExtra, _slotNumber);
    if (!slot) {
        return;
    }
    _rightEffectSlot->ShowAbility(slot->equippedAbility, element);
    if (_leftEffectSlot->ShowAbility(slot->candidateAbility, element)) {
        _buttonReplace->DoClick(true);
    }
}

void UIAwakeningReplacePopup::Redraw() {
    RefreshUI();
}

void UIAwakeningReplacePopup::OnClickAwakening() {
    const vantel::BeastDemonAwakeningData* row =
        _beastDemonCache ? _beastDemonCache->AwakeningData() : nullptr;
    if (!row) {
        return;
    }
    // A price the bag cannot cover ends here with a notice, and no request is sent.
    if (!User().Items().CheckItemEnough(row->awakeningCurrencyKey, row->awakeningCurrencyAmount)) {
        CommonUI::ShowLackOfResourceNotice(row->awakeningCurrencyKey);
        return;
    }
    Task<> awakening = AwakeningRoutine(_beastDemonCache, _slotNumber, _isExtra);
}

// The beast demon is held by value, so it outlives the wait for the server even if the popup lets
// go of it.
Task<> UIAwakeningReplacePopup::AwakeningRoutine(std::shared_ptr<Player::BeastDemonCache> cache,
                                                 int slotNumber, bool isExtra) {
    // Lives in the coroutine's frame, so it lasts across the wait and until the routine ends,
    // whether or not the request succeeds.
    const InputLock lock(true);
    SlotRecord res = co_await BeastDemon::AsyncAwakeningBeastDemon(cache->PkId(), isExtra, slotNumber);
    if (res.IsSuccess()) {
        // Must come before the stats are rebuilt: the worn beast demon may be this very one, and
        // the rebuild reads its data.
        TakeRecord(res);
        // An empty slot takes its first roll at once, so the worn beast demon's stats may have changed.
        RebuildWornStats();
        BeastDemon::StatusCache->UpdateAwakeningCount(res.awakeningCount);
        // The server has taken the same price already; this keeps the bag's count in step with it.
        const vantel::BeastDemonAwakeningData& row = *cache->AwakeningData();
        User().Items().UseItem(row.awakeningCurrencyKey, row.awakeningCurrencyAmount,
                               LogSourceType::beast_demon_awakening);
        UINoticeManager::ShowDefaultNotice(AWAKENED_TEXT);
        // Calling an empty std::function throws, and the awakening panel opens the popup with an
        // empty one.
        if (_callback) {
            _callback();
        }
    }
    RefreshUI();
}

void UIAwakeningReplacePopup::OnClickReplace() {
    // Judged on the popup's copy of the record. A candidate of 0.004 counts as none and gets the
    // notice, while one of 0.02 goes to the server.
    const bool hasCandidate =
        _beastDemonawAkeningAbilitySlotDto && _beastDemonawAkeningAbilitySlotDto->candidateAbility &&
        _beastDemonawAkeningAbilitySlotDto->candidateAbility->effectValue >= SMALLEST_CANDIDATE;
    if (!hasCandidate || !_beastDemonCache) {
        UINoticeManager::ShowDefaultNotice(NO_CANDIDATE_TEXT);
        return;
    }
    Task<> replace = ReplaceRoutine(_beastDemonCache, _slotNumber, _isExtra);
}

Task<> UIAwakeningReplacePopup::ReplaceRoutine(std::shared_ptr<Player::BeastDemonCache> cache, int slotNumber,
                                               bool isExtra) {
    const InputLock lock(true);
    SlotRecord res = co_await BeastDemon::AsyncReplaceBeastDemonAwakening(cache->PkId(), isExtra, slotNumber);
    if (res.IsSuccess()) {
        // The candidate has just become the equipped ability. Left in the record, it would be
        // drawn on the left again and offered for another replacement.
        res.candidateAbility.reset();
        TakeRecord(res);
        RebuildWornStats();
        BeastDemon::OnChangeBeastDemon();
        UINoticeManager::ShowDefaultNotice(REPLACED_TEXT);
    }
    RefreshUI();
}

// With nothing worn, an empty value goes in place of the server data. The companion data is
// updated before the battle power, so that the total is worked out from the new values.
void UIAwakeningReplacePopup::RebuildWornStats() {
    const std::shared_ptr<Player::BeastDemonCache>& worn = *BeastDemon::EquipBeastDemonCache;
    User().Companions().UpdateBeastDemonData(worn ? worn->ServerData() : std::nullopt,
                                             User().Companions().BeastDemoncCollections());
    User().TotalStats().UpdateUserBattlePower(true);
}

// Stamps the popup's own slot on the record, so what is stored agrees with the slot it is stored
// under. The beast demon gets it first, because the move on the last line empties the local
// record. Taking it by value leaves the caller's result whole, and AwakeningRoutine still reads
// the awakening count from it.
void UIAwakeningReplacePopup::TakeRecord(SlotRecord record) {
    record.isExtraSlot = _isExtra;
    record.slotNumber = _slotNumber;
    _beastDemonCache->UpdateAwakening(record, _isExtra, _slotNumber);
    _beastDemonawAkeningAbilitySlotDto = std::move(record);
}

}  // namespace ember
