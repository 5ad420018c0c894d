#pragma once

// The bullets and the damage number.
void RegisterShotTemplates();
