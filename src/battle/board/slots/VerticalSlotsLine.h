#pragma once

#include <span>

#include "battle/board/slots/SlotsLine.h"

// The reel that spins on the face of a Slots die.
class VerticalSlotsLine : public SlotsLine {
public:
    VerticalSlotsLine();

    // Lays out the faces, with the first once more at the end so that the reel can wrap round unseen.
    void Init(std::span<const SlotsCellData> cellDatas);
    // Runs `loops` full turns and stops on that face.
    void SlotsTo(int slotsID, Action<> onCompletion = {});
};
