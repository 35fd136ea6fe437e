#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsKinds.h"
#include "services/analytics/FirebaseLogger.h"

namespace ember {

/// One user property of the analytics: a comma-separated summary of a slice of the player's state. The
/// logger caches each value until the user state marks it stale.
class FirebaseUserProperty {
public:
    static constexpr const char* EmptyPropertyValue = FirebaseLogger::EmptyPropertyValue;

    virtual ~FirebaseUserProperty() = default;
    virtual FirebaseUserPropertyKey key() const = 0;
    /// The text computed now.
    virtual std::string value() const = 0;
};

#define EMBER_USER_PROPERTY(Name, Key)                 \
    class Name : public FirebaseUserProperty {         \
    public:                                            \
        FirebaseUserPropertyKey key() const override { \
            return FirebaseUserPropertyKey::Key;       \
        }                                              \
        std::string value() const override;            \
    };

EMBER_USER_PROPERTY(NoneUserProperty, none)
EMBER_USER_PROPERTY(UserInfo0, user_info_0)
EMBER_USER_PROPERTY(UserStatus0, user_status_0)
EMBER_USER_PROPERTY(UserStatus1, user_status_1)
EMBER_USER_PROPERTY(UserStatus2, user_status_2)
EMBER_USER_PROPERTY(UserStatus3, user_status_3)
EMBER_USER_PROPERTY(UserStatus4, user_status_4)
EMBER_USER_PROPERTY(Currency0, currency_0)
EMBER_USER_PROPERTY(Currency1, currency_1)
EMBER_USER_PROPERTY(Currency2, currency_2)
EMBER_USER_PROPERTY(UserStatus5, user_status_5)
EMBER_USER_PROPERTY(Currency3, currency_3)
EMBER_USER_PROPERTY(UserStatus6, user_status_6)
EMBER_USER_PROPERTY(UserStatus7, user_status_7)
EMBER_USER_PROPERTY(UserStatus8, user_status_8)
EMBER_USER_PROPERTY(UserStatus9, user_status_9)
EMBER_USER_PROPERTY(UserStatus10, user_status_10)
EMBER_USER_PROPERTY(UserStatus11, user_status_11)
EMBER_USER_PROPERTY(UserStatus12, user_status_12)
EMBER_USER_PROPERTY(UserStatus13, user_status_13)
EMBER_USER_PROPERTY(UserStatus14, user_status_14)

#undef EMBER_USER_PROPERTY

/// One provider of each key, in the order of the keys.
std::vector<std::unique_ptr<FirebaseUserProperty>> AllFirebaseUserProperties();

/// Gives the analytics logger every provider; a key that has one already keeps it.
void RegisterFirebaseUserProperties();

}  // namespace ember
