/*
 * Answers reads from a map in memory and records each write twice, in that map and in the changes
 * of the frame. EndFrame or a flush hands those changes to PreferencesFile, whose failures come
 * back through ReportFailure to the listeners. Open and Close swap the file beneath the map.
 */
#include "engine/storage/Preferences.h"

#include <charconv>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "engine/storage/PreferencesFile.h"

namespace {

struct PreferenceStore {
    PreferencesFile::Values values;
    PreferencesFile::Changes changesOfFrame;
    std::optional<PreferencesFile> file;
    ActionList<const DatabaseError&> failureListeners;

    void Commit() {
        // The changes are taken even when no file is open; they are then dropped, and `values`
        // alone holds the state.
        auto changes = std::exchange(changesOfFrame, {});
        if (file) file->Commit(std::move(changes));
    }

    // Commits what waits, waits for the writer and tells how it went.
    void Settle(bool isLastWord) {
        Commit();
        // Waiting comes before reporting, so that the report covers the changes just committed.
        if (file) file->Wait();
        ReportFailure(isLastWord);
    }

    // `isLastWord` when the file closes: what it could not save is then told even if play told the same before.
    void ReportFailure(bool isLastWord = false) {
        auto error = file ? file->TakeError() : std::nullopt;
        // If a full disk was told at an earlier frame, TakeError is empty by now; Unsaved still
        // has the reason.
        if (!error && isLastWord && file) error = file->Unsaved();
        if (!error) return;
        Faults::Report(fmt::format("cannot save: {}", error->what()));
        failureListeners(*error);
    }
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Lasting<PreferenceStore>().values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto& values = Lasting<PreferenceStore>().values;
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while "12x" stops before the x and gives
    // `fallback`, as does a number too big for an int.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    auto& store = Lasting<PreferenceStore>();
    store.changesOfFrame[std::string(key)] = store.values[std::string(key)] = value;
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    auto& store = Lasting<PreferenceStore>();
    // An entry without a value stands for a deletion, and replaces a value set earlier in the same
    // frame. A key that was not there leaves no change to write.
    if (store.values.erase(std::string(key))) store.changesOfFrame[std::string(key)].reset();
}

void Preferences::Flush() {
    Lasting<PreferenceStore>().Settle(false);
}

void Preferences::Open(const std::filesystem::path& folder) {
    // Closing first saves to the old folder and releases it. It also clears what was set while no
    // folder was open.
    Close();
    auto& store = Lasting<PreferenceStore>();
    store.values = store.file.emplace(folder).ReadAll();
}

void Preferences::EndFrame() {
    auto& store = Lasting<PreferenceStore>();
    // A frame without writes does not retry a failed save; a flush does, since it commits even an
    // empty set. The report is asked for regardless, because the writer may finish frames later.
    if (!store.changesOfFrame.empty()) store.Commit();
    store.ReportFailure();
}

void Preferences::AddFailureListener(Action<const DatabaseError&> listener) {
    Lasting<PreferenceStore>().failureListeners.Add(std::move(listener));
}

void Preferences::Close() {
    auto& store = Lasting<PreferenceStore>();
    store.Settle(true);
    // Ends the writer thread and releases the folder; the failure listeners stay registered.
    store.file.reset();
    store.values.clear();
}
