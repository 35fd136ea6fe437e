#pragma once

#include <functional>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;
struct UserRankingData;

/// One row of a battle field ranking list that ends in a show-more row: either a ranked player with the
/// rank's badge, look, name and value, or the button that asks the list for more entries.
class UIBattleFieldRankingSlot : public Component {
public:
    /// A show-more click within this long of the last accepted one, on any row, is ignored.
    static constexpr float MORE_CLICK_SECONDS = 1;

    void SetUI(int rank, const UserRankingData& data);
    /// The show-more face; the row shows only when a show-more row is wanted.
    void SetUI(std::function<void()> action, bool needMoreButton);
    void SetActive(bool active);
    void OnClickShowMore();
    /// Flashes the highlight in the colour of the rank for a moment.
    void ShowFx();
    /// Replaces every earlier action of the profile button.
    void OnClickProfile(std::function<void()> action);

    int Ranking() const { return ranking; }
    Ref<Image> ImageProfile() const { return imageProfile; }

    /// Shared by every row, so that one click cannot run two lists' actions.
    static inline Resettable<std::optional<DateTime>> LastClickTime;

    void Bind(Bindings& b) override;

private:
    Ref<Image> imageProfile;
    Ref<Node> CrownObj;
    Ref<Image> GradeImage;
    Ref<Text> RankingtText;
    Ref<Text> NameText;
    Ref<Text> StageText;
    Ref<Node> rankObj;
    Ref<Node> moreObj;
    Ref<Button> _buttonProfile;
    Ref<Node> highlight;
    std::function<void()> moreCallback;
    int ranking = 0;
};

}  // namespace ember
