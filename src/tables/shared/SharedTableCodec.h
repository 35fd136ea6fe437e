#pragma once

#include <functional>
#include <vector>

#include "tables/shared/SharedTable.h"

// Only the file that constructs the tables includes this.
namespace ember::vantel {

template <class Content>
constexpr bool IS_ROW_LIST = false;

template <class Row>
constexpr bool IS_ROW_LIST<std::vector<Row>> = true;

/// Rows have no hash of their own, so each counts by its address.
template <class Content>
int IdentityHash(const Content& content) {
    if constexpr (IS_ROW_LIST<Content>) {
        int hash = 0;
        for (size_t i = 0; i < content.size(); ++i) {
            hash ^= IdentityHash(content[i]);
        }
        return hash;
    } else {
        return static_cast<int>(std::hash<const void*>()(&content));
    }
}

template <class Content>
const SharedTable::Codec& SharedTable::CodecOf() {
    static const Content EMPTY{};
    static const Codec CODEC{
        .isArray = IS_ROW_LIST<Content>,
        .empty = &EMPTY,
        .create = []() -> void* { return new Content(); },
        .destroy = [](void* content) { delete static_cast<Content*>(content); },
        .refer = [](void* content) { return ValueRef(*static_cast<Content*>(content)); },
        .hash = [](const void* content) { return IdentityHash(*static_cast<const Content*>(content)); },
    };
    return CODEC;
}

}  // namespace ember::vantel
