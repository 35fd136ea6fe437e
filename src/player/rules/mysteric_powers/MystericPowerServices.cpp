/*
 * Ties the mysteric powers to the running game: the interface's clear-stage event reaches the
 * rules as a plain callback, registered under the given owner and without the event's data.
 */
#include "player/rules/mysteric_powers/MystericPowerServices.h"

#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

class LiveMystericPowerServices final : public MystericPowerServices {
public:
    void OnStageCleared(Object& owner, std::function<void()> onClear) override {
        UIEventManager::Register(UIEventType::EVENT_CLEAR_STAGE, &owner,
                                 [onClear = std::move(onClear)](const IEventData&) { onClear(); });
    }
};

}  // namespace

std::unique_ptr<MystericPowerServices> MystericPowerServices::MakeLive() {
    return std::make_unique<LiveMystericPowerServices>();
}

}  // namespace ember
