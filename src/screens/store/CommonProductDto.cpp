/*
 * Holds the product that the confirm popup shows, built either from a time deal or from loose
 * values, and answers whether it is sold out and when its sale runs. The sale times stay text
 * until first asked for; each is then parsed once and kept, so a later change of the text does not
 * reach a time already read. Text that cannot be parsed becomes a bound that keeps the sale shut.
 */
#include "screens/store/CommonProductDto.h"

#include <utility>

#include "core/texts/LanguageTexts.h"
#include "sdk/cloud/time_deal/TimeDealRecords.h"

namespace ember {

using vantel::ResetType;
using vantel::TimeDealProductDto;

// Only the resolved name is taken over, as `forceName`; `localizedNames` stays empty in a product
// built from a deal.
CommonProductDto::CommonProductDto(const TimeDealProductDto& deal)
    : nameLmk(deal.nameLmk),
      priceCurrencyId(deal.priceCurrencyId),
      priceCurrencyAmount(deal.priceCurrencyAmount),
      sellType(deal.sellType),
      sellCount(deal.sellCount),
      currentPurchasedCount(deal.currentPurchasedCount),
      mailBundles(deal.mailBundles),
      minLevel(deal.minLevel),
      sellStartTimeIsoString(deal.sellStartTimeIsoString),
      sellEndTimeIsoString(deal.sellEndTimeIsoString) {
    if (!deal.localizedNames.empty()) {
        forceName = GameExtensions::GetLocalizedStringOnArray(deal.localizedNames);
    }
}

CommonProductDto::CommonProductDto(std::string forceName, TextId nameLmk, int priceCurrencyId,
                                   int priceCurrencyAmount, ResetType sellType, int sellCount,
                                   int currentPurchasedCount, std::vector<vantel::MailBundleDto> mailBundles,
                                   int minLevel, std::vector<std::string> localizedNames,
                                   std::string sellStartTimeIsoString, std::string sellEndTimeIsoString)
    : nameLmk(nameLmk),
      priceCurrencyId(priceCurrencyId),
      priceCurrencyAmount(priceCurrencyAmount),
      sellType(sellType),
      sellCount(sellCount),
      currentPurchasedCount(currentPurchasedCount),
      mailBundles(std::move(mailBundles)),
      minLevel(minLevel),
      localizedNames(std::move(localizedNames)),
      sellStartTimeIsoString(std::move(sellStartTimeIsoString)),
      sellEndTimeIsoString(std::move(sellEndTimeIsoString)),
      forceName(std::move(forceName)) {}

bool CommonProductDto::IsSoldOut() const {
    // With a counted limit of 3, two bought is still on sale, and three or more is sold out.
    // Without a counted limit `sellCount` is not looked at.
    return IsCountedLimit(sellType) && currentPurchasedCount >= sellCount;
}

DateTime CommonProductDto::SellStartTime() const {
    if (!_sellStartTime) {
        // An unreadable start becomes the latest date there is, so the sale never begins.
        _sellStartTime = TimeDealProductDto::TryParseIsoStringToDateTime(sellStartTimeIsoString)
                             .value_or(DateTime::MaxValue());
    }
    return *_sellStartTime;
}

DateTime CommonProductDto::SellEndTime() const {
    if (!_sellEndTime) {
        // An unreadable end becomes the earliest date, so the sale counts as over. `HasEndTime`
        // tells whether an end was given at all.
        _sellEndTime = TimeDealProductDto::TryParseIsoStringToDateTime(sellEndTimeIsoString)
                           .value_or(DateTime::MinValue());
    }
    return *_sellEndTime;
}

}  // namespace ember
