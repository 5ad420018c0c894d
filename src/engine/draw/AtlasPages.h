#pragma once

#include <future>
#include <map>

#include "engine/draw/Pixels.h"
#include "engine/draw/Sprite.h"

// The pixels of the baked atlas pages. They are decoded side by side in the background from the moment this is made,
// so that no screen waits for one later.
class AtlasPages {
public:
    AtlasPages();

    // With straight alpha. Throws std::runtime_error, naming the picture, when the entry's page has none.
    Pixels Cut(const AtlasEntry& entry) const;

private:
    // By page number. A page whose picture is missing is not here.
    std::map<int, std::shared_future<Pixels>> pages;
};
