#include "backend/framework/HeadGuard.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>

namespace ember::backend {
namespace {

using HeadGuard::HEAD_DEADLINE;
using HeadGuard::MAX_OPEN_STREAMS;
using HeadGuard::MAX_OPENING_CONNECTIONS;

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

/// One of a capped number of places, given back at the latest when it goes.
class CountedPlace {
public:
    CountedPlace(std::atomic<size_t>& count, size_t cap) : count(count) {
        isHeld = count.fetch_add(1) < cap;
        if (!isHeld) {
            count.fetch_sub(1);
        }
    }

    ~CountedPlace() { GiveBack(); }

    CountedPlace(const CountedPlace&) = delete;
    CountedPlace& operator=(const CountedPlace&) = delete;

    bool IsHeld() const { return isHeld; }

    void GiveBack() {
        if (isHeld) {
            count.fetch_sub(1);
            isHeld = false;
        }
    }

private:
    std::atomic<size_t>& count;
    bool isHeld = false;
};

/// The socket as the library reads it, where every wait before the end of a head also ends at that head's
/// deadline. Once the head is in, only the library's own time-outs apply, so a long stream may go on.
class HeadGuardedStream : public httplib::Stream {
public:
    struct Timeouts {
        int readMilliseconds;
        int writeMilliseconds;
    };

    HeadGuardedStream(socket_t socket, Timeouts timeouts) : socketHandle(socket), timeouts(timeouts) {}

    /// The next bytes are a new request's head, which holds the place until it is in.
    void BeginHead(CountedPlace& holder) {
        place = &holder;
        isHeadIn = false;
        lastBytes.clear();
        deadline = SteadyClock::now() + HEAD_DEADLINE;
    }

    bool IsHeadIn() const { return isHeadIn; }

    /// Whether another request begins within the time.
    bool AwaitNext(int milliseconds) const {
        return HasBuffered() || AwaitSocket(socketHandle, POLLIN, milliseconds);
    }

    bool is_readable() const override {
        return HasBuffered() || AwaitSocket(socketHandle, POLLIN, ReadWait());
    }

    bool is_writable() const override {
        return AwaitSocket(socketHandle, POLLOUT, timeouts.writeMilliseconds);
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
        if (isHeadIn) {
            return timeouts.readMilliseconds;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
        return std::min(timeouts.readMilliseconds, static_cast<int>(left.count()));
    }

    /// The end of the head may come split over two reads, so the last bytes of one are kept for the next.
    void Watch(std::string_view arrived) {
        std::string window = lastBytes;
        window.append(arrived);
        if (window.find(HEAD_END) != std::string::npos) {
            isHeadIn = true;
            place->GiveBack();
            return;
        }
        const size_t kept = std::min(window.size(), HEAD_END.size() - 1);
        lastBytes = window.substr(window.size() - kept);
    }

    socket_t socketHandle;
    Timeouts timeouts;
    CountedPlace* place = nullptr;
    SteadyClock::time_point deadline;
    std::string lastBytes;
    bool isHeadIn = true;
    std::string buffered;
    size_t readOffset = 0;
};

class HeadGuardedServer : public httplib::Server {
public:
    std::shared_ptr<const void> TakeStreamPlace();

private:
    bool process_and_close_socket(socket_t socket) override;

    /// Serves the connection's requests, as many as keep-alive allows.
    void Serve(socket_t socket);

    std::atomic<size_t> openingCount{0};
    std::atomic<size_t> streamCount{0};
};

std::shared_ptr<const void> HeadGuardedServer::TakeStreamPlace() {
    auto place = std::make_shared<CountedPlace>(streamCount, MAX_OPEN_STREAMS);
    return place->IsHeld() ? place : nullptr;
}

bool HeadGuardedServer::process_and_close_socket(socket_t socket) {
    Serve(socket);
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

    HeadGuardedStream stream(socket, timeouts);
    for (size_t served = 0; served < keep_alive_max_count_; ++served) {
        const bool isFirst = served == 0;
        if (!isFirst && !stream.AwaitNext(keepAliveMilliseconds)) {
            return;
        }
        // A place among the connections that are sending their head, given back once the head is in.
        CountedPlace place(openingCount, MAX_OPENING_CONNECTIONS);
        if (!place.IsHeld() || !is_running()) {
            return;
        }
        stream.BeginHead(place);
        const bool isLast = served + 1 == keep_alive_max_count_;
        bool isClosed = false;
        const bool isServed = process_request(stream, isLast, isClosed, nullptr);
        if (!isServed || isClosed || !stream.IsHeadIn()) {
            return;
        }
    }
}

}  // namespace

std::unique_ptr<httplib::Server> HeadGuard::MakeServer() {
    return std::make_unique<HeadGuardedServer>();
}

std::shared_ptr<const void> HeadGuard::TakeStreamPlace(httplib::Server& server) {
    return static_cast<HeadGuardedServer&>(server).TakeStreamPlace();
}

}  // namespace ember::backend
