/*
 * Constructing a graphic makes it the one that its node shows.
 */
#include "engine/draw/Graphic.h"

#include "engine/scene/Node.h"

Graphic::Graphic() {
    node.graphic = this;
}
