#pragma once

// The ten kinds of virus, the bosses among them.
void RegisterVirusTemplates();
