#pragma once

#include <string>
#include <vector>

#include "core/texts/LocalizationLanguage.h"
#include "engine/scene/Component.h"

namespace ember {

/// The words for one language.
struct LocalizeLocalDto {
    LocalizationLanguage language{};
    std::string msg;

    void Bind(Bindings& b);
};

/// Gives the text on its node the words that its template lists for the run's language, if there are any.
/// It is for what must be readable without the sheet.
class LocalizationLocal : public Component {
public:
    void Bind(Bindings& b) override;

protected:
    void OnStart() override;

private:
    std::vector<LocalizeLocalDto> localDtos;
};

}  // namespace ember
