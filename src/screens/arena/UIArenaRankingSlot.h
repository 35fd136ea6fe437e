#pragma once

#include <functional>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "screens/arena/UIArenaPlaceSlot.h"
#include "sdk/cloud/arena/ArenaRecords.h"

namespace ember {

class Button;
class Node;
class Text;
class UIButton;
class UICharacterIcon;

/// One row of the world arena's group ranking, or the player's own row below it: rank, server, name, best
/// stage, points and the last season's move, with a challenge button for every other player.
class UIArenaRankingSlot : public UIArenaPlaceSlot {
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
    void OnClickShowMore();

    Ref<UIButton> ChallengeButton() const { return _uiButtonChallenge; }

    static inline Resettable<std::optional<DateTime>> LastClickTime;

    void Bind(Bindings& b) override;

protected:
    void DrawOwnPicture() override;

private:
    void ShowRankPart();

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

    std::function<void()> moreCallback;
    std::function<void()> profileCallback;
};

}  // namespace ember
