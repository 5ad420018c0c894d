#pragma once

// The kinds of chest. A kind's number names its contents table. `Coordination` is the chest that box pieces open.
enum class TreasureBoxEnum {
    GoldBox,
    PTBox,
    Diamond,
    King_Heritage,
    Queen_Heritage,
    King_Death,
    King_Birth,
    Flame,
    Ice,
    Cemetery,
    Cure,
    Weapon,
    Rainbow,
    Storm,
    Mechanics,
    Assassinate,
    Chemistry,
    Sky,
    Ordinary,
    Rare,
    Epic,
    Support,
    Coordination,
};
