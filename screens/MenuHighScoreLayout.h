#pragma once
// The high-score screen's scene objects: the ribbon and the best score at the top, the run's
// rider on a burst in the middle, and a tap anywhere to go on.
class MenuHighScore;

class MenuHighScoreLayout {
public:
    static MenuHighScore& Build();
};
