#pragma once

#include "engine/scene/Component.h"

class Image;
class Shine;
class Text;

// The piece chest on the battle page: it counts the pieces, and shines when there are enough to open it.
class PotionBoxButton : public Component {
public:
    // The width of a full bar.
    static constexpr float MAX = 241;

    Ref<Text> textPieces;
    Ref<Image> imgPiecesProgress, imgBox;
    Ref<Shine> uiShiny;

    void UpdatePieces();

    void OnStarted() override;
    void OnDestroyed() override;
};
