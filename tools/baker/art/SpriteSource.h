#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One sprite as a complete SVG document, with its family's row and its fragments filled in.
struct SpriteSource {
    std::string atlas;
    std::string name;
    std::filesystem::path file;
    // Its lines are those of `file`, so that a parser's complaint points at the right place.
    std::string svg;

    // An attribute of the root element; empty when it has none.
    std::string Attribute(std::string_view attribute) const;
};

// Every sprite below the art folder, sorted by atlas and name.
std::vector<SpriteSource> ReadSprites(const std::filesystem::path& artFolder);
