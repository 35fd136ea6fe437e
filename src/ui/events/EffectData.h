#pragma once

#include <cstdint>

namespace ember {

enum class EffectType;

/// One timed effect on a fighter. Times are in seconds.
struct EffectData {
    EffectData() = default;
    EffectData(ember::EffectType type, double effectValue, float remainTime, bool isEnemy, float coolTime)
        : EffectType(type),
          EffectValue(effectValue),
          RemainTime(remainTime),
          TotalTime(remainTime),
          IsEnemy(isEnemy),
          CoolTime(coolTime) {}

    int64_t EffectId() const { return static_cast<int64_t>(EffectType); }

    ember::EffectType EffectType{};
    double EffectValue = 0;
    float RemainTime = 0;
    float TotalTime = 0;
    /// It belongs to the opponent of a fight between players.
    bool IsEnemy = false;
    float CoolTime = 0;
};

}  // namespace ember
