#pragma once

// The settings, the question after a link, the profile and the rename dialog.
void RegisterSettingsTemplates();
