#pragma once

// How far the fields that lie on the lane reach, in canvas units; their pictures are drawn to match. The two lanes of a
// PvP battle are 160 apart and a boss has a radius of 40, so no field may reach 120.
namespace FieldReach {

inline constexpr float kSwampRadius = 60;
inline constexpr float kInfectionRadius = 55;
inline constexpr float kThornRadius = 32;
inline constexpr float kShieldSide = 36;
inline constexpr float kLaserRadius = 20;
// With a boss's body this stays within the blast, so whoever sets a mine off is hurt by it.
inline constexpr float kMineDetectionRadius = 12;

}  // namespace FieldReach

// The thirteen field objects.
void RegisterFieldTemplates();
