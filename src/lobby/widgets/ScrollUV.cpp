/*
 * Moves a vertical offset on by elapsed time, and hands it to the node's tiled image.
 */
#include "lobby/widgets/ScrollUV.h"

#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"

void ScrollUV::OnCreated() {
    node.Require<Image>().tiled = true;
}

void ScrollUV::OnFrame() {
    offset += speed * Time::Delta();
    if (offset >= 1) offset = 0;
    node.Require<Image>().scroll = {0, offset};
}
