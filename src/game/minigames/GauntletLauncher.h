#pragma once

namespace game {

class Startup;

// Whoever runs the gauntlet for a company the firm must now steer: a company event whose
// outcome hands the firm the wheel starts it here. The event manager finds it by this type; a
// scene without one leaves the event without effect and without a notice.
class GauntletLauncher {
public:
    virtual ~GauntletLauncher() = default;

    virtual void LaunchFromRandom(Startup& companyRef) = 0;
    // A game, or its screens, over the table: notices wait until it has handed the table back.
    virtual bool IsRunning() const = 0;
};

}  // namespace game
