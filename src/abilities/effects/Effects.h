#pragma once

// Every effect of a battle, and the ways to show one.

#include "abilities/effects/ExpressionModule.h"
#include "abilities/effects/HitEffectHelper.h"
#include "abilities/effects/kinds/AuraEffects.h"
#include "abilities/effects/kinds/BossEffects.h"
#include "abilities/effects/kinds/DiceEffects.h"
#include "abilities/effects/kinds/MarkEffects.h"
#include "abilities/effects/kinds/MorphEffects.h"
#include "abilities/effects/kinds/OtherEffects.h"
#include "abilities/effects/kinds/PlaceEffects.h"
#include "abilities/effects/kinds/VirusEffects.h"
