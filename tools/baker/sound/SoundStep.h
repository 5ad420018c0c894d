#pragma once

#include "baker/core/Bakery.h"

// Renders each score (.abc) and recipe (.sfx) of audio/ to a levelled Audio/<path>.ogg.
std::vector<BakeJob> SoundJobs(const std::filesystem::path& sources);
