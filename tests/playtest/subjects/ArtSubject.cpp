// Contact sheets of the dice and the viruses, at the size they have in a battle, and of the open chests.

#include "engine/draw/Atlases.h"
#include "engine/draw/Image.h"
#include "playtest/driver/Playbook.h"
#include "playtest/driver/SheetOfCells.h"

namespace {

void ShowSprites(std::string_view atlas, std::string_view ending, int columns) {
    auto sprites = Atlases::All(atlas);
    std::erase_if(sprites, [&](Sprite sprite) { return !sprite.Name().ends_with(ending); });
    SheetOfCells sheet(columns, (static_cast<int>(sprites.size()) + columns - 1) / columns);
    for (const Sprite sprite : sprites) sheet.AddCell(std::string(sprite.Name())).Add<Image>(sprite).SetNativeSize();
}

}  // namespace

void AddArtSubject(Playbook& book) {
    book.AddStops({
        {"art-dice", [](GameSession&) { ShowSprites("HeroAtlas", "_body01", 6); }},
        {"art-viruses", [](GameSession&) { ShowSprites("VirusAtlas", "", 4); }},
        {"art-chests", [](GameSession&) { ShowSprites("ItemAtlas", "_open", 3); }},
    });
}
