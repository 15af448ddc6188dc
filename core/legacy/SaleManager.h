#pragma once
// The weekend sale's clock, in local time: the sale runs from Saturday 00:00 to Monday 00:00.
#include "engine/scene/Clock.h"

#include <string>

class SaleManager {
public:
    // Weekdays as the calendar counts them, Sunday first.
    enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

    static bool IsSaleDay();
    static bool IsSaleDay(engine::Clock::TimePoint now);
    // "D DAYS hh:mm:ss" until the next Monday 00:00, respectively the next Saturday 00:00.
    static std::string TimeUntilSaleEnd();
    static std::string TimeUntilSaleEnd(engine::Clock::TimePoint now);
    static std::string TimeUntilNextSale();
    static std::string TimeUntilNextSale(engine::Clock::TimePoint now);
    // The next time of day of `date` that falls on `weekday`, strictly after `date`.
    static engine::Clock::TimePoint Next(engine::Clock::TimePoint date, DayOfWeek weekday);

private:
    static std::string TimeUntilMidnightOf(engine::Clock::TimePoint now, DayOfWeek weekday);
};
