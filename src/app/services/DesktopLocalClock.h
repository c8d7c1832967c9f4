#pragma once

#include "engine/services/Services.h"

namespace app {

// The computer's own clock in its local time zone.
class DesktopLocalClock : public engine::LocalClock {
public:
    engine::LocalTime Now() const override;
};

}  // namespace app
