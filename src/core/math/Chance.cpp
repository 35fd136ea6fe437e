#include "core/math/Chance.h"

#include "core/log/DebugWrapper.h"

namespace ember::Common {

int GetIndexOfChances(const std::vector<int>& chances) {
    if (chances.empty()) {
        return -1;
    }

    const int64_t sum = std::accumulate(chances.begin(), chances.end(), int64_t{0});
    int64_t roll = Random::Range(int64_t{0}, sum);
    for (int index = 0; index < std::ssize(chances); ++index) {
        if (roll < chances[index]) {
            return index;
        }
        roll -= chances[index];
    }

    DebugWrapper::LogErrorFormat("찬스 인덱스를 찾지 못했다는 것은 있을 수 없는 일입니다. {0} , {1}", sum,
                                 roll);
    return -1;
}

}  // namespace ember::Common
