#pragma once

// Covers the screen with the loading bar, and shows the lobby again when that is full.
void ReturnToLobby();
