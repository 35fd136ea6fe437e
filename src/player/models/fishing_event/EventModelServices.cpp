/*
 * Forwards the user state's event requests to the models of the beast demon, fishing and consume
 * events, so the rules depend on the EventServices interface alone. The adapter holds no state,
 * and what each call needs beforehand is decided by the model behind it.
 */
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/models/consume_event/ConsumeEvent.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "player/rules/events/EventServices.h"

namespace ember {
namespace {

/// The seasonal events' models, as the user state's rules reach them.
class LiveEventServices : public EventServices {
public:
    void InitBeastDemonEvent() override { Player::BeastDemonEvent::Init(); }
    void CreateBeastDemonEvent() override { Player::BeastDemonEvent::CreateEvent(); }
    void OpenBeastDemonEvent() override { Player::BeastDemonEvent::OpenEvent(); }
    void OpenFishingEvent() override { Player::FishingEvent::OpenEvent(); }
    void InitConsumeEvent() override { Player::ConsumeEvent::Init(); }
    void CreateConsumeEvent() override { Player::ConsumeEvent::CreateEvent(); }
};

}  // namespace

// Each call makes a new adapter, which the caller owns; since it has no state, several would act
// on the same models.
std::unique_ptr<EventServices> EventServices::MakeLive() {
    return std::make_unique<LiveEventServices>();
}

}  // namespace ember
