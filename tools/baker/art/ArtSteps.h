#pragma once

#include "baker/core/Bakery.h"

// Packs the sprites of art/ onto shared pages, SpriteAtlas/page<N>.png, and lists each atlas in SpriteAtlas/<Atlas>.
std::vector<BakeJob> AtlasJobs(const std::filesystem::path& sources);

// Copies the game's typeface to Font/Main.otf.
std::vector<BakeJob> FontJobs(const std::filesystem::path& sources);
