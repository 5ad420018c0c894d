#pragma once

#include <vector>

#include "app/enums/DiceEnum.h"
#include "engine/core/Math.h"

class DiceContent;
class DiceDragMoveImage;
class Image;
class Node;

// The distance between neighbouring stations, and the size of a board's tray, in canvas units.
inline constexpr float kStationPitch = 110;
inline constexpr Vec2 kBoardSize{570, 350};

struct BoardLayout {
    // The middle of the board under its parent: the position of station 7.
    Vec2 centre{};
    // The player's own board is the lower one. The upper is its mirror image: row 0 is nearest to the middle in both.
    bool isMine = true;
    // The upper board wears the colours of a rival, or of a friend.
    bool isRival = true;
    std::vector<int> edgeStations;
};

// A tray with fifteen stations, named "MineBoard" or "OtherBoard"; its stations are "Station0" to "Station14".
DiceContent& BuildBoard(Node& parent, const BoardLayout& layout);
// The likeness of the dragged die. It lifts itself over the screen, so it may go anywhere.
DiceDragMoveImage& BuildDragImage(Node& parent);
// A die as it looks on a board, for a picture that explains something.
Image& AddDicePicture(Node& parent, Vec2 position, DiceEnum kind, int pips, float side = 96);

// The dice and their pip patterns.
void RegisterBoardTemplates();
