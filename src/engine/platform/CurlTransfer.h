#pragma once

#include <atomic>

#include "engine/platform/HttpMessages.h"

struct curl_slist;

namespace ember {

/// One request on its way through libcurl. The main thread makes it and reads its response; in between it
/// belongs to the transport's thread.
class CurlTransfer {
public:
    explicit CurlTransfer(HttpRequest request);
    ~CurlTransfer();

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    void* Handle() const { return handle; }

    /// Any thread may ask; the transport's thread then drops the transfer.
    void Abort() { isAborted = true; }
    bool IsAborted() const { return isAborted; }
    bool IsStream() const { return static_cast<bool>(request.onReceive); }

    /// Makes the response from libcurl's result code and what has arrived.
    void Conclude(int code);

    HttpResponse TakeResponse() { return std::move(response); }

private:
    void SetLimits();
    void SetMessage();
    HttpHeaders ReceivedHeaders() const;

    static size_t Receive(const char* bytes, size_t size, size_t count, CurlTransfer* transfer);

    HttpRequest request;
    void* handle;
    curl_slist* headerLines = nullptr;
    std::atomic<bool> isAborted = false;
    std::string received;
    HttpResponse response;
};

}  // namespace ember
