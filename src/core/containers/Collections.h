#pragma once

namespace ember::Common {

/// Adds to the sum under the key, which starts at 0.
template <class Map, class Key>
void AddToDictionary(Map& dictionary, const Key& key, double value) {
    dictionary[key] += value;
}

/// The value under the key in a map of `std::any`, or the zero of `T` when there is none. A value of
/// another type throws `std::bad_any_cast`.
template <class T, class Map>
T GetDataFromDatabase(const Map& dataMap, const std::string& key) {
    const auto found = dataMap.find(key);
    return found == dataMap.end() ? T{} : std::any_cast<T>(found->second);
}

}  // namespace ember::Common

namespace ember::GameExtensions {

/// The first element that fits, or null.
template <class List, class Predicate>
auto* Find(List& array, Predicate predicate) {
    const auto found = std::ranges::find_if(array, predicate);
    return found == std::ranges::end(array) ? nullptr : &*found;
}

/// Calls `callback(element, index)` for every element in order.
template <class List, class Function>
void For(List&& list, Function callback) {
    for (int index = 0; index < std::ssize(list); ++index) {
        callback(list[index], index);
    }
}

}  // namespace ember::GameExtensions
