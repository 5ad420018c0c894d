/*
 * Turns a clock's readings into per-frame game time. UseClock picks the clock and sets the mark
 * from which the next frame is measured; each BeginFrame then takes one reading and updates the
 * shared frame times that Now, Delta and FrameCount give back. Real and Wall bypass the frame and
 * ask the clock at the moment of the call.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Lasting.h"

// Unlike the steady clock this one counts on while a laptop sleeps, or a game left open overnight would turn its day
// late.
double SystemClock::SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::duration<double>(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec))
        .count();
}

double SystemClock::Elapsed() const {
    return SecondsSinceBoot() - start;
}

WallTime SystemClock::Wall() const {
    return std::chrono::floor<WallTime::duration>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset(WallTime at) const {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm local{};
    // localtime_r gives null for an instant it cannot represent, and the offset then counts as
    // zero.
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

WallTime VirtualClock::Wall() const {
    return wallAtStart + std::chrono::round<WallTime::duration>(std::chrono::duration<double>(elapsed));
}

namespace {

struct FrameTimes {
    const Clock* clock = nullptr;
    double frameStart = 0;
    double now = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float speed = 1;
    int64_t frameCount = 0;
};

constinit FrameTimes times;

const Clock& CurrentClock() {
    return times.clock ? *times.clock : Lasting<SystemClock>();
}

}  // namespace

double Time::Now() {
    return times.now;
}

float Time::Delta() {
    return times.delta;
}

float Time::UnscaledDelta() {
    return times.unscaledDelta;
}

int64_t Time::FrameCount() {
    return times.frameCount;
}

float Time::Speed() {
    return times.speed;
}

void Time::SetSpeed(float speed) {
    times.speed = std::max(speed, 0.0f);
}

double Time::Real() {
    return CurrentClock().Elapsed();
}

WallTime Time::Wall() {
    return CurrentClock().Wall();
}

int64_t Time::UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(Wall()).time_since_epoch().count();
}

std::chrono::seconds Time::UtcOffset(WallTime at) {
    return CurrentClock().UtcOffset(at);
}

void Time::UseClock(const Clock* clock) {
    times.clock = clock;
    // The mark must come from the new clock, or the next frame would measure the gap between two
    // clocks with different starts.
    times.frameStart = Real();
}

void Time::BeginFrame() {
    const double start = Real();
    // A stall of 2 seconds counts as 1/3 of a second here, and at speed 2 the scaled delta is then
    // 2/3.
    times.unscaledDelta = static_cast<float>(std::min(start - times.frameStart, kMaxFrameSeconds));
    times.delta = times.unscaledDelta * times.speed;
    times.now += times.delta;
    // The mark takes the uncapped reading, so time cut off by the cap is dropped and not carried
    // into the next frame.
    times.frameStart = start;
    ++times.frameCount;
}
