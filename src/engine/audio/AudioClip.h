#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// A baked sound or piece of music. It knows its length from the file's framing alone; decoding is the audio device's
// business, so a silent run decodes nothing.
class AudioClip {
public:
    // By resource path without the extension, such as "Audio/BGM/bgm_1". A missing clip is a fault and gives null.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static bool Exists(std::string_view path);

    AudioClip(std::string path, float length) : path(std::move(path)), length(length) {}

    const std::string& Path() const { return path; }
    std::filesystem::path File() const;
    // In seconds.
    float Length() const { return length; }

private:
    std::string path;
    float length;
};
