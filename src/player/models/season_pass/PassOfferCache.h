#pragma once

#include <string>

#include "tables/shared/PassRows.h"

namespace ember::Player {

/// What both kinds of pass show and sell by, from the part of their rows that they share.
class PassOfferCache {
public:
    explicit PassOfferCache(const vantel::PassOfferData& offer) : _offer(&offer) {}

    int Id() const { return _offer->id; }
    bool IsService() const { return _offer->isService; }
    int DurationDay() const { return _offer->durationDay; }
    int MinLevel() const { return _offer->minLevel; }
    int PriceCurrencyId() const { return _offer->priceCurrencyId; }
    const std::string& TitleResName() const { return _offer->titleResName; }
    const std::string& RenewalTitleResName() const { return _offer->renewalTitleResName; }
    bool CanIap() const { return _offer->canIap; }
    TextId TitleLmk() const { return _offer->titleLmk; }
    int SortingOrder() const { return _offer->sortingOrder; }

    std::string Name() const;
    std::string Desc() const;
    std::string SubName() const;
    /// A colour for the subtitle, as the row gives it.
    const std::string& HaxColorkey() const { return _offer->haxColorkey; }

protected:
    /// The icon's name: the atlas's pattern filled with the pass's id.
    std::string IconNameOf(const char* format) const;

private:
    const vantel::PassOfferData* _offer;
};

}  // namespace ember::Player
