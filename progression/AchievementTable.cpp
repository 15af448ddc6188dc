// The fixed achievement table, in index order. Names are part of the stored keys.
#include "progression/Achievements.h"

using enum AchievementType;

// Row order matters, because AddProgressToSpecificAchievements addresses feats by position, and a
// renamed row reads and writes new keys, losing sight of its stored progress. The factories'
// results are built directly in the array elements, so the address each constructor registers is
// that of the element itself, although copying is deleted. For incremental rows the last number is
// the step count: "Make It Rain" splits 100000 into 100 steps of 1000, so progress of 25500 is 25
// whole steps.
std::array<Achievements, Achievements::AchievementCount> Achievements::AchievementsArray{{
    OneRun("Point Horde", ScorePoints, 100000, "AA"),
    OneRun("The Best There Is", ScorePoints, 500000, "AQ"),
    OneRun("The Best There Was", ScorePoints, 1000000, "Ag"),
    OneRun("The Best There Ever Will Be", ScorePoints, 2500000, "Aw"),
    OneRun("Never Gives Up", Resurrect, 2, "BA"),
    OneRun("Board That Gravity Forgot", AirTime, 30, "BQ"),
    Incremental("Make It Rain", SpendCoins, 100000, 100, "Bg"),
    OneRun("And That's The Bottom Line", CollectExactCoins, 316, "Bw"),
    OneRun("Best Since Day One", CollectExactCoins, 434, "CA"),
    OneRun("Booyaka Booyaka", CollectExactCoins, 619, "CQ"),
    OneRun("It's Over 9000", HaveCoins, 9001, "Cg"),
    Incremental("Crash Test Dummy", Crash, 100, 100, "Cw"),
    OneRun("I Have the Power", UseAllPowerups, 1, "DA"),
    OneRun("Feed Me More", UseAllConsumables, 1, "DQ"),
    OneRun("This Gonna Be Good", BuyConsumable, 1, "Dg"),
    Incremental("Mission Possible", CompleteMission, 10, 10, "Dw"),
    Incremental("Mission Improbable", CompleteMission, 25, 25, "EA"),
    Incremental("Mission Impossible", CompleteMission, 50, 50, "EQ"),
    Incremental("And You Can't Teach That", CompleteMission, 100, 100, "Eg"),
    OneRun("Maxed Out", UpgradePowerup, 1, "Ew"),
    OneRun("A New Power Is Rising", RankUp, 1, "FA"),
    Incremental("Maxing and Relaxing", RankUp, 35, 35, "FQ"),
    Incremental("Inconceivable", RankUp, 98, 98, "Fg"),
}};
