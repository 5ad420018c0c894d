#pragma once

#include <string>

#include "engine/core/Math.h"

// The borders of a nine-sliced sprite, in canvas units. They keep their size while the middle stretches.
struct Slices {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Slices&) const = default;
};

// One line of an atlas: where a picture lies on the baked pages.
struct AtlasEntry {
    std::string name;
    int page = 0;
    // In texels from the page's top left.
    int x = 0, y = 0, width = 0, height = 0;
    // Texels a canvas unit.
    float density = 1;
    Slices slices;
};

// A picture from an atlas, or none. It is as cheap as a pointer and stays valid for the whole run.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(const AtlasEntry& entry) : entry(&entry) {}

    explicit operator bool() const { return entry; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const { return entry ? std::string_view(entry->name) : std::string_view(); }
    // The size it was drawn for, in canvas units.
    Vec2 Size() const { return entry ? Vec2(entry->width, entry->height) / entry->density : Vec2{}; }
    Slices Borders() const { return entry ? entry->slices : Slices{}; }
    bool IsSliced() const { return Borders() != Slices{}; }
    const AtlasEntry* Entry() const { return entry; }

private:
    const AtlasEntry* entry = nullptr;
};
