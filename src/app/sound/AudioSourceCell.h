#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "framework/pools/Lease.h"
#include "framework/pools/MonoRecycleItem.h"

class AudioClip;
class AudioSource;

enum class AudioPlayType {
    Normal = 1,
    // Is not started while another Single player of the clip sounds.
    Single,
    // Stops that player and plays anew.
    SingleRestart,
};

// One pooled player of one sound. SoundManager hands it out ready, the caller chains its settings and calls Play, and
// it returns to its pool when it is done. Music plays until its holder stops it.
class AudioSourceCell : public MonoRecycleItem {
public:
    static constexpr std::string_view kTypeName = "AudioSourceCell";
    static constexpr int kEndless = std::numeric_limits<int>::max();

    // The manager's play rules and its bookkeeping.
    struct ManagerHooks {
        bool (*canPlay)(AudioSourceCell&) = nullptr;
        void (*onRecordPlay)(AudioSourceCell&) = nullptr;
        void (*onRecyle)(AudioSourceCell&) = nullptr;
    };

    Ref<AudioSource> audioSource;

    // How often the clip plays; 0 or less, or kEndless, repeats it until it is stopped.
    AudioSourceCell& SetLoop(int count);
    // How long to sound in all, instead of a count.
    AudioSourceCell& SetDuration(float seconds);
    AudioSourceCell& SetDelay(float seconds);
    // The least time between two starts of this clip.
    AudioSourceCell& SetInterval(float seconds);
    AudioSourceCell& SetVol(float vol);
    AudioSourceCell& SetAudioPlayType(AudioPlayType type);
    AudioSourceCell& SetClip(std::shared_ptr<AudioClip> clip);
    void SetClipName(std::string path);
    void SendAction(ManagerHooks managerHooks) { hooks = managerHooks; }

    // The lease is empty when the play rules refused.
    Lease<AudioSourceCell> Play();
    void Pause();
    void Resume();
    void Stop() { ReturnToPool(); }
    // Mutes the player or not, as the global mute and the player's switches say.
    void RefreshAudioOnOff();

    int Id() const { return InstanceId(); }
    const std::string& ClipName() const { return clipName; }
    bool IsBGM() const { return isBGM; }
    float Interval() const { return settings.interval; }
    AudioPlayType GetAudioPlayType() const { return settings.audioPlayType; }

    void OnRecycle() override;

private:
    struct PlaySettings {
        int loop = 1;
        float duration = 0;
        float delay = 0;
        float interval = 0;
        AudioPlayType audioPlayType = AudioPlayType::Normal;
    };

    void PlayCounted();

    PlaySettings settings;
    ManagerHooks hooks;
    std::string clipName;
    bool isBGM = false;
    bool isPlay = false;
};
