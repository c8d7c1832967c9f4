#include "app/services/DesktopLocalClock.h"

#include <ctime>

namespace app {

engine::LocalTime DesktopLocalClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    engine::LocalTime out;
    if (now == static_cast<std::time_t>(-1) || ::localtime_r(&now, &local) == nullptr) {
        return out;  // a clock that cannot be read shows the default noon
    }
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    return out;
}

}  // namespace app
