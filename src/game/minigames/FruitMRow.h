#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class FruitMControl;

// One reel of the fruit machine: a vertical strip of symbols 1.5 apart that moves up in steps
// of 0.5 and wraps from its top Diamond to its bottom one. Its entity's local y says which
// symbol shows in the window. A spin runs a whole number of symbols, so it always stops on one.
class FruitMRow : public engine::Component {
public:
    static constexpr float step = 0.5f;
    static constexpr float stripStart = -10.68f;
    static constexpr float wrapAt = -0.5f;
    static constexpr float symbolPitch = 1.5f;
    // The symbols of the strip from its start, each three steps on; the last Diamond is the
    // first again.
    static constexpr int symbolCount = 7;
    static constexpr const char* symbols[symbolCount] = {"Diamond", "Crown",  "Melon", "Bar",
                                                         "Seven",   "Cherry", "Lemon"};

    bool rowStopped = true;
    std::string stoppedSlot;
    int randomValue = 0;
    float timeInterval = 0.0f;

    void VisitFields(engine::FieldVisitor& v) override;

    // Starts a spin of a random number of steps at a random speed.
    void StartRotating();
    // A spin that stops on the symbol `symbol` (an index of `symbols`) after at least
    // `minSteps` steps, `interval` seconds apart: the casino story's scripted rolls.
    void SpinTo(int symbol, int minSteps, float interval);
    // The symbol shown at reel height y, or "" between symbols.
    static std::string CheckPos(float y);
    // A spin's step count raised to the next multiple of three.
    static int WholeSymbols(int steps);
    // The strip height of a symbol, from its index.
    static float PlaceOf(int symbol);
    float Y() const;
    // Puts the reel on a symbol at once (the development shortcut's key).
    void SetY(float y);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Rotate(int steps, float interval);

    FruitMControl* machine_ = nullptr;
};

}  // namespace game
