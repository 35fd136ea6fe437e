/*
 * Shows the outcome of an orb upgrade in one of three forms: a success, a failure or a recovery of
 * tries. Each public method picks the label, numbers, colours, texts and sound, and Show does the
 * drawing for all of them. They read the orb as it is now and work out the old number from it, so
 * they must be called after the result has been applied to the orb.
 */
#include "screens/orbs/UIBulkOrbUpgradeResultPopup.h"

#include "core/sound/SoundNames.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "tables/GameVariables.h"
#include "tables/types/MailType.h"

namespace ember {

namespace {

constexpr TextId ENCHANT_LEVEL_TEXT{15351};
constexpr TextId ENCHANTABLE_COUNT_TEXT{15350};
constexpr TextId RECOVERED_COUNT_TEXT{21510};
constexpr TextId SUCCESS_TITLE_TEXT{10586};
constexpr TextId SUCCESS_TEXT{15010};
constexpr TextId FAIL_TITLE_TEXT{9593};
constexpr TextId FAIL_TEXT{15009};
constexpr TextId RECOVERY_TITLE_TEXT{21537};
constexpr TextId RECOVERY_TEXT{21536};
constexpr const char* ARROW = "▶";
constexpr int ONE_SLOT = 1;

}  // namespace

REGISTER_COMPONENT(UIBulkOrbUpgradeResultPopup);

// The base class binds its own parts first; the line with the numbers is the one this popup adds.
void UIBulkOrbUpgradeResultPopup::Bind(Bindings& b) {
    UIBulkUpgradeResultPopup::Bind(b);
    b("ChangeCountText", ChangeCountText);
}

void UIBulkOrbUpgradeResultPopup::UpgradeOrbSuccessUI(const Player::OrbCache& orb) {
    // The old level is one below the present one: an orb now at 5 shows 4 and then 5.
    Show(orb, {ENCHANT_LEVEL_TEXT, orb.EnchantLevel() - 1, orb.EnchantLevel()}, CustomColorType::GOLDEN,
         Localization::Dev(SUCCESS_TITLE_TEXT, orb.Name()),
         Localization::Dev(SUCCESS_TEXT, orb.Name(), orb.EnchantLevel()), SoundNames::SoundName_UIOpen);
}

void UIBulkOrbUpgradeResultPopup::UpgrdaeOrbFailUI(const Player::OrbCache& orb) {
    // A failure costs one try, so the old count is one higher: with 3 left the line goes from 4 to
    // 3. The false marks a loss and turns the arrow and new number red.
    Show(orb, {ENCHANTABLE_COUNT_TEXT, orb.EnchantableCount() + 1, orb.EnchantableCount(), false},
         CustomColorType::RED, Localization::Dev(FAIL_TITLE_TEXT), Localization::Dev(FAIL_TEXT, orb.Name()),
         SoundNames::SoundName_EquipmentUpgradeFail);
}

void UIBulkOrbUpgradeResultPopup::UpgradeOrbEnchantableCountRecovery(const Player::OrbCache& orb) {
    // One try came back, so an orb that now has 3 goes from 2 to 3.
    Show(orb, {RECOVERED_COUNT_TEXT, orb.EnchantableCount() - 1, orb.EnchantableCount()},
         CustomColorType::GOLDEN, Localization::Dev(RECOVERY_TITLE_TEXT), Localization::Dev(RECOVERY_TEXT),
         SoundNames::SoundName_UIOpen);
}

void UIBulkOrbUpgradeResultPopup::Show(const Player::OrbCache& orb, Change change, CustomColorType titleColor,
                                       const std::string& title, const std::string& desc,
                                       std::string_view sound) {
    // The slot and the text are filled between Prepare and Finish, and Finish takes the node of
    // the filled slot.
    Prepare();
    UIItemSlot& slot = GetAvailableItemSlot(GetRootItemSlot(ONE_SLOT), 0);
    // The slot is told that this is an orb, since the id alone does not say what kind of item it
    // belongs to.
    slot.SetUI(orb.Id(), 0, orb.EnchantLevel(), nullptr, MailType::Orb);
    const char* color =
        change.isGain ? GameVariables::HexColorString_BrightGreen : GameVariables::HexColorString_BrightRed;
    // Only the arrow and the new number take the colour; the label and the old number keep that of
    // the text.
    ChangeCountText->SetText(Format("{0} : {1} {2} {3}", Localization::Dev(change.label), change.before,
                                    CommonUI::AddColorToString(color, ARROW),
                                    CommonUI::AddColorToString(color, std::to_string(change.after))));
    Finish({&slot.GetNode()}, titleColor, title, desc, true, sound);
}

}  // namespace ember
