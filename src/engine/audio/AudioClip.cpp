/*
 * Finds sounds by resource path and works out their length from two numbers in the Ogg Vorbis
 * framing. Load reads the file's bytes but decodes no audio.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <optional>

#include <fmt/core.h>

#include "engine/core/Faults.h"
#include "engine/core/Resources.h"

namespace {

constexpr std::string_view kClipExtension = ".ogg";

template <class Number>
Number NumberAt(std::string_view bytes, size_t offset) {
    Number number = 0;
    // A number that would run past the end stays 0, which the caller rejects. Copying is needed
    // because the offset may be unaligned.
    if (offset + sizeof number <= bytes.size()) std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

// The first packet names the sample rate, and the last page counts the samples up to its end.
std::optional<float> OggSeconds(std::string_view bytes) {
    // Past the 7-byte marker, a 4-byte version and a 1-byte channel count.
    constexpr size_t kRateOffset = 12;
    constexpr size_t kSampleCountOffset = 6;
    const size_t identification = bytes.find("\1vorbis");
    // The explicit length keeps the zero version byte in the search; a plain literal would end
    // before it.
    const size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
    if (identification == bytes.npos || lastPage == bytes.npos) return std::nullopt;
    const auto rate = NumberAt<uint32_t>(bytes, identification + kRateOffset);
    const auto samples = NumberAt<int64_t>(bytes, lastPage + kSampleCountOffset);
    if (rate == 0 || samples <= 0) return std::nullopt;
    // 441000 samples at 44100 a second give 10 seconds.
    return static_cast<float>(static_cast<double>(samples) / rate);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    const auto bytes = Resources::Read(fmt::format("{}{}", path, kClipExtension));
    const auto seconds = bytes ? OggSeconds(*bytes) : std::nullopt;
    if (seconds) return std::make_shared<AudioClip>(std::string(path), *seconds);
    Faults::Report(fmt::format("{} sound {}", bytes ? "damaged" : "missing", path));
    return nullptr;
}

bool AudioClip::Exists(std::string_view path) {
    // The length of 0 is a placeholder, as only the path matters here.
    return std::filesystem::is_regular_file(AudioClip(std::string(path), 0).File());
}

std::filesystem::path AudioClip::File() const {
    return Resources::Root() / fmt::format("{}{}", path, kClipExtension);
}
