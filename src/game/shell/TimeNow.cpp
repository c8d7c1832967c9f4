/*
 * Fills a time label and a weekday label once, on creation, from a single clock reading, so the
 * two cannot disagree around midnight.
 */
#include "game/shell/TimeNow.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/widgets/Label.h"

namespace game {

std::string TimeNow::TimeString(int hour, int minute) {
    const bool isAfternoon = hour > 12;
    const int shown = isAfternoon ? hour - 12 : hour;
    return std::to_string(shown) + (minute < 10 ? ".0" : ".") + std::to_string(minute) +
           (isAfternoon ? " pm" : " am");
}

// Zeller's congruence, for the Gregorian calendar.
std::string TimeNow::DayName(int year, int month, int day) {
    // The congruence counts from Saturday, so index 0 is Saturday.
    static const char* const kDays[] = {"Saturday",  "Sunday",   "Monday", "Tuesday",
                                        "Wednesday", "Thursday", "Friday"};
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    const int k = year % 100;
    const int j = year / 100;
    // Day 1 of month 1, 2000 becomes month 13 of 1999: 1 + 36 + 99 + 24 + 4 + 95 = 259, and 259 %
    // 7 = 0, a Saturday.
    const int h = (day + 13 * (month + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;
    // In C++ a negative sum leaves a negative remainder; adding 7 keeps the index within 0 to 6.
    return kDays[(h + 7) % 7];
}

void TimeNow::OnCreate() {
    const engine::LocalClock* clock = GetScene().GetServices().clock;
    const engine::LocalTime now = clock ? clock->Now() : engine::LocalTime{};
    if (timeText) {
        timeText->text = TimeString(now.hour, now.minute);
    }
    if (dayText) {
        dayText->text = DayName(now.year, now.month, now.day);
    }
}

}  // namespace game
