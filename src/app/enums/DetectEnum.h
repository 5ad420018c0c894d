#pragma once

// How a die picks the virus to shoot at.
enum class DetectEnum {
    DETECT_NONE,
    DETECT_FRONT,
    DETECT_STRONG,
    DETECT_WEAK,
    DETECT_RANDOM,
    DETECT_NOBUFF_FRONT,
    DETECT_ICE_FRONT,
    DETECT_NOBUFF,
};
