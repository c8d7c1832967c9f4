#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
struct LocalTime;
}  // namespace engine

namespace game {

// A clock label: the local time when the screen was made ("9.05 am", "1.30 pm") and the day of
// the week. It is not refreshed afterwards.
class TimeNow : public engine::Component {
public:
    engine::Label* timeText = nullptr;
    engine::Label* dayText = nullptr;

    // "9.05 am": hours 0 to 12 with " am", 13 to 23 less twelve with " pm".
    static std::string TimeString(int hour, int minute);
    // The English name of the weekday of a date, "Monday" and so on.
    static std::string DayName(int year, int month, int day);

protected:
    void OnCreate() override;
};

}  // namespace game
