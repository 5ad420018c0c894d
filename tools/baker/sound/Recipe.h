#pragma once

#include "baker/core/Source.h"
#include "baker/sound/Take.h"

// Mixes the layers of a sound effect's recipe (docs/content.md has the format).
Take RenderRecipe(const Source& recipe);
