#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "sdk/cloud/CloudRecords.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/shared/ResetType.h"

namespace ember::vantel {

/// One time deal: a product sold for a currency during a sale, with a limit for each period.
struct TimeDealProductDto {
    int id = 0;
    TextId nameLmk;
    int priceCurrencyId = 0;
    int priceCurrencyAmount = 0;
    /// The sale's ends, in Korean time as the server writes them.
    std::string sellStartTimeIsoString;
    std::string sellEndTimeIsoString;
    /// `None` for no limit.
    ResetType sellType = ResetType::None;
    int sellCount = 0;
    int currentPurchasedCount = 0;
    std::vector<MailBundleDto> mailBundles;
    int minLevel = 0;
    /// By language; they win over `nameLmk` when there are any.
    std::vector<std::string> localizedNames;
    std::string tag;
    std::vector<std::string> localizedTabNames;
    /// The most units of one purchase without limit; below 1 the screens take 99.
    int quantityPerPurchase = 0;
    /// In percent; shown only above 0.
    float worthValue = 0;

    /// Each is read once from its text, and kept. A time that cannot be read puts the product off sale: it
    /// starts never and has ended always, so that one such product never breaks a list.
    DateTime SellStartTime() const;
    DateTime SellEndTime() const;

    /// As the text says: "Z" is UTC, an offset is turned into local time, and no zone stays unspecified.
    /// Absent when the text is no time.
    static std::optional<DateTime> TryParseIsoStringToDateTime(const std::string& isoString);

    /// A product without limit is never sold out.
    bool IsSoldOut() const;

    void Describe(Fields& f);

private:
    mutable std::optional<DateTime> _sellStartTime;
    mutable std::optional<DateTime> _sellEndTime;
};

/// The time deals that the player can buy now.
struct ResponseGetTimeDealProduct : ResponseSuccessCodeBase {
    std::vector<TimeDealProductDto> products;

    void Describe(Fields& f);
};

/// Its `successCode` alone tells whether the purchase went through.
struct ResponsePurchaseTimeDealProduct : ResponseSuccessCodeBase {};

}  // namespace ember::vantel
