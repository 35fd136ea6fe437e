#include "backend/framework/HeadGuard.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ember::backend {
namespace {

using HeadGuard::BODY_GRACE;
using HeadGuard::FIRST_BYTES_WAIT;
using HeadGuard::HEAD_DEADLINE;
using HeadGuard::LONG_ARRIVAL;
using HeadGuard::MAX_ARRIVING_CONNECTIONS;
using HeadGuard::MIN_BODY_BYTES_PER_SECOND;

using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr int NO_WAIT = 0;

int MillisecondsOf(time_t seconds, time_t microseconds) {
    return static_cast<int>(seconds * 1000 + microseconds / 1000);
}

/// Whether the socket becomes ready for the events within the time.
bool AwaitSocket(socket_t socket, short events, int milliseconds) {
    if (milliseconds <= NO_WAIT) {
        return false;
    }
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    int ready = 0;
    do {
        ready = poll(&watched, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

/// `getpeername` or `getsockname`.
using AddressGetter = int (*)(int, sockaddr*, socklen_t*);

void AddressOf(socket_t socket, AddressGetter get, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (get(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    const int found = getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host,
                                  service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV);
    if (found == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

/// The connections whose requests are still arriving, oldest first. When they are at the cap, a newcomer
/// shuts the oldest one's socket, which wakes its thread to end the connection, or is refused.
class Arrivals {
public:
    /// False when the newcomer is refused. `isSending` tells whether its bytes are coming.
    bool Enter(socket_t socket, const std::function<bool()>& isSending) {
        // The wait for a newcomer's bytes happens outside the lock, so that it stalls no other.
        const bool isFull = Count() >= MAX_ARRIVING_CONNECTIONS;
        const bool isNewcomerSending = isFull && isSending();

        const std::lock_guard lock(mutex);
        if (arriving.size() >= MAX_ARRIVING_CONNECTIONS) {
            const auto stalled = std::ranges::find_if(arriving, [](const Arrival& arrival) {
                return HasWaitedLong(arrival) ||
                       (IsPastFirstBytes(arrival) && !HasUnreadBytes(arrival.socket));
            });
            // Where every one's bytes wait only for its thread, each arrives in a moment.
            if (stalled != arriving.end()) {
                if (!HasWaitedLong(*stalled) && !isNewcomerSending) {
                    return false;
                }
                shutdown(stalled->socket, SHUT_RDWR);
                arriving.erase(stalled);
            }
        }
        arriving.push_back({.socket = socket, .since = SteadyClock::now()});
        return true;
    }

    /// Also when the connection was dropped already.
    void Leave(socket_t socket) {
        const std::lock_guard lock(mutex);
        std::erase_if(arriving, [socket](const Arrival& arrival) { return arrival.socket == socket; });
    }

private:
    struct Arrival {
        socket_t socket;
        SteadyClock::time_point since;
    };

    static bool HasWaitedLong(const Arrival& arrival) {
        return SteadyClock::now() - arrival.since >= LONG_ARRIVAL;
    }

    /// A connection younger than this may be between reading its head and seeing it whole.
    static bool IsPastFirstBytes(const Arrival& arrival) {
        return SteadyClock::now() - arrival.since >= FIRST_BYTES_WAIT;
    }

    /// Bytes that came and that the connection's thread has not read yet: a busy machine may keep the thread
    /// waiting, but the request is there, so the connection is no slow one to make way.
    static bool HasUnreadBytes(socket_t socket) {
        char byte = 0;
        return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    size_t Count() {
        const std::lock_guard lock(mutex);
        return arriving.size();
    }

    std::mutex mutex;
    std::deque<Arrival> arriving;
};

/// A connection's place among the arriving ones, given back at the latest when it goes. The socket stays
/// open for as long as the place is held, so a newcomer never shuts one that has been closed and reused.
class ArrivalPlace {
public:
    ArrivalPlace(Arrivals& arrivals, socket_t socket, const std::function<bool()>& isSending)
        : arrivals(arrivals), socket(socket), isHeld(arrivals.Enter(socket, isSending)) {}

    ~ArrivalPlace() { GiveBack(); }

    ArrivalPlace(const ArrivalPlace&) = delete;
    ArrivalPlace& operator=(const ArrivalPlace&) = delete;

    /// False when the connection was refused a place.
    bool IsHeld() const { return isHeld; }

    void GiveBack() {
        if (std::exchange(isHeld, false)) {
            arrivals.Leave(socket);
        }
    }

private:
    Arrivals& arrivals;
    socket_t socket;
    bool isHeld;
};

/// The socket as the library reads it, where every wait before the end of a head also ends at that head's
/// deadline, and every wait for the body at the time by which its pace owes the next byte. Once the request
/// is in, only the library's own time-outs apply, so a long stream may go on.
class HeadGuardedStream : public httplib::Stream {
public:
    struct Timeouts {
        int readMilliseconds;
        int writeMilliseconds;
    };

    HeadGuardedStream(socket_t socket, Timeouts timeouts, Arrivals& arrivals)
        : socketHandle(socket), timeouts(timeouts), arrivals(arrivals) {}

    /// The next bytes are a new request, which holds the place until it is in.
    void BeginRequest(ArrivalPlace& holder) {
        place = &holder;
        isHeadIn = false;
        isArrived = false;
        bodyBytes = 0;
        lastBytes.clear();
        deadline = SteadyClock::now() + HEAD_DEADLINE;
    }

    bool IsHeadIn() const { return isHeadIn; }

    /// The handler has the whole request, or has what it needs before it reads the body.
    void Arrive() {
        isArrived = true;
        if (place) {
            place->GiveBack();
        }
        bodyPlace.reset();
    }

    /// The handler reads the body from now on. Without a place its reads fail at once, and the answer still
    /// goes out.
    void BeginBody() {
        bodyPlace.emplace(arrivals, socketHandle, [this] { return IsSending(); });
        if (!bodyPlace->IsHeld()) {
            shutdown(socketHandle, SHUT_RD);
        }
        isArrived = false;
        headIn = SteadyClock::now();
        bodyBytes = 0;
    }

    /// Whether bytes have come or come within a moment.
    bool IsSending() const {
        return HasBuffered() || AwaitSocket(socketHandle, POLLIN, static_cast<int>(FIRST_BYTES_WAIT.count()));
    }

    /// Whether another request begins within the time.
    bool AwaitNext(int milliseconds) const {
        return HasBuffered() || AwaitSocket(socketHandle, POLLIN, milliseconds);
    }

    bool is_readable() const override {
        return HasBuffered() || AwaitSocket(socketHandle, POLLIN, ReadWait());
    }

    /// Not once the client has hung up, so that a stream that waits learns of it without writing.
    bool is_writable() const override {
        return AwaitSocket(socketHandle, POLLOUT, timeouts.writeMilliseconds) && !HasHungUp();
    }

    ssize_t read(char* data, size_t size) override {
        if (!HasBuffered() && !Fill()) {
            return -1;
        }
        const size_t count = std::min(size, buffered.size() - readOffset);
        const std::string_view taken(buffered.data() + readOffset, count);
        std::copy(taken.begin(), taken.end(), data);
        readOffset += count;
        if (!isHeadIn) {
            Watch(taken);
        } else {
            bodyBytes += count;
        }
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!is_writable()) {
            return -1;
        }
        ssize_t count = 0;
        do {
            count = send(socketHandle, data, size, MSG_NOSIGNAL);
        } while (count < 0 && errno == EINTR);
        return count;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(socketHandle, getpeername, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(socketHandle, getsockname, ip, port);
    }

    socket_t socket() const override { return socketHandle; }

private:
    bool HasHungUp() const {
        pollfd watched{.fd = socketHandle, .events = POLLRDHUP, .revents = 0};
        return poll(&watched, 1, NO_WAIT) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

    /// The library reads a head byte by byte, so the socket is read a buffer at a time.
    static constexpr size_t BUFFER_SIZE = 4096;

    bool HasBuffered() const { return readOffset < buffered.size(); }

    /// False when nothing came in time, or the client has gone.
    bool Fill() {
        if (!is_readable()) {
            return false;
        }
        buffered.resize(BUFFER_SIZE);
        readOffset = 0;
        ssize_t count = 0;
        do {
            count = recv(socketHandle, buffered.data(), buffered.size(), 0);
        } while (count < 0 && errno == EINTR);
        buffered.resize(count > 0 ? static_cast<size_t>(count) : 0);
        return count > 0;
    }

    int ReadWait() const {
        if (isArrived) {
            return timeouts.readMilliseconds;
        }
        const SteadyClock::time_point due = isHeadIn ? BodyDeadline() : deadline;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - SteadyClock::now());
        return std::min(timeouts.readMilliseconds, static_cast<int>(left.count()));
    }

    /// By when the body's next byte is owed: the grace, and the time that the minimum rate allows for what
    /// has come.
    SteadyClock::time_point BodyDeadline() const {
        const auto paced = std::chrono::microseconds(bodyBytes * 1'000'000 / MIN_BODY_BYTES_PER_SECOND);
        return headIn + BODY_GRACE + paced;
    }

    /// The end of the head may come split over two reads, so the last bytes of one are kept for the next.
    void Watch(std::string_view arrived) {
        std::string window = lastBytes;
        window.append(arrived);
        if (window.find(HEAD_END) != std::string::npos) {
            isHeadIn = true;
            headIn = SteadyClock::now();
            // The head is in, so the connection no longer waits for a slow client, whatever its thread does
            // next.
            if (place) {
                place->GiveBack();
            }
            return;
        }
        const size_t kept = std::min(window.size(), HEAD_END.size() - 1);
        lastBytes = window.substr(window.size() - kept);
    }

    socket_t socketHandle;
    Timeouts timeouts;
    Arrivals& arrivals;
    ArrivalPlace* place = nullptr;
    std::optional<ArrivalPlace> bodyPlace;
    SteadyClock::time_point deadline;
    SteadyClock::time_point headIn;
    size_t bodyBytes = 0;
    std::string lastBytes;
    bool isHeadIn = true;
    bool isArrived = true;
    std::string buffered;
    size_t readOffset = 0;
};

/// The stream of the request that this thread serves, for `NoteArrived`.
thread_local HeadGuardedStream* servedStream = nullptr;

class HeadGuardedServer : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override;

    /// Serves the connection's requests, as many as keep-alive allows.
    void Serve(socket_t socket);

    Arrivals arrivals;
};

/// What a client sent that nobody read, after its answer: closed with it unread, the socket would reset the
/// connection, and the client could lose the answer. A client still sending gets a moment, then the reset.
void DropUnread(socket_t socket) {
    constexpr auto LINGER = std::chrono::milliseconds(100);
    char buffer[4096];
    if (recv(socket, buffer, sizeof buffer, MSG_PEEK | MSG_DONTWAIT) <= 0) {
        return;
    }
    shutdown(socket, SHUT_WR);
    const SteadyClock::time_point end = SteadyClock::now() + LINGER;
    for (auto left = LINGER; left.count() > 0;
         left = std::chrono::ceil<std::chrono::milliseconds>(end - SteadyClock::now())) {
        if (!AwaitSocket(socket, POLLIN, static_cast<int>(left.count())) ||
            recv(socket, buffer, sizeof buffer, MSG_DONTWAIT) <= 0) {
            return;
        }
    }
}

bool HeadGuardedServer::process_and_close_socket(socket_t socket) {
    Serve(socket);
    DropUnread(socket);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return true;
}

void HeadGuardedServer::Serve(socket_t socket) {
    const HeadGuardedStream::Timeouts timeouts{
        .readMilliseconds = MillisecondsOf(read_timeout_sec_, read_timeout_usec_),
        .writeMilliseconds = MillisecondsOf(write_timeout_sec_, write_timeout_usec_),
    };
    const int keepAliveMilliseconds = MillisecondsOf(keep_alive_timeout_sec_, 0);

    HeadGuardedStream stream(socket, timeouts, arrivals);
    servedStream = &stream;
    for (size_t served = 0; served < keep_alive_max_count_; ++served) {
        const bool isFirst = served == 0;
        if (!isFirst && !stream.AwaitNext(keepAliveMilliseconds)) {
            break;
        }
        if (!is_running()) {
            break;
        }
        // A place among the connections whose request is arriving, given back once the handler has it.
        ArrivalPlace place(arrivals, socket, [&stream] { return stream.IsSending(); });
        if (!place.IsHeld()) {
            break;
        }
        stream.BeginRequest(place);
        const bool isLast = served + 1 == keep_alive_max_count_;
        bool isClosed = false;
        const bool isServed = process_request(stream, isLast, isClosed, nullptr);
        if (!isServed || isClosed || !stream.IsHeadIn()) {
            break;
        }
    }
    servedStream = nullptr;
}

}  // namespace

std::unique_ptr<httplib::Server> HeadGuard::MakeServer() {
    return std::make_unique<HeadGuardedServer>();
}

void HeadGuard::NoteArrived() {
    if (servedStream) {
        servedStream->Arrive();
    }
}

void HeadGuard::BeginBody() {
    if (servedStream) {
        servedStream->BeginBody();
    }
}

}  // namespace ember::backend
