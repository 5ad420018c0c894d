/*
 * Hands out pooled players and decides whether each may start. GetAudioCell pops a player, gives
 * it a clip and attaches the three hooks. The player calls CanPlay and OnRecordPlay from Play, and
 * OnRecyle when it is recycled. They share one lasting state: a record for each clip path, which
 * carries the interval and single-player rules, and the list of sounding players, which a change
 * of the mute walks through.
 */
#include "app/sound/SoundManager.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "framework/pools/PoolHelper.h"

namespace {

constexpr int kPreparedPlayers = 2;

// What is known of one clip. It outlasts the clip's unloading.
struct ClipRecord {
    std::shared_ptr<AudioClip> clip;
    bool isMissing = false;
    std::optional<double> lastStart;
    Lease<AudioSourceCell> singlePlayer;
};

struct SoundState {
    Ref<Node> audioCellRoot;
    std::unordered_map<std::string, ClipRecord> clips;
    std::vector<Ref<AudioSourceCell>> soundingCells;
    bool isMuteAll = false;
};

ClipRecord& RecordOf(const AudioSourceCell& cell) {
    // Adds an empty record for a path not met before. References into an unordered_map survive
    // later inserts, so callers may keep the result while others are added.
    return Lasting<SoundState>().clips[cell.ClipName()];
}

bool CanPlay(AudioSourceCell& cell) {
    ClipRecord& record = RecordOf(cell);
    // Without an earlier start there is neither an interval to wait out nor a player to give way
    // to.
    if (!record.lastStart) return true;
    // With an interval of 0.5 and a last start at 10.0, a request at 10.3 is refused and one at
    // 10.6 goes on to the next rule.
    if (cell.Interval() > 0 && Time::Now() - *record.lastStart <= cell.Interval()) return false;
    if (cell.GetAudioPlayType() == AudioPlayType::Single) return !record.singlePlayer;
    if (cell.GetAudioPlayType() == AudioPlayType::SingleRestart) record.singlePlayer.ReturnToPool();
    return true;
}

void OnRecordPlay(AudioSourceCell& cell) {
    auto& sounding = Lasting<SoundState>().soundingCells;
    if (std::find(sounding.begin(), sounding.end(), &cell) == sounding.end()) sounding.emplace_back(cell);
    ClipRecord& record = RecordOf(cell);
    if (cell.GetAudioPlayType() == AudioPlayType::Single) record.singlePlayer = cell;
    record.lastStart = Time::Now();
}

void OnRecyle(AudioSourceCell& cell) {
    std::erase(Lasting<SoundState>().soundingCells, &cell);
}

void BuildAudioSourceCell(Node& root) {
    root.Add<AudioSourceCell>().audioSource = root.Add<AudioSource>();
}

}  // namespace

void SoundManager::Init() {
    auto& state = Lasting<SoundState>();
    // GetAudioCell comes through here on every request, and the root node marks that the setup is
    // done.
    if (state.audioCellRoot) return;
    state.audioCellRoot = Node::Stage().AddChild("AudioCellRoot");
    state.audioCellRoot->KeepAcrossScenes();
    Templates::Register("PoolPrototype/AudioSourceCell", BuildAudioSourceCell);
    PoolHelper::InitPool<AudioSourceCell>("PoolPrototype").Prepare(kPreparedPlayers);
}

AudioSourceCell& SoundManager::GetAudioCell(std::string_view audioName) {
    Init();
    auto& cell = PoolHelper::Pop<AudioSourceCell>();
    cell.SetClipName(std::string("Audio/").append(audioName));
    ClipRecord& record = RecordOf(cell);
    // A failed load is remembered and not tried again. A clip dropped by UnloadAllAudioClip is not
    // marked missing, so the next request loads it anew.
    if (!record.clip && !record.isMissing) {
        record.clip = AudioClip::Load(cell.ClipName());
        record.isMissing = !record.clip;
    }
    cell.SetClip(record.clip).SendAction({CanPlay, OnRecordPlay, OnRecyle});
    cell.node.SetParent(*Lasting<SoundState>().audioCellRoot);
    cell.node.SetActive(true);
    return cell;
}

bool SoundManager::IsMuteAll() {
    return Lasting<SoundState>().isMuteAll;
}

void SoundManager::SetMuteAll(bool mute) {
    Lasting<SoundState>().isMuteAll = mute;
    RefreshAllAudioOnOff();
}

void SoundManager::RefreshAllAudioOnOff() {
    for (AudioSourceCell* cell : Lasting<SoundState>().soundingCells) {
        if (cell) cell->RefreshAudioOnOff();
    }
}

void SoundManager::UnloadAllAudioClip() {
    // Just the clip is let go. The last start and the single player stay, so the play rules hold
    // across an unload.
    for (auto& [path, record] : Lasting<SoundState>().clips) record.clip.reset();
}
