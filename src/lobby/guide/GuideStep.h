#pragma once

// The values of CounterInfo::GuideStepID that the lobby's screens wait for.
namespace GuideStep {

inline constexpr int kOpenChest = 32;
inline constexpr int kTapNewDie = 34;
inline constexpr int kTapUse = 35;
inline constexpr int kPlaceInDeck = 36;
inline constexpr int kDeckChanged = 37;

}  // namespace GuideStep
