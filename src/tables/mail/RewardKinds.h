#pragma once

#include "tables/types/MailType.h"

namespace ember {

/// Whether the reward is a thing that a feature's model owns and the backend grants, such as a soul.
constexpr bool IsCompanionReward(MailType type) {
    switch (type) {
        case MailType::Soul:
        case MailType::Wing:
        case MailType::Orb:
        case MailType::Ego:
        case MailType::Carriage:
        case MailType::SpecialAppearance:
        case MailType::BeastDemon:
            return true;
        default:
            return false;
    }
}

}  // namespace ember
