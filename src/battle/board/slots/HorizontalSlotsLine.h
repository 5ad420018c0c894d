#pragma once

#include <span>

#include "battle/board/slots/SlotsLine.h"

// Which of the copies of a face a level reel stops on: the first, the second or the last.
enum class HorizalSlotsAlignment { LEFT, MIDDLE, RIGHT };

// A reel that runs sideways behind a window several faces wide.
class HorizontalSlotsLine : public SlotsLine {
public:
    HorizalSlotsAlignment alignment = HorizalSlotsAlignment::MIDDLE;
    Ref<Node> viewPort;

    HorizontalSlotsLine() : SlotsLine({1, 0}) {}

    // Lays out the faces, and a windowful more so that the reel can wrap round unseen. There must be enough to fill it.
    void Init(std::span<const SlotsCellData> cellDatas);
    void SlotsTo(int slotsID, Action<> onCompletion = {});

private:
    int StopIndex(int slotsID) const;
};
