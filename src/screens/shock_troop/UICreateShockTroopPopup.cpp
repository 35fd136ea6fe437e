/*
 * Founds a troop or renames the player's own, depending on the type the popup was opened with. A
 * confirm checks and filters the typed name, then starts one of two calls. The callback from
 * ReloadOnceTaken takes care of the troop panel, while the code after the await takes care of the
 * popup: it stays open on a refusal and closes otherwise.
 */
#include "screens/shock_troop/UICreateShockTroopPopup.h"

#include "core/names/TextFilter.h"
#include "core/texts/Localization.h"
#include "engine/base/Random.h"
#include "engine/widgets/Button.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/wording/LackOfResource.h"
#include "ui/panels/AnswerBeyondTheOpening.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId CREATE_TITLE_TEXT{13312};
constexpr TextId RENAME_TITLE_TEXT{11988};
constexpr TextId ALREADY_IN_A_TROOP_TEXT{13332};

constexpr int LAYER_COUNT = 3;

/// A random place in one layer's list of the panel's mark table.
int RandomIndexOf(vantel::GuildMarkType type) {
    // The panel's table is used when there is a panel; otherwise one is built for this draw.
    const Ref<UIShockTroopPanel> panel = UIManagedPanel::Get<UIShockTroopPanel>();
    const Player::ShockTroop::MarkMap map = panel ? panel->Marks() : Player::ShockTroop::BuildMarkMap();
    const auto parts = map.find(type);
    // A type missing from the table counts as an empty list, so the range asked for is then 0 to
    // 0.
    return Random::Range(0, parts == map.end() ? 0 : static_cast<int>(parts->second.size()));
}

}  // namespace

REGISTER_COMPONENT(UICreateShockTroopPopup);

TextId UICreateShockTroopPopup::TitleOf(int type) const {
    return type == CREATE ? CREATE_TITLE_TEXT : RENAME_TITLE_TEXT;
}

void UICreateShockTroopPopup::InitButtons() {
    // Looked up once here and kept for the reload after an answer. It may be null, which
    // ReloadOnceTaken checks.
    _uIShockTroopPanel = UIManagedPanel::Get<UIShockTroopPanel>();
    _closeButton->SetOnClick(this, &UICreateShockTroopPopup::OnClickClose);
    _createButton->SetOnClick(this, &UICreateShockTroopPopup::OnClickCreate);
}

void UICreateShockTroopPopup::OnClickClose() {
    PopPanel();
}

void UICreateShockTroopPopup::OnClickCreate() {
    const std::optional<std::string> name =
        TypedName([](std::string_view typed) { return GameExtensions::ToFilteredString(typed); });
    // No name means the typed text was turned down, so nothing is sent and the popup stays as it
    // is.
    if (!name) {
        return;
    }
    if (_type == RENAME) {
        (void)AsyncChangeShockTroopName(*name);
    } else {
        (void)AsyncCreateShockTroop(*name);
    }
}

std::vector<int> UICreateShockTroopPopup::RandomGuildMark() {
    // The order is background, deco, mark, the same as the layers in the mark editor's preview.
    return {RandomIndexOf(vantel::GuildMarkType::Background), RandomIndexOf(vantel::GuildMarkType::Deco),
            RandomIndexOf(vantel::GuildMarkType::Mark)};
}

std::vector<int> UICreateShockTroopPopup::RandomGuildMarkColor() {
    std::vector<int> colors;
    // Each layer draws its colour on its own, so two layers may get the same one.
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        colors.push_back(RandomIndexOf(vantel::GuildMarkType::Color));
    }
    return colors;
}

Task<> UICreateShockTroopPopup::AsyncCreateShockTroop(std::string shockTroopName) {
    const vantel::ResponseBase answer = co_await AnswerBeyondTheOpening<vantel::ResponseBase>(
        QXVantelManager::Instance().Of<ShockTroopCalls>().AsyncCreateShockTroop(
            shockTroopName, RandomGuildMark(), RandomGuildMarkColor()),
        ReloadOnceTaken(ALREADY_IN_A_TROOP_TEXT));
    // The server charges the founding: too little of its price leaves the name typed for another try.
    if (answer.customErrorCode == vantel::ResponseBase::LACK_OF_CURRENCY) {
        CommonUI::ShowLackOfResourceNotice(answer.currencyKey);
        co_return;
    }
    // A refusal shown here keeps the popup open for another name. Without one the popup closes.
    if (!ShowRefusal(answer.successCode, ALREADY_IN_A_TROOP_TEXT)) {
        CloseWithAbove();
    }
}

Task<> UICreateShockTroopPopup::AsyncChangeShockTroopName(std::string shockTroopName) {
    ShockTroopCalls& troops = QXVantelManager::Instance().Of<ShockTroopCalls>();
    // The id comes from the stored troop record, or from the session's separate troop id while no
    // record is held.
    const int shockTroopId = troops.MyShockTroopDto() ? troops.MyShockTroopDto()->id : troops.ShockTroopId();
    const vantel::ResponseBase answer = co_await AnswerBeyondTheOpening<vantel::ResponseBase>(
        troops.AsyncChangeShockTroopName(shockTroopId, shockTroopName), ReloadOnceTaken(std::nullopt));
    if (!ShowRefusal(answer.successCode, std::nullopt)) {
        CloseWithAbove();
    }
}

// Any answer but a refusal that keeps the popup open reloads the panel, which then shows what the server
// holds: also when the player left the popup before the answer.
std::function<void(const vantel::ResponseBase&)> UICreateShockTroopPopup::ReloadOnceTaken(
    std::optional<TextId> alreadyInGroup) const {
    // Captures the panel and the text by value and not the popup, because the answer may come
    // after the popup was left.
    return [panel = _uIShockTroopPanel, alreadyInGroup](const vantel::ResponseBase& answer) {
        // These conditions mirror the ones AsyncCreateShockTroop tests after its await. If they
        // drift apart, the panel could reload under a popup that stays open, or keep old data
        // after one that closed.
        const bool keepsThePopup = answer.customErrorCode == vantel::ResponseBase::LACK_OF_CURRENCY ||
                                   RefusalOf(answer.successCode, alreadyInGroup).has_value();
        if (!keepsThePopup && panel) {
            panel->ReloadIfOpen(static_cast<int>(ShockTroopTabType::INFO));
        }
    };
}

}  // namespace ember
