/*
 * Keeps a pointer to the device in use without owning it, with a lasting silent device as
 * fallback.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Lasting.h"

namespace {

constinit AudioDevice* deviceInUse = nullptr;

}  // namespace

AudioDevice& AudioDevice::Current() {
    return deviceInUse ? *deviceInUse : Lasting<AudioDevice>();
}

void AudioDevice::Use(AudioDevice* device) {
    deviceInUse = device;
}
