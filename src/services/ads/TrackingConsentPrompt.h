#pragma once

#include <functional>

/// The device's prompt that asks, once for the installation, whether the game may track the player across
/// other companies' apps, and the answer that the device keeps. The ads service reports it as its consent.
namespace ember::TrackingConsentPrompt {

constexpr int NOT_ASKED = 0;
constexpr int DENIED = 2;
constexpr int AUTHORIZED = 3;

/// A device without the prompt never asks, which reads as a consent given.
int State();

/// Asks unless the player has answered already, keeps the answer, then calls.
void Request(std::function<void()> then);

}  // namespace ember::TrackingConsentPrompt
