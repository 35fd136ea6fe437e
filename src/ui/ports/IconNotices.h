#pragma once

#include <cstdint>
#include <string_view>

#include "core/resources/ResourceType.h"
#include "engine/base/Decimal.h"

namespace ember {

class Sprite;
enum class StatType;
enum class StatUpgradeType;
enum class UserPassiveType;

/// The notices with a picture, which the screens define because most of them look it up in a table.
/// Call them through `UINoticeManager`.
class IconNotices {
public:
    static void ShowItemNotice(int64_t itemId, Decimal itemCount, std::string_view message);
    static void ShowSkillNotice(int64_t skillId, std::string_view message);
    static void ShowDollNotice(int64_t dollId, std::string_view message);
    static void ShowBossDollNotice(int64_t bossDollId, std::string_view message);
    static void ShowUserPassiveNotice(UserPassiveType type, std::string_view message);
    static void ShowRuneNotice(int64_t runeId, std::string_view message);
    static void ShowStatUpgradeNotice(StatUpgradeType type, std::string_view message);
    static void ShowStatUpgradeNotice(StatType type, std::string_view message);
    static void ShowLevelUpNotice(std::string_view message);
    static void ShowImageNotice(ResourceType atlasName, std::string_view resName, std::string_view message);
    static void ShowImageNotice(const Sprite& sprite, std::string_view message);
};

}  // namespace ember
