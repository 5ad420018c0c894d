#pragma once

#include <string>
#include <string_view>

#include "app/records/RecordCheck.h"

// One record of the player's state, kept as one text in the preferences. Whoever changes a record calls Save; the
// periodic save and the saves on leaving are only a safety net. Neither loading nor saving ever throws.
class PlayerDataInfoBase {
public:
    virtual ~PlayerDataInfoBase() = default;

    // Writes nothing when the record is as it was last written.
    void Save();
    const std::string& PrefsKey() const { return prefsKey; }

    // Where the stored text of a record is kept when it could not be used as it stood: when a fresh record takes the
    // place of an unreadable one, or a loaded one had to be mended.
    static std::string BackupKey(std::string_view key);

protected:
    // Runs for a new record only, for the first values that take work to make.
    virtual void FillDefaults() {}
    // The repair hook, which runs for a loaded record and for a new one.
    virtual void CheckValue() {}
    // For CheckValue: sends what it mended to the crash-report log. A loaded record that was mended is written back
    // at once, and its old text kept aside.
    void ReportMended(const RecordCheck& check);

    void Load(std::string_view typeName);

private:
    virtual std::string Encode() const = 0;
    virtual void Decode(std::string_view text) = 0;
    virtual void Reset() = 0;

    bool DoLoad(const std::string& key);
    void DoSave();

    std::string prefsKey;
    bool isMended = false;
    // Empty until the first write.
    std::string lastSaveStr;
};

// A record T declares `kTypeName`, which is part of its key, and lists its Fields. PlayerDataInfo.cpp names every T.
template <class T>
class PlayerDataInfo : public PlayerDataInfoBase {
public:
    // Loads or creates the record on first use. The game goes through PlayerData instead.
    static T& Instance();

private:
    PlayerDataInfo() = default;
    friend T;

    std::string Encode() const override;
    void Decode(std::string_view text) override;
    void Reset() override;
};
