#pragma once
// The game scene's sound catalogue: every clip field of GameAudioController with the packaged sound
// it takes. A single clip is Audio/<Field>; a list is Audio/<Field>1 .. Audio/<Field>N.
//
//     MainSceneAudio::Assign(audio.AddComponent<GameAudioController>());
#include "core/GameAudioController.h"

#include <span>
#include <string>

namespace curbstorm {

class MainSceneAudio {
public:
    static constexpr const char* kFolder = "Audio/";

    struct Single {
        const char* name;
        GameAudioController::Clip GameAudioController::* field;
    };
    struct List {
        const char* name;
        GameAudioController::Clips GameAudioController::* field;
        int count;
    };

    static std::span<const Single> Singles();
    static std::span<const List> Lists();
    static std::string PathOf(const Single& single);
    // The path of the list's clip at `index`, counted from 0 (the file's number is one more).
    static std::string PathOf(const List& list, int index);

    // Loads every clip into its field. A missing sound is logged by the loader and leaves the field
    // empty (a single) or out of its list, and the game plays on without it.
    static void Assign(GameAudioController& catalogue);
};

} // namespace curbstorm
