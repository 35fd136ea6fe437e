#pragma once

#include <functional>
#include <string>

namespace ember {
class Fields;
}

// A namespace of its own, because the SDK has records of the same names.
namespace ember::web {

enum class ProtocolType {
    Test,
};

enum class WebRequestErrorType {
    NONE,
    COMMON_ERROR,
    NETWORK_NOT_REACHABLE_ERROR,
    EMPTY_DATA_ERROR,
};

struct RequestBase {
    std::string Version = "0.0.0";

    void Describe(Fields& f);
};

struct ResponseBase {
    /// 0 means success.
    int ErrorCode = 0;

    void Describe(Fields& f);
};

/// One queued request.
struct WebRequestData {
    ProtocolType Type = ProtocolType::Test;
    /// As JSON.
    std::string RequestPacket;
    std::function<void(const std::string& body)> OnResponse;

    /// Below the base address.
    std::string GetUrl() const;
};

}  // namespace ember::web
