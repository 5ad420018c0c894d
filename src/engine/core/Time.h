#pragma once

#include <chrono>
#include <cstdint>

// An instant in UTC. It is 64 bits wide and reaches back to year 1.
using WallTime = std::chrono::sys_time<std::chrono::microseconds>;

// Where the engine reads the time: the machine's clocks in a window, a virtual clock in a headless run.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since the clock was made. It never goes back.
    virtual double Elapsed() const = 0;
    virtual WallTime Wall() const = 0;
    // How far the player's time zone is ahead of UTC at that instant.
    virtual std::chrono::seconds UtcOffset(WallTime at) const = 0;
};

class SystemClock : public Clock {
public:
    double Elapsed() const override;
    WallTime Wall() const override;
    std::chrono::seconds UtcOffset(WallTime at) const override;

private:
    static double SecondsSinceBoot();

    double start = SecondsSinceBoot();
};

// A clock that moves only when it is told to.
class VirtualClock : public Clock {
public:
    // The date when no time has elapsed: a Wednesday noon, well away from the turn of a day or week.
    WallTime wallAtStart = std::chrono::sys_days(std::chrono::year(2027) / 1 / 6) + std::chrono::hours(12);
    std::chrono::seconds utcOffset{0};

    void Advance(double seconds) { elapsed += seconds; }

    double Elapsed() const override { return elapsed; }
    WallTime Wall() const override;
    std::chrono::seconds UtcOffset(WallTime) const override { return utcOffset; }

private:
    double elapsed = 0;
};

// The engine's clocks. The game's own pause flag stops none of them.
namespace Time {

inline constexpr double kFrameSeconds = 1.0 / 60;
inline constexpr float kFixedTickSeconds = 0.02f;
// A longer frame, such as the first after an absence, counts as this long in game time.
inline constexpr double kMaxFrameSeconds = 1.0 / 3;

// Game time: seconds since the start, scaled by the game speed, and constant within a frame.
double Now();
// The length of this frame in game time, and the same before scaling.
float Delta();
float UnscaledDelta();
int64_t FrameCount();

float Speed();
void SetSpeed(float speed);

// Real seconds since the start, absences included.
double Real();
WallTime Wall();
int64_t UnixSeconds();
std::chrono::seconds UtcOffset(WallTime at);

// For the frame loop. Without a clock of its own the engine reads the machine's.
void UseClock(const Clock* clock);
void BeginFrame();

}  // namespace Time
