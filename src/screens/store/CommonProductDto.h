#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TextId.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/shared/ResetType.h"

namespace ember {

namespace vantel {
struct TimeDealProductDto;
}

/// A product that the backend sells in an event or content shop, as the confirm popup shows it.
struct CommonProductDto {
    CommonProductDto() = default;
    /// The deal's name array, when it has one, gives the name in the player's language.
    explicit CommonProductDto(const vantel::TimeDealProductDto& deal);
    /// An empty `forceName` leaves the title to `nameLmk`.
    CommonProductDto(std::string forceName, TextId nameLmk, int priceCurrencyId, int priceCurrencyAmount,
                     vantel::ResetType sellType, int sellCount, int currentPurchasedCount,
                     std::vector<vantel::MailBundleDto> mailBundles, int minLevel,
                     std::vector<std::string> localizedNames, std::string sellStartTimeIsoString,
                     std::string sellEndTimeIsoString);

    TextId nameLmk;
    int priceCurrencyId = 0;
    int priceCurrencyAmount = 0;
    vantel::ResetType sellType = vantel::ResetType::None;
    int sellCount = 0;
    int currentPurchasedCount = 0;
    std::vector<vantel::MailBundleDto> mailBundles;
    int minLevel = 0;
    std::vector<std::string> localizedNames;
    std::string sellStartTimeIsoString;
    /// Empty when the sale has no end.
    std::string sellEndTimeIsoString;
    /// Wins over every other name.
    std::string forceName;

    bool HasEndTime() const { return !sellEndTimeIsoString.empty(); }
    /// Any limit but `None` can run out, an undefined one too.
    bool IsSoldOut() const;
    /// Each is read once from its text, and kept; one that cannot be read is off sale, as a time deal is.
    DateTime SellStartTime() const;
    DateTime SellEndTime() const;

private:
    mutable std::optional<DateTime> _sellStartTime;
    mutable std::optional<DateTime> _sellEndTime;
};

}  // namespace ember
