/*
 * Orders wait in one list, and each request takes out the oldest whose text its path contains, so
 * an order is used once. The mutex guards the list, the seen paths and the count of clears, but is
 * free while a call is served or its answer waits. A delayed answer goes out once that count
 * differs from the one stamped on its order.
 */
#include "backend/framework/Faults.h"

#include "engine/base/Strings.h"

namespace ember::backend {

void Faults::Pass(std::string pathPart) {
    Add({Kind::Pass, std::move(pathPart)});
}

void Faults::Drop(std::string pathPart) {
    Add({Kind::Drop, std::move(pathPart)});
}

void Faults::Delay(std::string pathPart) {
    Add({Kind::Delay, std::move(pathPart)});
}

void Faults::Refuse(std::string pathPart, Status status) {
    Add({Kind::Refuse, std::move(pathPart), status});
}

void Faults::Garble(std::string pathPart) {
    Add({Kind::Garble, std::move(pathPart)});
}

void Faults::Clear() {
    const std::lock_guard lock(mutex);
    orders.clear();
    ++clearCount;
    cleared.notify_all();
}

std::vector<std::string> Faults::SeenPaths() {
    const std::lock_guard lock(mutex);
    return seenPaths;
}

Response Faults::Apply(const Request& request, const std::function<Response()>& serve) {
    const std::optional<Order> order = Take(request.path);
    if (!order || order->kind == Kind::Pass) {
        return serve();
    }
    if (order->kind == Kind::Refuse) {
        return Response::Refused(order->status, "The backend was told to refuse this call");
    }

    Response response = serve();
    if (order->kind == Kind::Drop) {
        response.isDropped = true;
    } else if (order->kind == Kind::Garble) {
        // Half rounds down: a body of 5 bytes keeps 2.
        response.body.resize(response.body.size() / 2);
    } else {
        WaitForClear(*order);
    }
    return response;
}

void Faults::Add(Order order) {
    const std::lock_guard lock(mutex);
    order.round = clearCount;
    orders.push_back(std::move(order));
}

std::optional<Faults::Order> Faults::Take(const std::string& path) {
    const std::lock_guard lock(mutex);
    seenPaths.push_back(path);
    const auto found =
        std::ranges::find_if(orders, [&](const Order& order) { return Contains(path, order.pathPart); });
    if (found == orders.end()) {
        return std::nullopt;
    }

    Order order = std::move(*found);
    orders.erase(found);
    return order;
}

void Faults::WaitForClear(const Order& order) {
    std::unique_lock lock(mutex);
    // A `Clear` that came while the call was still being served counts too: an order stamped 2
    // finds the count at 3 and does not wait.
    cleared.wait(lock, [&] { return clearCount != order.round; });
}

}  // namespace ember::backend
