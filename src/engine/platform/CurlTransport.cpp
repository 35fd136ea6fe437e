/*
 * Drives HTTP transfers on one background thread around a libcurl multi handle. Send queues an
 * exchange, wakes the thread and awaits the exchange's task. The thread moves arrivals into the
 * running map, advances them, and takes each out when it completes, is aborted or the transport
 * stops; the end of its task is posted to the main thread. The mutex guards only the arrivals,
 * since the running map belongs to the thread.
 */
#include "engine/platform/CurlTransport.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/platform/CurlTransfer.h"

namespace ember {
namespace {

/// Few enough for a small server, which gives each open connection a thread.
constexpr long MAX_CONNECTIONS_PER_HOST = 4;
constexpr int IDLE_WAIT_MILLISECONDS = 10'000;

struct Exchange {
    std::shared_ptr<CurlTransfer> transfer;
    CompletionSource<> ended;
    /// None for a stream, which the frames must not wait for.
    std::optional<OutsideWork> outside;
};

CURLM* NewMultiHandle() {
    // The static runs libcurl's global setup once, before the first multi handle is made.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
    return multi;
}

}  // namespace

class CurlTransport::Driver : public Object {
public:
    Task<HttpResponse> Send(HttpRequest request, CancellationToken token) {
        const auto transfer = std::make_shared<CurlTransfer>(std::move(request));
        const Task<> ended = Begin(transfer);
        // The weak pointer keeps the registration from holding the transfer alive; an abort that
        // comes too late finds nothing to do.
        const Subscription abort =
            token.Register(this, [this, weak = std::weak_ptr(transfer)] { Abort(weak); });

        co_await ended;
        token.Unregister(abort);
        // An aborted transfer was ended without Conclude and has no response to give, so
        // cancellation must throw before the response is taken.
        token.ThrowIfCancellationRequested();
        co_return transfer->TakeResponse();
    }

private:
    Task<> Begin(std::shared_ptr<CurlTransfer> transfer) {
        const std::lock_guard lock(mutex);
        const bool isStream = transfer->IsStream();
        arrivals.push_back({std::move(transfer)});
        if (!isStream) {
            arrivals.back().outside.emplace();
        }
        Wake();
        // The task is fetched while the lock is held: after that, the thread may empty the list
        // and back() would no longer be this exchange.
        return arrivals.back().ended.GetTask();
    }

    void Abort(const std::weak_ptr<CurlTransfer>& weak) {
        if (const auto transfer = weak.lock()) {
            transfer->Abort();
            Wake();
        }
    }

    // May be called from any thread. A wakeup sent while the thread is not polling makes its next
    // poll return at once, so none is lost.
    void Wake() { curl_multi_wakeup(multi.get()); }

    // Everything from here on runs on the transport's thread.

    void Drive(const std::stop_token& stop) {
        const std::stop_callback wakeToStop(stop, [this] { Wake(); });
        while (!stop.stop_requested()) {
            StartArrivals();
            EndWhere([](const CurlTransfer& transfer) { return transfer.IsAborted(); });

            int stillRunning = 0;
            curl_multi_perform(multi.get(), &stillRunning);
            EndCompleted();
            curl_multi_poll(multi.get(), nullptr, 0, IDLE_WAIT_MILLISECONDS, nullptr);
        }
        EndWhere([](const CurlTransfer&) { return true; });
    }

    void StartArrivals() {
        const std::lock_guard lock(mutex);
        for (Exchange& exchange : std::exchange(arrivals, {})) {
            void* handle = exchange.transfer->Handle();
            curl_multi_add_handle(multi.get(), handle);
            running.emplace(handle, std::move(exchange));
        }
    }

    void EndCompleted() {
        int unread = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &unread)) {
            // The result is read before End, because removing the handle from the multi handle
            // invalidates the message.
            running.at(message->easy_handle).transfer->Conclude(message->data.result);
            End(message->easy_handle);
        }
    }

    void EndWhere(bool (*condition)(const CurlTransfer&)) {
        for (auto next = running.begin(); next != running.end();) {
            // The iterator moves on first, since End takes the current entry out of the map.
            if (const auto& [handle, exchange] = *next++; condition(*exchange.transfer)) {
                End(handle);
            }
        }
    }

    /// The source goes back whole: only the main thread may end a task, or let go of it.
    void End(void* handle) {
        curl_multi_remove_handle(multi.get(), handle);
        const auto entry = running.extract(handle);
        // The rest of the exchange, its outside work included, is let go only when this function
        // returns, after the post.
        MainThread::Post([ended = std::move(entry.mapped().ended)] { ended.SetResult(); });
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{NewMultiHandle(), &curl_multi_cleanup};
    std::mutex mutex;
    std::vector<Exchange> arrivals;
    std::unordered_map<void*, Exchange> running;
    // Declared last, so the thread starts when the other members exist and is stopped and joined
    // before they are destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Drive(stop); }};
};

CurlTransport::CurlTransport() : driver(std::make_unique<Driver>()) {}

CurlTransport::~CurlTransport() = default;

Task<HttpResponse> CurlTransport::Send(HttpRequest request, CancellationToken token) {
    return driver->Send(std::move(request), std::move(token));
}

}  // namespace ember
