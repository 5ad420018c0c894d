#pragma once

#include <map>
#include <string>

class TableSet;

// The web page that the settings dialog links to: what every chest holds at every player level, written from the
// chest tables so that it cannot fall out of step with them. `texts` is the language, by text id.
std::string WriteChestOddsPage(TableSet& tables, const std::map<int, std::string>& texts);
