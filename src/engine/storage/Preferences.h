#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/storage/Database.h"

// The key-value store that keeps the player's state between runs. Reads and writes touch only memory. At the end of
// a frame its writes go to disk as one transaction, on another thread, so a kill loses at most the last moment and
// never half of a purchase. While no folder is open the store lives in memory alone, which is how tests use it.
namespace Preferences {

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");
// Also gives `fallback` when the value is not an integer.
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);

// Commits the writes so far and waits until they are on disk. The frame loop does this after the pause and quit
// hooks; in the middle of a frame it would split the frame's writes.
void Flush();

// For the frame loop. Open throws when the folder cannot be written or another game is using it; a damaged file is
// set aside and the store starts empty. Close flushes, tells what it could not save even if play told the same
// before, and leaves an empty store in memory.
void Open(const std::filesystem::path& folder);
void EndFrame();
void Close();

// Hears, at the end of a frame, in a flush or at the close, why writes did not reach the disk. They are kept, and go
// with the next commit; a full disk is told apart, so that the player can be asked to make room.
void AddFailureListener(Action<const DatabaseError&> listener);

}  // namespace Preferences
