/*
 * Answers the mail rules' question about a currency from the live feature models.
 */
#include "player/rules/mail/MailServices.h"

#include "player/ports/FeatureModels.h"

namespace ember {
namespace {

class LiveMailServices final : public MailServices {
public:
    std::optional<vantel::ObtainType> ObtainTypeOf(int64_t itemId) const override {
        const std::optional<int> type = FeatureModels::CurrencyObtainTypeOf(itemId);
        // A missing entry stays empty instead of being cast to a type.
        return type ? std::optional(static_cast<vantel::ObtainType>(*type)) : std::nullopt;
    }
};

}  // namespace

std::unique_ptr<MailServices> MailServices::MakeLive() {
    return std::make_unique<LiveMailServices>();
}

}  // namespace ember
