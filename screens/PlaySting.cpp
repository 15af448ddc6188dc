/*
 * Plays the sound controller's MenuBongoTry through the audio manager, looking both up anew at
 * each call.
 */
#include "screens/PlaySting.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"

void PlayRunSting() {
    if (GameAudioController* sounds = GameAudioController::Instance.Get()) {
        if (AudioManager* player = AudioManager::Manager.Get()) {
            player->PlaySound(sounds->MenuBongoTry);
        }
    }
}
