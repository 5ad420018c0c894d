#pragma once

#include <cstdint>

// The A/B tests that are running.
enum class ABTestType { AB_GuidePlan = 3 };

// The group that a player is in; Random while none is chosen.
enum class ABTestState : uint8_t { Random, A, B, C, D, E, F, G, H, I, J };
