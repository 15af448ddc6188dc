#pragma once
// The daily-task tab's scene objects: the streak's five day tiles, the day's prize, the word or
// the day-complete panel, the clock to midnight and the tab bar.
class MenuDailyTask;

class MenuDailyTaskLayout {
public:
    static MenuDailyTask& Build();
};
