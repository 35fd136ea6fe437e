/*
 * Turns a market listing into what a row or popup shows: a name, a filled item slot, a code and
 * the time left until a reset. A listing sells either an orb or a currency, and the functions that
 * take a listing branch on that first. Nothing is stored here; click handlers carry their own
 * data.
 */
#include "screens/commerce/CommerceGoods.h"

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "player/models/commerce/CommerceCaches.h"
#include "player/models/orbs/Orb.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/types/MailType.h"
#include "tables/wording/NameTexts.h"

namespace ember {
namespace {

constexpr TextId CODE_TEXT{22371};
constexpr TextId RESETS_IN_TEXT{22171};
constexpr const char* ENCHANTED_NAME = "+ {0} ";
constexpr int NO_TARGET = -1;

void OpenOrbInfo(const std::shared_ptr<Player::OrbCache>& orb) {
    Player::Orb::OpenOrbInfoPopUp(orb, false, Player::OrbEquipType::None, NO_TARGET, NO_TARGET, false,
                                  Player::OrbDetailType::Equip, 0, NO_TARGET, {});
}

}  // namespace

std::string CommerceGoods::OrbName(const Player::OrbCache& orb) {
    // Level 3 puts "+ 3 " before the name and level 0 puts nothing; the pattern's last space parts
    // the two.
    const std::string prefix = orb.EnchantLevel() >= 1 ? Format(ENCHANTED_NAME, orb.EnchantLevel()) : "";
    return prefix + orb.Name();
}

std::string CommerceGoods::NameOf(const Player::CommerceProductCache& product) {
    if (!product.IsOrb()) {
        return CommonUI::GetItemName(product.CurrencyKey());
    }
    // An orb listing without its orb data has an empty name.
    return product.GetOrbCache() ? OrbName(*product.GetOrbCache()) : std::string();
}

void CommerceGoods::ShowOrbIn(UIItemSlot& slot, std::shared_ptr<Player::OrbCache> orb) {
    // The handler holds its own share of the orb, which so lives as long as the handler. The orb
    // must not be null; ShowIn checks that first.
    slot.SetUI(
        orb->Id(), Decimal(1), orb->EnchantLevel(), [orb](UIItemSlot&) { OpenOrbInfo(orb); }, MailType::Orb);
    slot.SetSetIcon(orb->SetResName());
}

void CommerceGoods::ShowCurrencyIn(UIItemSlot& slot, int64_t itemId, Decimal amount) {
    slot.SetUI(itemId, amount,
               [itemId, amount](UIItemSlot&) { RewardScreens::OpenItemInfo(itemId, amount); });
}

void CommerceGoods::ShowIn(UIItemSlot& slot, const Player::CommerceProductCache& product) {
    if (!product.IsOrb()) {
        ShowCurrencyIn(slot, product.CurrencyKey(), Decimal(product.Amount()));
    } else if (product.GetOrbCache()) {
        ShowOrbIn(slot, product.GetOrbCache());
    } else {
        slot.SetEmpty();
    }
}

TimeSpan CommerceGoods::TimeLeftUntil(const std::string& utcIso) {
    // Both times are Korean before they are subtracted. The clock is read once, so an empty string
    // gives exactly zero.
    const DateTime now = TimeManager::ServerTimeKstNow();
    const DateTime end =
        utcIso.empty() ? now : GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(utcIso));
    const TimeSpan left = end - now;
    return left.Ticks() > 0 ? left : TimeSpan();
}

std::string CommerceGoods::CodeText(const std::string& stringId) {
    return stringId.empty() ? std::string{} : Localization::Dev(CODE_TEXT, stringId);
}

std::string CommerceGoods::ResetText(TimeSpan left) {
    // Days fold into the hours and seconds are dropped: 1 day, 2 hours, 5 minutes and 40 seconds
    // give "26:05".
    const auto hours = static_cast<int64_t>(left.TotalHours());
    return Localization::Dev(RESETS_IN_TEXT, Format("{0:00}:{1:00}", hours, left.Minutes()));
}

}  // namespace ember
