/*
 * Talks to the server over a bare blocking socket, so that a test can send odd or slow bytes and
 * see when the connection ends. The time-outs set at construction bound the plain reads and
 * writes, while the check for a hang-up waits by its own, shorter measure.
 */
#include "tests/support/RawClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "backend/framework/HttpServer.h"

namespace ember::backend {
namespace {

/// Far past the head's deadline, so a trickler that is never cut fails rather than hangs.
constexpr int MAX_TRICKLES = 100;

}  // namespace

RawClient::RawClient(int port, int patienceSeconds) : socketHandle(socket(AF_INET, SOCK_STREAM, 0)) {
    const timeval patience{.tv_sec = patienceSeconds, .tv_usec = 0};
    // On Linux the time-out for sending bounds `connect` as well, so it is set before connecting.
    setsockopt(socketHandle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socketHandle, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, HttpServer::HOST, &address.sin_addr);
    EXPECT_EQ(connect(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

RawClient::~RawClient() {
    close(socketHandle);
}

bool RawClient::Write(std::string_view bytes) {
    // Without `MSG_NOSIGNAL`, writing to a closed connection would raise SIGPIPE and end the whole
    // test program. A partial send counts as a failure.
    return send(socketHandle, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawClient::ReadAll() {
    std::string arrived;
    char buffer[1024];
    ssize_t count = 0;
    while ((count = recv(socketHandle, buffer, sizeof buffer, 0)) > 0) {
        arrived.append(buffer, static_cast<size_t>(count));
    }
    return arrived;
}

std::string RawClient::ReadUntil(std::string_view text) {
    std::string arrived;
    char byte = 0;
    // Reading single bytes leaves whatever follows the text in the socket for the next read.
    while (!arrived.ends_with(text) && recv(socketHandle, &byte, 1, 0) > 0) {
        arrived.push_back(byte);
    }
    return arrived;
}

bool RawClient::IsCutWhileTrickling() {
    for (int trickle = 0; trickle < MAX_TRICKLES; ++trickle) {
        // `HasClosed` is also the pause between bytes: 100 tries of up to 100 milliseconds make
        // about 10 seconds at most.
        if (!Write("X") || HasClosed()) {
            return true;
        }
    }
    return false;
}

bool RawClient::HasClosed(int milliseconds) {
    pollfd watched{.fd = socketHandle, .events = POLLIN, .revents = 0};
    if (poll(&watched, 1, milliseconds) <= 0) {
        return false;
    }
    // An answer may come before the end, and is passed over.
    char buffer[1024];
    ssize_t count = 0;
    // `MSG_DONTWAIT` keeps this loop from blocking for the whole patience once the waiting bytes
    // are used up.
    while ((count = recv(socketHandle, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
    }
    // Zero is an orderly close. EAGAIN means that the connection is open with nothing more to
    // read, and other errors, such as a reset, count as closed.
    return count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
}

int PortOf(std::string_view baseUrl) {
    // Takes the last colon, since the first one follows the scheme.
    return std::stoi(std::string(baseUrl.substr(baseUrl.rfind(':') + 1)));
}

}  // namespace ember::backend
