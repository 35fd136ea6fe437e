#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ember {

/// Stands at the transport between the game and its backend and, while it holds, keeps each request there
/// before it leaves: a held request is answered only when it is let go, late, after the backend has carried
/// it out, or refused, without the backend ever hearing of it. So a script can answer a request after its
/// screen was left, or refuse it, with nothing in the game told of it.
class AnswerGate {
public:
    AnswerGate();
    ~AnswerGate();
    AnswerGate(const AnswerGate&) = delete;
    AnswerGate& operator=(const AnswerGate&) = delete;

    /// Puts the gate in the game's way; again after every start, which gives the game a transport afresh.
    /// Requests held by the game before are forgotten with it, and the gate lets every request through.
    void Install();

    void SetHolding(bool hold);
    bool IsHolding() const;

    /// The paths of the requests that wait, oldest first.
    std::vector<std::string> Held() const;
    /// How many requests the game has sent through the gate since it was installed, held or not.
    int SentCount() const;

    /// The requests that wait go on to the backend, and their answers come as they are given.
    void AnswerLate();
    /// The requests that wait are refused as a backend that cannot serve them refuses, never reaching it.
    void AnswerRefused();

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace ember
