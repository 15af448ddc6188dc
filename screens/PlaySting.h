#pragma once
// The drum roll of the play buttons, as a run is about to start; silent without the scene's
// sound controller or player.
void PlayRunSting();
