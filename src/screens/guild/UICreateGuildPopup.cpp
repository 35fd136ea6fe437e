/*
 * Founds a guild or renames the player's own, for the same price in both cases. A tap on the
 * button filters the name, checks that the price can be paid and asks for consent before anything
 * is sent. The server's answer is then used twice: a callback that does not depend on the popup
 * takes the price and reloads the panel, and the popup itself shows a refusal or closes. Founding
 * also sends a random mark, so a new guild starts with one.
 */
#include "screens/guild/UICreateGuildPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/guild/GuildMarkPicture.h"
#include "screens/guild/UIGuildPanel.h"
#include "sdk/cloud/guild/GuildRecords.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/AnswerBeyondTheOpening.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId CREATE_TITLE_TEXT{11974};
constexpr TextId RENAME_TITLE_TEXT{11988};
constexpr TextId ALREADY_IN_A_GUILD_TEXT{12069};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId CONFIRM_CREATE_TEXT{991039};
constexpr TextId CONFIRM_RENAME_TEXT{991040};

// Held as whole code points, so that a sign outside ASCII, such as the middle dot, is compared as
// one character and not byte by byte.
constexpr std::u32string_view ALLOWED_SIGNS = U"?!^~+:.·";

const vantel::GuildConstData& Constants() {
    return *SharedData().guildConstData;
}

/// A random place in one layer's list of parts.
int RandomIndexOf(const GuildMarkMap& map, vantel::GuildMarkType type) {
    const auto parts = map.find(type);
    // A type missing from the map counts as having no parts.
    const int count = parts == map.end() ? 0 : static_cast<int>(parts->second.size());
    return Random::Range(0, count);
}

// Combining marks are kept along with letters, since some scripts write vowels and accents as
// separate code points and names would lose them.
bool IsKeptInName(char32_t codePoint) {
    return IsLetter(codePoint) || IsMark(codePoint) || IsDigit(codePoint) || IsWhiteSpace(codePoint) ||
           ALLOWED_SIGNS.find(codePoint) != std::u32string_view::npos;
}

/// "300 Red Gems": what founding or renaming costs.
std::string CostWords() {
    const vantel::GuildConstData& constants = Constants();
    return Localization::Counted(constants.guildMakeCostValue, Format("{0:N0}", constants.guildMakeCostValue),
                                 CommonUI::GetItemName(constants.guildMakeCostId));
}

// Takes the same item and amount that the button showed and the tap checked, as all three read
// them from the guild constants.
void SpendCost(LogSourceType source) {
    const vantel::GuildConstData& constants = Constants();
    UserInfoManager::Instance().Items().UseItem(constants.guildMakeCostId, constants.guildMakeCostValue,
                                                source);
}

}  // namespace

REGISTER_COMPONENT(UICreateGuildPopup);

void UICreateGuildPopup::Bind(Bindings& b) {
    GroupNamePopup::Bind(b);
    b("_imageCost", _imageCost);
    b("_textCost", _textCost);
}

TextId UICreateGuildPopup::TitleOf(int type) const {
    return type == CREATE ? CREATE_TITLE_TEXT : RENAME_TITLE_TEXT;
}

// Shows the price from the constants; it is the same for founding and renaming, so the type plays
// no part here.
void UICreateGuildPopup::InitButtons() {
    const vantel::GuildConstData& constants = Constants();
    CommonUI::SetCostImage(_imageCost, constants.guildMakeCostId);
    CommonUI::SetCostText(_textCost, constants.guildMakeCostValue);
    _closeButton->SetOnClick(this, [] { PopPanel(); });
    _createButton->SetOnClick(this, &UICreateGuildPopup::OnClickCreate);
}

void UICreateGuildPopup::OnClickCreate() {
    const std::optional<std::string> name = TypedName(&UICreateGuildPopup::FilterName);
    if (!name) {
        return;
    }
    const vantel::GuildConstData& constants = Constants();
    // Checked before the question, so the player is not asked to agree to a price they cannot pay.
    if (!UserInfoManager::Instance().Items().CheckItemEnough(constants.guildMakeCostId,
                                                             constants.guildMakeCostValue)) {
        CommonUI::ShowLackOfResourceNotice(constants.guildMakeCostId);
        return;
    }
    // The price is high and not given back, so the player agrees to it first.
    const TextId question = _type == CREATE ? CONFIRM_CREATE_TEXT : CONFIRM_RENAME_TEXT;
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(question, *name, CostWords()), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, chosen = *name] { Send(chosen); })});
}

