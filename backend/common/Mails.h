#pragma once

#include <string>

#include "backend/framework/Context.h"
#include "tables/mail/MailBundleDto.h"

namespace ember::backend {

struct NewMail {
    /// The reward, and the mail's title.
    vantel::MailBundleDto bundle;
    std::string tag;
    /// The title of a bundle without words of its own; without one, it reads as a delivery.
    TextId title;
    TimeSpan lifetime = TimeSpan::FromDays(7);
};

/// The characters' mail boxes. A mail can be received once, until it expires.
namespace Mails {

/// Returns the mail's id.
int Send(Context& context, int characterId, const NewMail& mail);

}  // namespace Mails

}  // namespace ember::backend
