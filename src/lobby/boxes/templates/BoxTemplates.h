#pragma once

// The dialog that offers a chest, and the one that opens it.
void RegisterBoxTemplates();
