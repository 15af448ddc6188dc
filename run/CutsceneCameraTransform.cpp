/*
 * Defines the fixed menu poses, each as a position, Euler angles in degrees and a field of view.
 */
#include "run/CutsceneCameraTransform.h"

using engine::Vec3;
using C = CutsceneCameraTransform;

const C C::TRKV_MAINMENU{Vec3(2.229f, 0.137f, -6.187f), Vec3(346.5219f, 280.54f, 0.2349326f), 45};
// Differs from TRKV_MAINMENU only in its second angle, 277 instead of 280.54.
const C C::MAIN_MENU_FIRST_PLAY{Vec3(2.229f, 0.137f, -6.187f), Vec3(346.5219f, 277, 0.2349326f),
                                45};
const C C::TRKV_STORE{Vec3(0.23f, 0.58f, -1.5f), Vec3(17, 134, 0), C::DefaultFieldOfView};
const C C::TRKV_MORECOINS{Vec3(0), Vec3(0), C::DefaultFieldOfView};
const C C::TRKV_OPTIONS{Vec3(0.1f, 0.71f, 0.33f), Vec3(14, 180, 0), C::DefaultFieldOfView};
const C C::TRKV_COSTUMES{Vec3(0.2563308f, 0.4140425f, -1.957166f), Vec3(15, 245, 0),
                         C::DefaultFieldOfView};
// Angles may be negative: -58 is the same heading as 302.
const C C::TRKV_MISSIONS{Vec3(-0.25f, 0.416f, -1.48f), Vec3(28, -58, -1.481f),
                         C::DefaultFieldOfView};
const C C::TRKV_ACHIEVEMENTS{Vec3(-0.72f, 0.55f, -1.2f), Vec3(27, 243, -1.2f),
                             C::DefaultFieldOfView};
