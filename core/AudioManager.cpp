/*
 * Picks a source for each sound and keeps track of which ones are paused or muted. Start fills the
 * source references; until then they are empty and the play calls make no sound. A pooled sound
 * goes through FreeSource or IndexOf to find a slot and then StartPool to begin. m_AudioPaused
 * runs parallel to the pool, so entry i of one belongs to entry i of the other.
 */
#include "core/AudioManager.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace {

constexpr float kSemitones = 12;
constexpr int32_t kToneBase = 49;
constexpr float kConcertPitch = 440;
constexpr float kLowestPiano = 27.5f;

} // namespace

void AudioManager::Awake() {
    Manager = this;
}

void AudioManager::Start() {
    MusicMuted = PlayerData::GetBoolSecure(MUSIC_MUTED, false);
    SFXMuted = PlayerData::GetBoolSecure(SOUND_MUTED, false);
    // The two special sources must be taken before the pool is added. SourceAt counts all the
    // sources on the object, so on an object that had none, asking afterwards would return pool
    // sources.
    m_AudioSource = &SourceAt(0);
    m_PitchAudioSource = &SourceAt(1);
    for (auto& pooled : m_AudioSourcePool) {
        auto& source = object().AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        // The pool starts silent; MuteSFX below sets its volume to 0 or 1.
        source.volume = 0;
        pooled = &source;
    }
    m_AudioPaused.fill(false);
    // Both calls also write their flag back, so a first run stores the default of false.
    MuteMusic(MusicMuted);
    MuteSFX(SFXMuted);
    GameAudioController::PlayAmbientStreet();
}

// The scene gives the object its one-shot and rising-pitch sources; any it lacks are added.
engine::AudioSource& AudioManager::SourceAt(size_t position) {
    std::vector<engine::AudioSource*> sources = object().GetComponents<engine::AudioSource>();
    while (sources.size() <= position) {
        auto& added = object().AddComponent<engine::AudioSource>();
        added.playOnAwake = false;
        sources.push_back(&added);
    }
    return *sources[position];
}

// Null for an index outside 0 to 9, and also for a slot that holds no source.
engine::AudioSource* AudioManager::PoolSource(int32_t index) const {
    if (index < 0 || index >= MAX_AUDIO_SOURCES) {
        return nullptr;
    }
    return m_AudioSourcePool[static_cast<size_t>(index)].Get();
}

bool AudioManager::IsMarkedPaused(int32_t index) const {
    return index >= 0 && index < MAX_AUDIO_SOURCES && m_AudioPaused[static_cast<size_t>(index)];
}

engine::AudioSource* AudioManager::MusicSource() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->object().GetComponent<engine::AudioSource>() : nullptr;
}

// The first source that holds no clip or has finished, and was not paused by PauseAll.
engine::AudioSource* AudioManager::FreeSource() const {
    for (size_t i = 0; i < m_AudioSourcePool.size(); ++i) {
        engine::AudioSource* source = m_AudioSourcePool[i].Get();
        // The flag guards a sound held by PauseAll: it still has its clip and its place, and
        // starting another clip on that source would lose both.
        if (source && (!source->clip || !source->IsPlaying()) && !m_AudioPaused[i]) {
            return source;
        }
    }
    return nullptr;
}

