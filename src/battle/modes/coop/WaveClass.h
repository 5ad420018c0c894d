#pragma once

// What a co-op wave brings: normal viruses; a tiny boss with normal and fast ones; one big boss; or two.
enum class WaveClass { Normal, Multi, Boss, DoubleBoss };

// From here on the classes take turns: two big bosses, then a tiny one.
inline constexpr int kFirstDoubleBossWave = 37;

WaveClass ClassOfWave(int wave);

inline bool IsBossWave(int wave) {
    return ClassOfWave(wave) >= WaveClass::Boss;
}
