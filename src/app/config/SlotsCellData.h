#pragma once

// One face of a slot reel: an outcome on the slot-machine die's reels, a kind of virus on the boss reel.
struct SlotsCellData {
    int slotsID = 0;
};
