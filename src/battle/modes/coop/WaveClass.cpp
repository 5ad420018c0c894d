#include "battle/modes/coop/WaveClass.h"

#include "app/config/GameConfig.h"

WaveClass ClassOfWave(int wave) {
    // After the early waves every other one has a boss, and later two.
    constexpr int kLastEarlyWave = 25;
    constexpr int kEarlyBossInterval = 5;
    if (wave <= kLastEarlyWave) {
        if (wave % kEarlyBossInterval == 0) return WaveClass::Boss;
        return GameConfig::PVE_Special().Contains(wave) ? WaveClass::Multi : WaveClass::Normal;
    }
    if (wave % 2 == 0) return WaveClass::Multi;
    return wave < kFirstDoubleBossWave ? WaveClass::Boss : WaveClass::DoubleBoss;
}
