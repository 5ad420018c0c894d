#pragma once

// The lobby's frame.
void RegisterShellTemplates();
