#pragma once

#include <functional>
#include <optional>

#include "engine/base/DateTime.h"
#include "sdk/cloud/arena/ArenaRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;
class UICharacterIcon;

/// One row of the world arena's group ranking, or the player's own row below it: rank, server, name, best
/// stage, points and the last season's move, with a challenge button for every other player.
class UIArenaRankingSlot : public Component {
public:
    /// A second accepted click of a more button waits this long, across all rows.
    static constexpr double MORE_CLICK_SECONDS = 1;

    void SetUI(const vantel::ArenaRankingData& data);
    /// The own row before the ranking arrives, from the player's own state.
    void SetDefaultUI();
    void SetUI(std::function<void()> action, bool needMoreButton);
    void SetActive(bool isActive);
    void OnClickTry(std::function<void()> action);
    void OnClickProfile(std::function<void()> action);
    void ShowFx();
    void OnClickShowMore();

    int Ranking() const { return _ranking; }
    Ref<UIButton> ChallengeButton() const { return _uiButtonChallenge; }

    static inline std::optional<DateTime> LastClickTime;

    void Bind(Bindings& b) override;

private:
    void ShowRankPart();
    void SetRankingText();

    Ref<Image> GradeImage;
    Ref<Text> RankingtText;
    Ref<Text> ServerText;
    Ref<Text> NameText;
    Ref<Text> StageText;
    Ref<Node> rankObj;
    Ref<Node> moreObj;
    Ref<Button> _buttonChallenge;
    Ref<UIButton> _uiButtonChallenge;
    Ref<Text> _textScore;
    Ref<Node> _goChangeTier;
    Ref<Text> _textChangeTier;
    Ref<Node> _goUpImage;
    Ref<Node> _goDownImage;
    Ref<UICharacterIcon> _profileIcon;
    Ref<Node> _goCrown;

    int _ranking = -1;
    std::function<void()> moreCallback;
    std::function<void()> profileCallback;
};

}  // namespace ember
