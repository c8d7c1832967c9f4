#pragma once

#include <string>

#include "engine/core/Component.h"

namespace scenes {

// For a panel that slides in on a named state and should slide out again by itself (the
// level-up panel): a fixed time after the entity's Animator last received `openName`, the
// entity's AnimatorMotion closes. A new `openName` while open starts the wait again; any other
// state after it (a panel held for the player to dismiss) stops the wait.
class TimedClose : public engine::Component {
public:
    std::string openName;
    float holdSeconds = 3.0f;

protected:
    void OnLateUpdate() override;

private:
    double seenTime_ = -1.0;
    double closeAt_ = -1.0;
};

}  // namespace scenes
