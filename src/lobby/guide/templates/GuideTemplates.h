#pragma once

// The tutorial and the help screens.
void RegisterGuideTemplates();
