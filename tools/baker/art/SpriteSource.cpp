/*
 * Finds the drawings below the art folder and turns each into one or more complete SVG documents.
 * ReadFamily supplies a set of cells per sprite, MakeSprite has Expand fill in columns and
 * fragments, and ReadSprites sorts the results and refuses duplicates. Columns are filled before
 * fragments are pasted, at every level, so a fragment can use the columns of the drawing that
 * includes it.
 */
#include "baker/art/SpriteSource.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

#include <fmt/core.h>

#include "baker/core/Source.h"
#include "baker/core/SourceTable.h"
#include "engine/core/Files.h"

namespace {

constexpr std::string_view kIncludeMark = "{{include ";
constexpr int kDeepestInclude = 16;

// One row of a family's table, by column.
using Cells = std::map<std::string, std::string, std::less<>>;

std::string RootAttribute(std::string_view svg, std::string_view attribute) {
    // Without an <svg tag nothing is left to search, and the result is empty.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view tag = svg.substr(0, svg.find('>'));
    const std::string opening = fmt::format("{}=", attribute);
    for (size_t at = tag.find(opening); at != tag.npos; at = tag.find(opening, at + 1)) {
        const std::string_view quoted = tag.substr(at + opening.size());
        // The space before the name rules out longer names that end the same way: width= must not
        // match inside stroke-width=. The tag starts with <svg, so there is a character before any
        // match.
        if (quoted.empty() || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        // Takes everything up to the next quote of the same kind, single or double.
        return std::string(quoted.substr(1, quoted.find(quoted[0], 1) - 1));
    }
    return {};
}

void FillColumns(Source& source, const Cells& cells) {
    std::string& text = source.text;
    for (size_t at = text.find("{{"); at != text.npos; at = text.find("{{", at)) {
        if (text.compare(at, kIncludeMark.size(), kIncludeMark) == 0) {
            // Steps over the mark alone, so a column inside it is still filled: {{include
            // {{shape}}.svg}} with the cell star becomes {{include star.svg}}.
            at += kIncludeMark.size();
            continue;
        }
        const size_t close = text.find("}}", at);
        if (close == text.npos) throw BakeError(source.path, source.LineAt(at), "{{ is not closed");
        const std::string column = text.substr(at + 2, close - at - 2);
        const auto cell = cells.find(column);
        if (cell == cells.end()) throw BakeError(source.path, source.LineAt(at), "there is no column " + column);
        text.replace(at, close + 2 - at, cell->second);
        // Continues behind the inserted value, so braces in a cell are not taken for a column.
        at += cell->second.size();
    }
}

// Takes the source by value because it is rewritten, while the drawing is needed again for the
// next row.
std::string Expand(Source source, const Cells& cells, int depth = 0) {
    FillColumns(source, cells);
    std::string& text = source.text;
    for (size_t at = text.find(kIncludeMark); at != text.npos; at = text.find(kIncludeMark, at)) {
        const size_t start = at + kIncludeMark.size();
        const size_t close = text.find("}}", start);
        if (close == text.npos) throw BakeError(source.path, source.LineAt(at), "{{ is not closed");
        const std::string name = text.substr(start, close - start);
        // The path is relative to the file that includes it, which may itself be a fragment in
        // another folder.
        const auto path = source.path.parent_path() / name;
        auto fragment = Files::Read(path);
        if (!fragment) throw BakeError(source.path, source.LineAt(at), "there is no fragment " + name);
        // The drawing is at depth 0, so sixteen nested levels are allowed. Without the limit a
        // fragment that includes itself would recurse without end.
        if (depth == kDeepestInclude) throw BakeError(source.path, source.LineAt(at), "fragments include each other");
        std::string pasted = Expand({path, std::move(*fragment)}, cells, depth + 1);
        // Pasting a fragment as one line keeps the line numbers of the drawing.
        std::ranges::replace(pasted, '\n', ' ');
        text.replace(at, close + 2 - at, pasted);
    }
    return std::move(text);
}

// The rows of the drawing's family. A lone drawing is a family of one.
std::vector<Cells> ReadFamily(const Source& drawing) {
    // Read before any column is filled, so the table's name must be written out in the drawing
    // itself.
    const std::string shared = RootAttribute(drawing.text, "data-table");
    const auto path = drawing.path.parent_path() / (shared.empty() ? drawing.path.stem().string() + ".csv" : shared);
    if (!std::filesystem::exists(path)) {
        // A table asked for by name must exist. Otherwise the CSV named after the drawing is
        // optional, and without it the file name serves as the sprite's name.
        if (!shared.empty()) throw BakeError(drawing.path, 1, "there is no table " + shared);
        return {{{"name", drawing.path.stem()}}};
    }
    const auto table = SourceTable::Parse(Source::Read(path));
    std::vector<Cells> family;
    for (const auto& row : table.rows) {
        Cells& cells = family.emplace_back();
        for (size_t i = 0; i < table.columns.size(); ++i) cells[table.columns[i]] = row.cells[i];
    }
    return family;
}

SpriteSource MakeSprite(const std::string& atlas, const Source& drawing, const Cells& cells) {
    // Expanding first lets data-name contain a column, which gives each row its own name. It takes
    // precedence over the name column.
    SpriteSource sprite{.atlas = atlas, .file = drawing.path, .svg = Expand(drawing, cells)};
    sprite.name = sprite.Attribute("data-name");
    if (sprite.name.empty() && cells.contains("name")) sprite.name = cells.at("name");
    // The atlas listing separates its fields by spaces, so a name with a space would shift all
    // that follow.
    if (sprite.name.empty() || sprite.name.find_first_of(" \t") != std::string::npos) {
        throw BakeError(drawing.path, 1, "each sprite needs a name without spaces, from data-name or a name column");
    }
    return sprite;
}

}  // namespace

std::string SpriteSource::Attribute(std::string_view attribute) const {
    return RootAttribute(svg, attribute);
}

std::vector<SpriteSource> ReadSprites(const std::filesystem::path& artFolder) {
    std::vector<SpriteSource> sprites;
    for (const auto& path : FindSources(artFolder, ".svg")) {
        const auto relative = path.lexically_relative(artFolder);
        if (!relative.has_parent_path()) throw BakeError(path, 1, "a sprite belongs in the folder of its atlas");
        const Source drawing = Source::Read(path);
        // The first folder names the atlas however deep the drawing lies: Kit/stars/a.svg belongs
        // to Kit.
        for (const Cells& cells : ReadFamily(drawing)) sprites.push_back(MakeSprite(*relative.begin(), drawing, cells));
    }
    const auto fullName = [](const SpriteSource& sprite) { return std::tie(sprite.atlas, sprite.name); };
    std::ranges::stable_sort(sprites, {}, fullName);
    // After sorting, sprites with the same atlas and name are neighbours, so comparing adjacent
    // pairs finds every duplicate.
    if (const auto twin = std::ranges::adjacent_find(sprites, {}, fullName); twin != sprites.end()) {
        throw BakeError(twin[1].file, 1, fmt::format("{} is also drawn by {}", twin->name, twin->file.string()));
    }
    return sprites;
}
