#pragma once

#include <future>
#include <vector>

#include "engine/draw/Pixels.h"
#include "engine/draw/Sprite.h"

// The pixels of the baked atlas pages. They are decoded side by side in the background from the moment this is made,
// so that no screen waits for one later.
class AtlasPages {
public:
    AtlasPages();

    // With straight alpha.
    Pixels Cut(const AtlasEntry& entry) const;

private:
    std::vector<std::shared_future<Pixels>> pages;
};
