#pragma once

// The templates of all effects, by the families of their classes.
void RegisterEffectTemplates();

void RegisterHitEffectTemplates();
void RegisterStrikeEffectTemplates();
void RegisterDiceEffectTemplates();
void RegisterScreenEffectTemplates();
void RegisterPlaceEffectTemplates();
void RegisterMarkEffectTemplates();
void RegisterAuraEffectTemplates();
void RegisterBossEffectTemplates();
void RegisterMorphEffectTemplates();
