#pragma once

#include "baker/core/Bakery.h"

// Checks the tables of tables/ against their rules, the texts and the sprites, and bakes them to Config/Bean/.
// The page of chest odds is written from them too.
std::vector<BakeJob> TableJobs(const std::filesystem::path& sources);
