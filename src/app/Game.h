#pragma once

// Where the game begins, in a window and headless alike. An engine must exist.

// Makes every template of the game known to the engine.
void RegisterTemplates();

// Registers the templates and starts the first scene.
void StartGame();