// Compares shared pointers, not audio data, and counts a clip that has finished but is still
// assigned. With the same clip in several slots the first one is returned.
int32_t AudioManager::IndexOf(const Clip& clip) const {
    for (size_t i = 0; i < m_AudioSourcePool.size(); ++i) {
        engine::AudioSource* source = m_AudioSourcePool[i].Get();
        if (source && source->clip == clip) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void AudioManager::StartPool(engine::AudioSource& source, const Clip& clip, bool loop) {
    source.clip = clip;
    source.loop = loop;
    source.Play();
    // PlaySoundLooping can restart a source that was marked as paused. Its mark has to go, or
    // FreeSource would pass the slot over after the sound had stopped.
    for (size_t i = 0; i < m_AudioSourcePool.size(); ++i) {
        if (m_AudioSourcePool[i].Get() == &source) {
            m_AudioPaused[i] = false;
        }
    }
}

void AudioManager::PlaySound(const Clip& clip) {
    if (!clip) {
        return;
    }
    if (engine::AudioSource* source = FreeSource()) {
        StartPool(*source, clip, false);
    }
    // Reached even when all ten sources are busy and the sound was dropped.
    if (engine::AudioSource* oneShot = m_AudioSource.Get()) {
        oneShot->pitch = 1;
    }
}

void AudioManager::PlaySoundLooping(const Clip& clip) {
    if (!clip) {
        engine::Log::Info("{}", NullClipLog);
        return;
    }
    // A clip that is already in the pool starts again on its own source, so asking twice does not
    // lay two loops over each other.
    const int32_t held = IndexOf(clip);
    engine::AudioSource* source = held >= 0 ? PoolSource(held) : FreeSource();
    if (source) {
        StartPool(*source, clip, true);
    }
    if (engine::AudioSource* oneShot = m_AudioSource.Get()) {
        oneShot->pitch = 1;
    }
}

void AudioManager::PlaySoundOneShot(const Clip& clip) {
    if (!clip) {
        engine::Log::Info("{}", NullClipLog);
        return;
    }
    if (engine::AudioSource* oneShot = m_AudioSource.Get()) {
        oneShot->pitch = 1;
        oneShot->PlayOneShot(clip, GameData::OptionSoundVolume);
    }
}

void AudioManager::PlaySoundWithIncreasingPitch(const Clip& clip) {
    engine::AudioSource* source = m_PitchAudioSource.Get();
    if (!clip || !source) {
        return;
    }
    const float now = engine::Time::TimeSinceStart();
    // Despite its name the field holds the moment of the last play. It starts at the lowest float,
    // so the first call lands here. After that, sounds at most 0.8 s apart climb one step each, up
    // to step 15.
    if (now - timeSinceLastPitchIncrease > TIME_BEFORE_PITCH_RESET) {
        pitchCount = InitialPitch;
        source->pitch = 1;
    } else {
        if (pitchCount < MaxPitchStep) {
            ++pitchCount;
        }
        source->pitch = GetSoundTone(pitchCount);
    }
    source->PlayOneShot(clip, GameData::OptionSoundVolume);
    timeSinceLastPitchIncrease = now;
}

// Step 49 is 440 / 27.5 = 16 times the clip's own pitch, and 12 steps double it. Step 1 gives 2^-4
// * 16 = 1, matching the plain pitch set on a reset; step 13 gives 2 and step 15 about 2.24.
float AudioManager::GetSoundTone(int32_t i) {
    const float exponent = static_cast<float>(i - kToneBase) / kSemitones;
    return std::pow(2.0f, exponent) * kConcertPitch / kLowestPiano;
}

void AudioManager::StopSound(const Clip& clip) {
    if (!clip) {
        return;
    }
    // Goes through all the slots, because PlaySound may have put the same clip on several of them.
    for (size_t i = 0; i < m_AudioSourcePool.size(); ++i) {
        engine::AudioSource* source = m_AudioSourcePool[i].Get();
        if (source && source->clip == clip) {
            source->Stop();
            source->loop = false;
            m_AudioPaused[i] = false;
        }
    }
}

void AudioManager::PauseAll() {
    for (size_t i = 0; i < m_AudioSourcePool.size(); ++i) {
        engine::AudioSource* source = m_AudioSourcePool[i].Get();
        if (source && source->IsPlaying()) {
            source->Pause();
            // Only what is sounding now gets marked, so ResumeAll does not touch sources that had
            // ended. A second PauseAll leaves earlier marks in place.
            m_AudioPaused[i] = true;
        }
    }
}

void AudioManager::ResumeAll() {
    for (size_t i = 0; i < m_AudioSourcePool.size(); ++i) {
        engine::AudioSource* source = m_AudioSourcePool[i].Get();
        if (source && m_AudioPaused[i]) {
            source->UnPause();
            m_AudioPaused[i] = false;
        }
    }
}

void AudioManager::StopAll() {
    for (size_t i = 0; i < m_AudioSourcePool.size(); ++i) {
        if (engine::AudioSource* source = m_AudioSourcePool[i].Get()) {
            source->Pause();
            source->Stop();
            source->loop = false;
        }
        m_AudioPaused[i] = false;
    }
    // The ride loops were just stopped along with the rest. Without this the controller would
    // still hold the old ride state and would not start its loop again.
    GameAudioController::ResetSounds();
}

void AudioManager::MuteMusic(bool muted) {
    if (!muted) {
        UnMuteMusic();
        return;
    }
    if (engine::AudioSource* music = MusicSource()) {
        music->volume = 0;
    }
    // The choice is recorded even when the main camera has no source to silence.
    MusicMuted = true;
    PlayerData::SetBoolSecure(MUSIC_MUTED, true);
}

void AudioManager::UnMuteMusic() {
    if (engine::AudioSource* music = MusicSource()) {
        music->volume = 1;
    }
    MusicMuted = false;
    PlayerData::SetBoolSecure(MUSIC_MUTED, false);
}

void AudioManager::MuteSFX(bool muted) {
    if (!muted) {
        UnMuteSFX();
        return;
    }
    SetEffectVolumes(0);
    SFXMuted = true;
    PlayerData::SetBoolSecure(SOUND_MUTED, true);
}

void AudioManager::UnMuteSFX() {
    SetEffectVolumes(1);
    SFXMuted = false;
    PlayerData::SetBoolSecure(SOUND_MUTED, false);
}

// Changes volumes only and leaves SFXMuted alone, which lets PauseSoundForVideo use it without
// altering the player's choice.
void AudioManager::SetEffectVolumes(float volume) {
    for (const auto& pooled : m_AudioSourcePool) {
        if (engine::AudioSource* source = pooled.Get()) {
            source->volume = volume;
        }
    }
    for (engine::AudioSource* source : {m_AudioSource.Get(), m_PitchAudioSource.Get()}) {
        if (source) {
            source->volume = volume;
        }
    }
}

void AudioManager::PauseSoundForVideo() {
    SetEffectVolumes(0);
    if (engine::AudioSource* music = MusicSource()) {
        music->volume = 0;
    }
}

// Applies the two flags again, so a player who had muted the music gets the effects back and the
// music stays silent.
void AudioManager::RestoreSound() {
    MuteMusic(MusicMuted);
    MuteSFX(SFXMuted);
}
