#pragma once

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The demon deal, wing and ego share this form: a grade and a level, grown by spending a currency.
struct DemonGrowthDto {
    int grade = 0;
    int level = 0;
    int usedCurrencyAmount = 0;
    int totalCurrencyAmount = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
