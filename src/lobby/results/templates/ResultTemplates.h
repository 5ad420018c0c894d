#pragma once

// The pages that follow a duel and a co-op run.
void RegisterResultTemplates();
