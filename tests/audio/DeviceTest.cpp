#include "AudioScene.h"

#include <chrono>
#include <thread>

namespace curbstorm::test {

// The sound device of the process: the tests' driver plays to nowhere in real time.
TEST(DeviceTest, PlaysThroughTheDefaultDevice) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    ASSERT_TRUE(Audio::Initialize());
    EXPECT_TRUE(Audio::HasDevice());
    EXPECT_TRUE(Audio::RenderLoopback(100).empty()); // not a loopback device
    SceneObject& object = World::Get().Create("sound");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = Tone(440, 0.05f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Audio::Update();
    EXPECT_FALSE(source.IsPlaying());
    Destroy(object);
    World::Get().RunDestruction();
    Audio::Shutdown();
    EXPECT_FALSE(Audio::HasDevice());
}

} // namespace curbstorm::test
