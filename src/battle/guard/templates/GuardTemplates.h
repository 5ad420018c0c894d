#pragma once

// The surrender question and the notice of a battle that was left.
void RegisterGuardTemplates();
