#pragma once

#include "player/services/PlayerServices.h"

namespace ember {

/// The seasonal events that their models run: the beast demon, fishing and consume events. A snapshot and a
/// test reach none of them.
class EventServices : public FeatureServices {
public:
    static std::unique_ptr<EventServices> MakeLive();

    virtual void InitBeastDemonEvent() {}
    virtual void CreateBeastDemonEvent() {}
    virtual void OpenBeastDemonEvent() {}
    virtual void OpenFishingEvent() {}
    virtual void InitConsumeEvent() {}
    virtual void CreateConsumeEvent() {}
};

}  // namespace ember
