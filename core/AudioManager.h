#pragma once
// The scene's sound player. Effects play on a fixed pool of sources made on the first frame; the
// first two sources on the object play one-shots and the rising-pitch coin sound; music plays on
// the main camera's source. The music and effects switches are saved as guarded flags.
//
//     AudioManager::Manager->PlaySound(clip);          // a free pool source, or dropped
//     AudioManager::Manager->PlaySoundLooping(loop);   // restarts the source that holds it
//     AudioManager::Manager->PauseAll();               // the pause screen; ResumeAll after
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

class AudioManager : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr int32_t MAX_AUDIO_SOURCES = 10;
    static constexpr float TIME_BEFORE_PITCH_RESET = 0.8f;
    static constexpr int32_t InitialPitch = 1;
    static constexpr int32_t MaxPitchStep = 15;
    static constexpr const char* MUSIC_MUTED = "MusicMuted";
    static constexpr const char* SOUND_MUTED = "SoundMuted";
    static constexpr const char* NullClipLog = "AudioManager: PlaySound() - * AudioClip == null *";

    static inline engine::Ref<AudioManager> Manager;
    static inline bool SFXMuted = false;
    static inline bool MusicMuted = false;

    void PlaySound(const Clip& clip);
    void PlaySoundLooping(const Clip& clip);
    void PlaySoundOneShot(const Clip& clip);
    void PlaySoundWithIncreasingPitch(const Clip& clip);
    void StopSound(const Clip& clip);
    void PauseAll();
    void ResumeAll();
    void StopAll();
    void MuteMusic(bool muted);
    void UnMuteMusic();
    void MuteSFX(bool muted);
    void UnMuteSFX();
    void PauseSoundForVideo();
    void RestoreSound();
    // The rising pitch of step i, one semitone a step.
    static float GetSoundTone(int32_t i);

    // The music source: the main camera's, or null.
    static engine::AudioSource* MusicSource();
    engine::AudioSource* PoolSource(int32_t index) const;
    bool IsMarkedPaused(int32_t index) const;
    engine::AudioSource* OneShotSource() const { return m_AudioSource.Get(); }
    engine::AudioSource* PitchSource() const { return m_PitchAudioSource.Get(); }
    int32_t PitchCount() const { return pitchCount; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::AudioSource* FreeSource() const;
    int32_t IndexOf(const Clip& clip) const;
    void SetEffectVolumes(float volume);
    void StartPool(engine::AudioSource& source, const Clip& clip, bool loop);
    engine::AudioSource& SourceAt(size_t position);

    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::AudioSource> m_PitchAudioSource;
    std::array<engine::Ref<engine::AudioSource>, MAX_AUDIO_SOURCES> m_AudioSourcePool;
    std::array<bool, MAX_AUDIO_SOURCES> m_AudioPaused{};
    float timeSinceLastPitchIncrease = std::numeric_limits<float>::lowest();
    int32_t pitchCount = InitialPitch;
};
