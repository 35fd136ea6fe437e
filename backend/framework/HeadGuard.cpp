#include "backend/framework/HeadGuard.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace ember::backend {
namespace {

using HeadGuard::BODY_GRACE;
using HeadGuard::FIRST_BYTES_DEADLINE;
using HeadGuard::FIRST_BYTES_WAIT;
using HeadGuard::HEAD_DEADLINE;
using HeadGuard::LONG_ARRIVAL;
using HeadGuard::MAX_ARRIVING_CONNECTIONS;
using HeadGuard::MAX_WAITING_CONNECTIONS;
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

/// Bytes that came and that the connection's thread has not read yet: a busy machine may keep the thread
/// waiting, but the request is there, so the connection is no slow one to make way.
bool HasUnreadBytes(socket_t socket) {
    char byte = 0;
    return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

/// What wakes the waiting room's thread when a connection comes in, or the room stops.
int MakeWakeHandle() {
    const int handle = eventfd(0, EFD_CLOEXEC);
    if (handle < 0) {
        throw std::system_error(errno, std::generic_category(),
                                "The backend could not make its waiting room");
    }
    return handle;
}

void CloseSocket(socket_t socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// The connections that have sent nothing yet, each waiting for its first bytes on one thread of their own
/// rather than on a thread of the server's: a silent client holds only its socket, and a game whose request
/// comes some milliseconds after it connected is still served. A connection whose bytes come, or whose
/// client hangs up, goes on to be served; one that waits past the deadline, or is the oldest when a newcomer
/// finds the room full, is closed.
class WaitingRoom {
public:
    using Serve = std::function<void(socket_t)>;

    explicit WaitingRoom(Serve serve) : serve(std::move(serve)), thread([this] { Run(); }) {}

    ~WaitingRoom() {
        {
            const std::lock_guard lock(mutex);
            isStopping = true;
        }
        Wake();
        thread.join();
        close(wakeHandle);
    }

    WaitingRoom(const WaitingRoom&) = delete;
    WaitingRoom& operator=(const WaitingRoom&) = delete;

    void Admit(socket_t socket) {
        {
            const std::lock_guard lock(mutex);
            waiting.push_back({.socket = socket, .since = SteadyClock::now()});
        }
        Wake();
    }

private:
    struct Waiting {
        socket_t socket;
        SteadyClock::time_point since;
    };

    /// What one look at the room found.
    struct Found {
        std::vector<socket_t> arrived;
        std::vector<socket_t> closed;
    };

    void Wake() const {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wakeHandle, &one, sizeof one);
    }

    void Run() {
        while (true) {
            std::vector<pollfd> watched{{.fd = wakeHandle, .events = POLLIN, .revents = 0}};
            int timeout = -1;
            {
                const std::lock_guard lock(mutex);
                if (isStopping) {
                    break;
                }
                for (const Waiting& entry : waiting) {
                    watched.push_back({.fd = entry.socket, .events = POLLIN | POLLRDHUP, .revents = 0});
                }
                if (!waiting.empty()) {
                    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                        waiting.front().since + FIRST_BYTES_DEADLINE - SteadyClock::now());
                    timeout = std::max(NO_WAIT, static_cast<int>(left.count()));
                }
            }
            if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) {
                break;
            }
            if (watched.front().revents != 0) {
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t taken = read(wakeHandle, &count, sizeof count);
            }
            const Found found = Look(watched);
            for (const socket_t socket : found.closed) {
                CloseSocket(socket);
            }
            for (const socket_t socket : found.arrived) {
                serve(socket);
            }
        }
        const std::lock_guard lock(mutex);
        for (const Waiting& entry : waiting) {
            CloseSocket(entry.socket);
        }
        waiting.clear();
    }

    /// Takes out of the room what has arrived, what has waited too long and, beyond the room's size, the
    /// oldest. Only this thread closes a waiting socket, so none that it watches is closed and reused under
    /// it.
    Found Look(const std::vector<pollfd>& watched) {
        Found found;
        const std::lock_guard lock(mutex);
        for (const pollfd& entry : watched) {
            if (entry.fd == wakeHandle || entry.revents == 0) {
                continue;
            }
            const auto arrived = std::ranges::find(waiting, entry.fd, &Waiting::socket);
            if (arrived != waiting.end()) {
                found.arrived.push_back(arrived->socket);
                waiting.erase(arrived);
            }
        }
        const SteadyClock::time_point now = SteadyClock::now();
        while (!waiting.empty() && (waiting.size() > MAX_WAITING_CONNECTIONS ||
                                    waiting.front().since + FIRST_BYTES_DEADLINE <= now)) {
            found.closed.push_back(waiting.front().socket);
            waiting.pop_front();
        }
        return found;
    }

    Serve serve;
    const int wakeHandle = MakeWakeHandle();
    std::mutex mutex;
    std::deque<Waiting> waiting;
    bool isStopping = false;
    std::thread thread;
};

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

/// The server's threads, with the room where silent connections wait for their first bytes beside them. The
/// room stops before the threads do, so that it hands them no connection once they are gone.
class GuardedPool : public httplib::TaskQueue {
public:
    GuardedPool(size_t threadCount, const std::function<void(socket_t)>& serveAndClose)
        : threads(threadCount), room(std::make_unique<WaitingRoom>([this, serveAndClose](socket_t socket) {
              threads.enqueue([serveAndClose, socket] { serveAndClose(socket); });
          })) {}

    void enqueue(std::function<void()> fn) override { threads.enqueue(std::move(fn)); }

    void shutdown() override {
        std::unique_ptr<WaitingRoom> stopping;
        {
            const std::lock_guard lock(roomMutex);
            stopping = std::move(room);
        }
        stopping.reset();
        threads.shutdown();
    }

    /// Lets a connection that has sent nothing wait in the room; false once the pool is shutting down.
    bool Admit(socket_t socket) {
        const std::lock_guard lock(roomMutex);
        if (!room) {
            return false;
        }
        room->Admit(socket);
        return true;
    }

private:
    httplib::ThreadPool threads;
    std::mutex roomMutex;
    std::unique_ptr<WaitingRoom> room;
};

class HeadGuardedServer : public httplib::Server {
public:
    explicit HeadGuardedServer(size_t threadCount) {
        new_task_queue = [this, threadCount] {
            auto* made = new GuardedPool(threadCount, [this](socket_t socket) { ServeAndClose(socket); });
            pool = made;
            return made;
        };
    }

private:
    bool process_and_close_socket(socket_t socket) override;

    void ServeAndClose(socket_t socket);

    /// Serves the connection's requests, as many as keep-alive allows.
    void Serve(socket_t socket);

    Arrivals arrivals;
    /// The pool of the server's listening, which makes and ends it.
    std::atomic<GuardedPool*> pool = nullptr;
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
    GuardedPool* const current = pool;
    if (!HasUnreadBytes(socket) && current && current->Admit(socket)) {
        return true;
    }
    ServeAndClose(socket);
    return true;
}

void HeadGuardedServer::ServeAndClose(socket_t socket) {
    Serve(socket);
    DropUnread(socket);
    CloseSocket(socket);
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

std::unique_ptr<httplib::Server> HeadGuard::MakeServer(size_t threadCount) {
    return std::make_unique<HeadGuardedServer>(threadCount);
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
