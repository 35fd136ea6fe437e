#pragma once

#include "player/services/PlayerServices.h"
#include "tables/types/MailType.h"
#include "tables/types/SummonItemType.h"

namespace ember {

/// Those outside the state who hear of a newly obtained companion.
class CompanionServices : public FeatureServices {
public:
    static std::unique_ptr<CompanionServices> MakeLive();

    /// The chat's message that the player obtained a companion of a high grade.
    virtual void SendDemonPowerSystemMessage(SummonItemType /*kind*/, int /*id*/) {}

    /// Shows what was obtained in the acquisition popup, when it can be opened.
    virtual void OpenItemAcquisition(MailType /*kind*/, int /*id*/) {}
};

}  // namespace ember
