#pragma once

#include <string>

#include "sdk/cloud/chat/ChatRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// Translates what players write.
class TranslationCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    /// Into the language whose code is given.
    Task<vantel::ResponseTranslate> AsyncTranslate(const std::string& pMessage, const std::string& pLanguage);
};

}  // namespace ember
