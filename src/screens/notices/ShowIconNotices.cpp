/*
 * Opens the picture toasts for callers that know only the IconNotices port, not the toast classes.
 * Each function names a toast class and its notice type and passes its own arguments on to the
 * notice manager. The type must be the one that the class gives its base in its constructor, and
 * the arguments must fit one of the class's SetUI methods.
 */
#include "screens/notices/IconNotice.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {

void IconNotices::ShowItemNotice(int64_t itemId, Decimal itemCount, std::string_view message) {
    UINoticeManager::Show<UINoticeItem>(NoticeType::ITEM, itemId, itemCount, message);
}

void IconNotices::ShowSkillNotice(int64_t skillId, std::string_view message) {
    UINoticeManager::Show<UINoticeSkill>(NoticeType::SKILL, skillId, message);
}

void IconNotices::ShowDollNotice(int64_t dollId, std::string_view message) {
    UINoticeManager::Show<UINoticeDoll>(NoticeType::DOLL, dollId, message);
}

void IconNotices::ShowBossDollNotice(int64_t bossDollId, std::string_view message) {
    UINoticeManager::Show<UINoticeBossDoll>(NoticeType::BOSS_DOLL, bossDollId, message);
}

void IconNotices::ShowUserPassiveNotice(UserPassiveType type, std::string_view message) {
    UINoticeManager::Show<UINoticeUserPassive>(NoticeType::USER_PASSIVE, type, message);
}

void IconNotices::ShowRuneNotice(int64_t runeId, std::string_view message) {
    UINoticeManager::Show<UINoticeRune>(NoticeType::RUNE, runeId, message);
}

// This and the next overload share one toast class and one notice type. The enum's type alone
// decides which SetUI fits: an upgrade type is looked up in a table, a stat type goes to the icon
// helper.
void IconNotices::ShowStatUpgradeNotice(StatUpgradeType type, std::string_view message) {
    UINoticeManager::Show<UINoticeStatUpgrade>(NoticeType::STAT_UPGRADE, type, message);
}

void IconNotices::ShowStatUpgradeNotice(StatType type, std::string_view message) {
    UINoticeManager::Show<UINoticeStatUpgrade>(NoticeType::STAT_UPGRADE, type, message);
}

void IconNotices::ShowLevelUpNotice(std::string_view message) {
    UINoticeManager::Show<UINoticeLevel>(NoticeType::LEVEL_UP, message);
}

void IconNotices::ShowImageNotice(ResourceType atlasName, std::string_view resName,
                                  std::string_view message) {
    UINoticeManager::Show<UINoticeImage>(NoticeType::IMAGE, atlasName, resName, message);
}

// For a caller that already holds the sprite, so no atlas or name is needed.
void IconNotices::ShowImageNotice(const Sprite& sprite, std::string_view message) {
    UINoticeManager::Show<UINoticeImage>(NoticeType::IMAGE, sprite, message);
}

}  // namespace ember
