#pragma once

class TableSet;

// Reads every table of the game and checks what the game's code takes for granted about it.
void CheckTables(TableSet& tables);
