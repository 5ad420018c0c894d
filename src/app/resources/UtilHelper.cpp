/*
 * Sets the tone of pictures and the colour of texts under a node, and does not grey those tagged
 * kNoGrayTag.
 */
#include "app/resources/UtilHelper.h"

#include "engine/draw/Text.h"
#include "engine/scene/Node.h"

using ImageExtension::ImageState;

void ImageExtension::ImageToGray(Image& self, ImageState imageState) {
    if (imageState == ImageState::NORMAL) {
        self.tone = Tone::Normal;
    } else if (self.node.tag != kNoGrayTag) {
        self.tone = imageState == ImageState::GRAY ? UtilHelper::GrayMat : UtilHelper::HalfGrayMat;
    }
}

void UtilHelper::UIGrayAndRayCast(Node& target, ImageState state, bool applyRaycast, Color grayTxt, Color normalTxt) {
    Color textColor = state == ImageState::NORMAL ? normalTxt : grayTxt;
    // Only full GRAY falls back to the grey text colour; HALF_GRAY without a given colour turns
    // texts white.
    if (textColor == kClear) textColor = state == ImageState::GRAY ? txtGrayColor : kWhite;

    for (Image* image : target.GetAllInChildren<Image>()) {
        ImageExtension::ImageToGray(*image, state);
        // Tagged pictures stop catching the pointer too, though their tone is not greyed.
        if (applyRaycast) image->node.catchesPointer = state == ImageState::NORMAL;
    }
    for (Text* text : target.GetAllInChildren<Text>()) {
        if (text->node.tag != ImageExtension::kNoGrayTag) text->color = textColor;
    }
}
