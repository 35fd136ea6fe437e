#pragma once

#include "core/resources/ResourceType.h"
#include "engine/base/Decimal.h"
#include "ui/notices/NoticeBase.h"

namespace ember {

class Image;
class Sprite;
class Text;
enum class StatType;
enum class StatUpgradeType;
enum class UserPassiveType;

/// The base of the toasts that show a picture beside their message. An id that its table lacks gives the
/// message without a picture.
class IconNotice : public NoticeBase {
public:
    void Bind(Bindings& b) override;

protected:
    explicit IconNotice(NoticeType type);

    void Fill(const Sprite& sprite, std::string_view message);

    Ref<Image> IconImage;

private:
    Ref<Text> NoticeText;
};

class UINoticeItem : public IconNotice {
public:
    UINoticeItem() : IconNotice(NoticeType::ITEM) {}

    /// The count shows under the picture when it is more than one.
    void SetUI(int64_t itemId, Decimal itemCount, std::string_view message);

    void Bind(Bindings& b) override;

private:
    Ref<Text> CountText;
};

class UINoticeSkill : public IconNotice {
public:
    UINoticeSkill() : IconNotice(NoticeType::SKILL) {}

    void SetUI(int64_t skillId, std::string_view message);
};

class UINoticeDoll : public IconNotice {
public:
    UINoticeDoll() : IconNotice(NoticeType::DOLL) {}

    void SetUI(int64_t dollId, std::string_view message);
};

class UINoticeBossDoll : public IconNotice {
public:
    UINoticeBossDoll() : IconNotice(NoticeType::BOSS_DOLL) {}

    void SetUI(int64_t bossDollId, std::string_view message);
};

class UINoticeUserPassive : public IconNotice {
public:
    UINoticeUserPassive() : IconNotice(NoticeType::USER_PASSIVE) {}

    void SetUI(UserPassiveType passiveType, std::string_view message);
};

class UINoticeRune : public IconNotice {
public:
    UINoticeRune() : IconNotice(NoticeType::RUNE) {}

    void SetUI(int64_t runeId, std::string_view message);
};

class UINoticeStatUpgrade : public IconNotice {
public:
    UINoticeStatUpgrade() : IconNotice(NoticeType::STAT_UPGRADE) {}

    void SetUI(StatUpgradeType upgradeType, std::string_view message);
    void SetUI(StatType statType, std::string_view message);
};

/// Shows the player's own portrait, with a sound of its own.
class UINoticeLevel : public IconNotice {
public:
    UINoticeLevel() : IconNotice(NoticeType::LEVEL_UP) {}

    void SetUI(std::string_view message);
};

class UINoticeImage : public IconNotice {
public:
    UINoticeImage() : IconNotice(NoticeType::IMAGE) {}

    void SetUI(ResourceType atlasName, std::string_view resName, std::string_view message);
    void SetUI(const Sprite& sprite, std::string_view message);
};

}  // namespace ember
