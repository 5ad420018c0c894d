#pragma once

class Node;
class VerticalSlotsLine;

// A reel of the four prizes in a window that fits the face of a die on the board.
VerticalSlotsLine& BuildDiceReel(Node& parent);
// One face of a reel of bosses: a portrait over a name.
void BuildRandomBossCell(Node& root);