void UICreateGuildPopup::Send(const std::string& name) {
    if (_type == CREATE) {
        (void)AsyncCreateGuild(name);
    } else {
        (void)AsyncChangeGuildName(name);
    }
}

// Drops the characters a name may not hold and keeps the rest in order: "Ab_1!" becomes "Ab1!", as
// the underscore is neither a letter, mark, digit or space nor an allowed sign. It works on code
// points, so a character of several bytes is kept or dropped whole.
std::string UICreateGuildPopup::FilterName(std::string_view text) {
    std::u32string kept;
    for (const char32_t codePoint : ToCodePoints(text)) {
        if (IsKeptInName(codePoint)) {
            kept.push_back(codePoint);
        }
    }
    return FromCodePoints(kept);
}

// One part a layer, in the order background, deco, mark.
std::vector<int> UICreateGuildPopup::RandomGuildMark() {
    const GuildMarkMap map = GuildMarkPicture::BuildMarkMap();
    return {RandomIndexOf(map, vantel::GuildMarkType::Background),
            RandomIndexOf(map, vantel::GuildMarkType::Deco), RandomIndexOf(map, vantel::GuildMarkType::Mark)};
}

// Each layer draws its own colour from the one shared list, so two layers may get the same colour.
// The list has as many entries as the mark has layers.
std::vector<int> UICreateGuildPopup::RandomGuildMarkColor() {
    const GuildMarkMap map = GuildMarkPicture::BuildMarkMap();
    std::vector<int> colors;
    for (int layer = 0; layer < GuildMarkPicture::LAYER_COUNT; ++layer) {
        colors.push_back(RandomIndexOf(map, vantel::GuildMarkType::Color));
    }
    return colors;
}

// The name is taken by value, so the coroutine owns it while it waits and does not depend on the
// caller's string.
Task<> UICreateGuildPopup::AsyncCreateGuild(std::string guildName) {
    // Held until the answer, so that a second tap cannot found or pay twice.
    const InputLock lock(true);
    GuildCalls& guild = QXVantelManager::Instance().Of<GuildCalls>();
    const vantel::ResponseBase answer = co_await AnswerBeyondTheOpening<vantel::ResponseBase>(
        guild.AsyncCreateGuild(guildName, RandomGuildMark(), RandomGuildMarkColor()),
        PayOnceTaken(LogSourceType::create_guild));
    Answered(answer, ALREADY_IN_A_GUILD_TEXT);
}

Task<> UICreateGuildPopup::AsyncChangeGuildName(std::string guildName) {
    // Held until the coroutine ends, so a second tap cannot send and pay for another rename during
    // the wait.
    const InputLock lock(true);
    GuildCalls& guild = QXVantelManager::Instance().Of<GuildCalls>();
    const vantel::ResponseBase answer = co_await AnswerBeyondTheOpening<vantel::ResponseBase>(
        guild.AsyncChangeGuildName(guild.GuildId(), guildName),
        PayOnceTaken(LogSourceType::change_guild_name));
    // The call is made for the player's own guild, so there is no text for already being in one.
    Answered(answer, std::nullopt);
}

// Only an accepted change is paid for. The price and the panel's reload follow the answer whatever became of
// the popup meanwhile.
std::function<void(const vantel::ResponseBase&)> UICreateGuildPopup::PayOnceTaken(LogSourceType source) {
    // Captures the log source and not the popup, so it can run after the popup has closed. The
    // panel is looked up when the answer comes, and without one the price is still taken.
    return [source](const vantel::ResponseBase& answer) {
        if (!answer.IsSuccess()) {
            return;
        }
        SpendCost(source);
        if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
            panel->ReloadIfOpen(GuildTabType::INFO);
        }
    };
}

// Decides what the popup does with the answer; the price is not its concern. Refusals that the
// base popup can explain come first, then the general notice for any other failure, and only a
// success closes the popup. After a refusal the player can change the name and try again.
void UICreateGuildPopup::Answered(const vantel::ResponseBase& answer, std::optional<TextId> alreadyInGroup) {
    if (ShowRefusal(answer.successCode, alreadyInGroup)) {
        return;
    }
    // Another refusal leaves the popup open as it stands, and says so.
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        return;
    }
    CloseWithAbove();
}

}  // namespace ember
