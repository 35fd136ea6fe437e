#pragma once

#include <optional>

#include "player/services/PlayerServices.h"
#include "tables/shared/CurrencyRows.h"

namespace ember {

/// What mail needs to know from outside the state.
class MailServices : public FeatureServices {
public:
    static std::unique_ptr<MailServices> MakeLive();

    /// How the server hands over the currency of that item; nothing when it has no entry.
    virtual std::optional<vantel::ObtainType> ObtainTypeOf(int64_t /*itemId*/) const { return std::nullopt; }
};

}  // namespace ember
