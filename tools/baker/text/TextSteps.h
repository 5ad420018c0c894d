#pragma once

#include "baker/core/Bakery.h"

// Joins the files of language/English/ into Language/English.
std::vector<BakeJob> LanguageJobs(const std::filesystem::path& sources);

// Copies the plain texts of text/ to Config/Text/, and encrypts the JSON ones on the way.
std::vector<BakeJob> TextJobs(const std::filesystem::path& sources);

// Encrypts the files of online/ to Config/Online/.
std::vector<BakeJob> OnlineJobs(const std::filesystem::path& sources);

// The ideal screen that layouts are fitted to: its short side, its long side, and which of them counts for more.
std::vector<BakeJob> ScreenJobs(const std::filesystem::path& sources);
