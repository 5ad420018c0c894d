/*
 * Turns a kind of dice into its rarity, and that into a sprite, a text or a colour, so that
 * callers need to pass only the kind.
 */
#include "lobby/cards/RarityLook.h"

#include "app/dice/DiceModule.h"
#include "app/resources/TPAtlasManager.h"
#include "app/util/Utils.h"
#include "engine/core/EnumNames.h"
#include "engine/draw/Text.h"

Sprite RarityLook::Pick(const Sprites& names, DiceEnum kind, std::string_view atlas) {
    // Rarity 2 takes names[2]; at() throws for a number past the end.
    return TPAtlasManager::GetSprite(atlas, names.at(ToInt(Utils::GetRareEnum(kind))));
}

void RarityLook::ShowName(Text& label, DiceEnum kind) {
    label.SetText(DiceModule::Instance().GetDiceInfo(kind).GetName());
    label.color = Utils::GetRareTextColor(Utils::GetRareEnum(kind));
}

void RarityLook::ShowRarity(Text& label, DiceEnum kind) {
    const RareEnum rarity = Utils::GetRareEnum(kind);
    label.SetText(Utils::GetRareText(rarity));
    label.color = Utils::GetRareTextColor(rarity);
}
