#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/framework/Messages.h"

namespace ember::backend {

/// The ways in which a test can make the backend fail. Each order spoils one answer: that of the next
/// request whose path contains the text. Any thread may give them.
class Faults {
public:
    /// The call is carried out and answered as usual: it lets a call through, so that the orders given after
    /// it spoil a later call of the same path, whatever moment the test gives them at.
    void Pass(std::string pathPart);

    /// The call is carried out, but its answer is lost.
    void Drop(std::string pathPart);

    /// The call is carried out, but its answer waits for `Clear`.
    void Delay(std::string pathPart);

    /// The call is not carried out.
    void Refuse(std::string pathPart, Status status = Status::Unavailable);

    /// The call is carried out, and answered with half of its body.
    void Garble(std::string pathPart);

    /// Sends the delayed answers, and forgets the orders that are left.
    void Clear();

    Response Apply(const Request& request, const std::function<Response()>& serve);

    /// The path of every request so far, in the order they came, so that a test can spoil each in turn.
    std::vector<std::string> SeenPaths();

private:
    enum class Kind {
        Pass,
        Drop,
        Delay,
        Refuse,
        Garble,
    };

    struct Order {
        Kind kind;
        std::string pathPart;
        Status status = Status::Ok;
        /// The `clearCount` when it was given.
        int round = 0;
    };

    void Add(Order order);
    std::optional<Order> Take(const std::string& path);
    void WaitForClear(const Order& order);

    std::mutex mutex;
    std::condition_variable cleared;
    std::vector<Order> orders;
    std::vector<std::string> seenPaths;
    int clearCount = 0;
};

}  // namespace ember::backend
