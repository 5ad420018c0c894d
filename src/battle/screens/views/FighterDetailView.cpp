/*
 * Ties a deck panel to its fighter through `host`.
 */
#include "battle/screens/views/FighterDetailView.h"

#include "battle/fighters/Fighter.h"

void FighterDetailView::Init(Fighter& fighter) {
    host = fighter;
}
