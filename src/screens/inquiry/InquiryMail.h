#pragma once

#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace ember::InquiryMail {

// A support inquiry, written as an e-mail that the device's mail program sends. Nothing goes to the backend.

/// Form URL encoding, with "%20" for a space, so that no mail program reads a "+" as one.
std::string MyEscapeURL(std::string_view text);

/// Opens the device's mail program on a message to the support mailbox.
void SendEmail(std::string_view subject, std::string_view body);

/// "UTC(5)" for five and a half hours east; the minutes are dropped.
std::string TimeZoneText(TimeSpan offset);

/// The body of the inquiry screen: the text, a rule, and the account facts that support needs.
std::string AccountFactsBody(std::string_view detail);

}  // namespace ember::InquiryMail
