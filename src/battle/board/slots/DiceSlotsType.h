#pragma once

// What a run of the slot machine wins. The numbers are the ids of the reels' faces.
enum class DiceSlotsType { MAX_ATK_SPD, MERGE_LV_UP, CRT_PR_UP, DAMAGE };
