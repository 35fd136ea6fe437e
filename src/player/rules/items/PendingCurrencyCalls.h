#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/currency/CurrencyRecords.h"

// The spends and grants of the currencies that the server counts, kept in the preferences from before they
// are sent until their answers are read, so that an answer lost on the way neither costs nor gains twice.
namespace ember::PendingCurrencyCalls {

/// A call of a kept spend or grant that is on the wire: settling leaves it to its sender. One that ends
/// without its answer waits until the server answers another call, which shows that the connection is back.
class Sending {
public:
    explicit Sending(std::string callId);
    Sending(const Sending&) = delete;
    Sending& operator=(const Sending&) = delete;
    ~Sending();

    void Answered() { isAnswered = true; }

private:
    std::string callId;
    bool isAnswered = false;
};

void Keep(const vantel::PendingSpend& spend);
void Keep(const vantel::PendingGrant& grant);
void ForgetSpend(const std::string& spendId);
void ForgetGrant(const std::string& grantId);

/// The server answered, with a success or a refusal: a call that it refused was not carried out.
bool IsAnswered(const vantel::ResponseBase& answer);

std::vector<vantel::PendingSpend> Spends();
std::vector<vantel::PendingGrant> Grants();

/// At the start, once the balances are loaded, and again when the server answers after an answer was lost:
/// gives back this character's spends whose answers were lost, whose goods the game never granted, and sends
/// its lost grants again. A call still on the wire is left to its sender. While one settling runs, another
/// joins it. What fails waits for the next answer or the next start.
Task<> Settle();

}  // namespace ember::PendingCurrencyCalls
