#include "progression/DailyTaskManager.h"

// The order is part of nothing stored, but the list is the game's: four- and five-letter words
// of the street, and one of six.
const std::array<std::string_view, DailyTaskManager::WordCount> DailyTaskManager::Words{
    "wild",  "dark",  "ramp",  "rail",  "fish",  "bail",   "jump",  "flip",  "spin",  "vert",
    "pads",  "grip",  "cool",  "sick",  "coin",  "indy",   "nose",  "city",  "foot",  "hand",
    "grab",  "body",  "back",  "pick",  "rock",  "roll",   "rear",  "kick",  "look",  "down",
    "heel",  "ride",  "knee",  "tail",  "wall",  "turn",   "fast",  "dude",  "race",  "dash",
    "curb",  "deck",  "mute",  "judo",  "hang",  "pogo",   "belt",  "beef",  "walk",  "over",
    "side",  "sack",  "snap",  "ball",  "anti",  "slob",   "bean",  "acid",  "cave",  "drop",
    "trick", "grind", "stunt", "glide", "boost", "wheel",  "board", "score", "stale", "smith",
    "laser", "blast", "ollie", "combo", "front", "comply", "disco", "magic", "stand", "point",
    "swing", "under", "hitch", "elbow", "funky", "stall",  "slide", "plant", "split", "blunt",
    "slash", "crazy", "sweet", "wacky", "quick", "turbo",  "bonus", "shred", "style", "ledge",
    "crail", "japan", "super", "axle",  "power", "alley",  "roast", "twist", "salad", "crook",
    "camel", "alpha", "grape", "break", "block", "pivot",  "fakie", "primo", "hippy", "plok",
};
