#pragma once
// The rank badges of the scene: one picture for each band of ranks, and the badge of ranks past
// the last, kept as hidden templates that the rank displays copy.
class MissionBadges;

class MissionBadgesLayout {
public:
    static MissionBadges& Build();
};
