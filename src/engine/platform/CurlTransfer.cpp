/*
 * Carries one HTTP request through a libcurl easy handle and turns the outcome into a response.
 * The constructor sets the address, limits and message; libcurl then hands the body to Receive
 * piece by piece, and Conclude builds the response once the transfer has ended. The handle keeps
 * pointers to this object, its request body and its header list, so the object must stay in place
 * and outlive the transfer.
 */
#include "engine/platform/CurlTransfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstring>

#include "engine/platform/Url.h"

namespace ember {
namespace {

constexpr size_t MAX_BODY_SIZE = 128 * 1024 * 1024;
constexpr long MAX_REDIRECTS = 8;
constexpr long MAX_SILENCE_SECONDS = 120;
constexpr float MILLISECONDS_PER_SECOND = 1000;

// A body that Receive refuses or that cannot be decoded counts as bad data; other failures, such
// as a timeout or too many redirects, count as connection errors.
HttpResult ResultOf(CURLcode failure) {
    const bool isBadData = failure == CURLE_WRITE_ERROR || failure == CURLE_BAD_CONTENT_ENCODING;
    return isBadData ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest toSend) : request(std::move(toSend)), handle(curl_easy_init()) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps libcurl from using signals for its timeouts, which do not mix with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    if (Url::IsLoopback(request.url)) {
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }
    SetLimits();
    SetMessage();
}

CurlTransfer::~CurlTransfer() {
    curl_easy_cleanup(handle);
    curl_slist_free_all(headerLines);
}

void CurlTransfer::SetLimits() {
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);

    // Addresses come from servers too: none may read a local file, or lead from TLS to plain text.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, static_cast<long>(request.method == HttpMethod::GET));
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);

    // Ends a transfer that stays below one byte a second for 120 seconds, even when the request
    // sets no timeout of its own.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, MAX_SILENCE_SECONDS);
    if (request.timeoutSeconds) {
        const long milliseconds = std::lround(*request.timeoutSeconds * MILLISECONDS_PER_SECOND);
        // libcurl takes 0 as no limit at all: 0.0004 seconds would round to 0 milliseconds, and is
        // raised to 1.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(milliseconds, 1L));
    }
}

void CurlTransfer::SetMessage() {
    if (request.method != HttpMethod::GET) {
        // The post fields alone would make this a POST; the custom request replaces the method
        // word. libcurl does not copy the body, and the explicit size lets it contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, EnumName(request.method).c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }

    // Without this, a large upload first waits for the server's permission.
    headerLines = curl_slist_append(headerLines, "Expect:");
    for (const auto& [name, value] : request.headers.Entries()) {
        headerLines = curl_slist_append(headerLines, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerLines);
}

size_t CurlTransfer::Receive(const char* bytes, size_t size, size_t count, CurlTransfer* transfer) {
    const size_t length = size * count;
    if (transfer->request.onReceive) {
        transfer->request.onReceive(std::string_view(bytes, length));
        return length;
    }
    // The limit holds for the collected body, not for a stream. Refusing a piece ends the transfer
    // with CURLE_WRITE_ERROR, which ResultOf reports as bad data.
    if (transfer->received.size() + length > MAX_BODY_SIZE) {
        return CURL_WRITEFUNC_ERROR;
    }
    transfer->received.append(bytes, length);
    return length;
}

void CurlTransfer::Conclude(int code) {
    // Only a broken transfer fails here, and what had arrived of it is left out. A status such as
    // 404 is still an answer.
    if (const auto failure = static_cast<CURLcode>(code); failure != CURLE_OK) {
        response = HttpResponse::Failed(ResultOf(failure), curl_easy_strerror(failure));
        return;
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response = HttpResponse::Answered(static_cast<int>(status), std::move(received));
    response.headers = ReceivedHeaders();
}

HttpHeaders CurlTransfer::ReceivedHeaders() const {
    // Selects the last request of a redirect chain, so the headers of the redirects themselves are
    // left out.
    constexpr int LAST_REQUEST = -1;

    HttpHeaders headers;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(handle, CURLH_HEADER, LAST_REQUEST, header))) {
        const auto firstLine = [](const char* text) { return std::string(text, std::strcspn(text, "\r\n")); };
        headers.Add(firstLine(header->name), firstLine(header->value));
    }
    return headers;
}

}  // namespace ember
