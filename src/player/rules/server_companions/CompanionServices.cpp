/*
 * Passes each notice of an obtained companion, with its kind and id unchanged, to the static
 * CompanionScreens port; the class is local to this file, so callers get it only through MakeLive.
 */
#include "player/rules/server_companions/CompanionServices.h"

#include "player/ports/CompanionScreens.h"

namespace ember {
namespace {

class LiveCompanionServices final : public CompanionServices {
public:
    void SendDemonPowerSystemMessage(SummonItemType kind, int id) override {
        CompanionScreens::SendDemonPowerSystemMessage(kind, id);
    }

    void OpenItemAcquisition(MailType kind, int id) override {
        CompanionScreens::OpenItemAcquisition(kind, id);
    }
};

}  // namespace

std::unique_ptr<CompanionServices> CompanionServices::MakeLive() {
    return std::make_unique<LiveCompanionServices>();
}

}  // namespace ember
