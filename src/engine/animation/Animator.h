#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// An entity's animation controller. The game sends it named states, triggers and flags; it
// records every one (tests read them) and keeps the current state. How a state looks in motion
// (a slide, a fade, a flip, a pulse) is chosen per entity by the scene builder: see AnimatorMotion.
class Animator : public Component {
public:
    struct Record {
        enum class Kind { State, Trigger, Flag } kind;
        std::string name;
        bool value = true;
        long long frame = 0;
    };

    void Play(const std::string& state);
    void SetTrigger(const std::string& trigger);
    void SetBool(const std::string& flag, bool value);
    bool GetBool(const std::string& flag) const;

    const std::string& CurrentState() const { return currentState_; }
    // The most recent trigger or state change, and when (game time, seconds).
    const std::string& LastChange() const { return lastChange_; }
    double LastChangeTime() const { return lastChangeTime_; }
    const std::vector<Record>& History() const { return history_; }
    bool WasTriggered(const std::string& trigger) const;
    void ClearHistory() { history_.clear(); }

private:
    void Note(Record::Kind kind, const std::string& name, bool value);

    std::string currentState_;
    std::string lastChange_;
    double lastChangeTime_ = -1.0;
    std::map<std::string, bool> flags_;
    std::vector<Record> history_;
};

}  // namespace engine
