#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "engine/scene/Component.h"
#include "player/rules/rankings/RankingData.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UICharacterIcon;
class UIItemSlot;

/// One place of a ranking's podium: avatar, rank, name and score, with an info button; or an empty place.
class UIRankingEventPhaseSlot : public Component {
public:
    /// Without data the texts are empty, no avatar shows and the info button does nothing.
    void SetUI(bool hasData, int appearanceType, int rank, const std::string& nickname,
               const std::string& scoreText, std::function<void()> onClickInfo);

    void Bind(Bindings& b) override;

private:
    Ref<UICharacterIcon> _characterIcon;
    Ref<Text> _textRank;
    Ref<Text> _textName;
    Ref<Text> _textScore;
    Ref<UIButton> _buttonInfo;
};

/// One row of a ranking list, or the player's own row, which may be empty.
class UIRankingEventRankingSlot : public Component {
public:
    virtual void SetUI(int rank, const UserRaidRankingData& data);
    /// Clears the row, and shows the text when its id is above 0.
    virtual void SetEmpty(TextId emptyText);
    /// Replaces the detail button's action; none hides the button.
    void OnClickDetail(std::function<void()> action);

    void Bind(Bindings& b) override;

private:
    Ref<Node> _rankObj;
    Ref<Node> _crownObj;
    Ref<Image> _gradeImage;
    Ref<Text> _textRank;
    Ref<Text> _textName;
    Ref<Text> _textValue;
    Ref<Text> _textEmpty;
    Ref<UIButton> _buttonDetail;
    int _rank = 0;
};

/// One row of a ranking's rewards: the places that it pays, with a badge for the first three, and its
/// rewards.
class UIRankingEventSeasonRewardSlot : public Component {
public:
    /// Places from 0; a `maxRank` of -1 pays every place from `minRank` down.
    void SetRankZeroBase(int minRank, int maxRank);
    void SetActive(bool active);
    const std::vector<Ref<UIItemSlot>>& ItemSlots() const { return _uiItemSlots; }

    void Bind(Bindings& b) override;

private:
    Ref<Node> _goTopBadge;
    Ref<Image> _imageTopBadge;
    Ref<Text> _textRank;
    std::vector<Ref<UIItemSlot>> _uiItemSlots;
};

}  // namespace ember
