/*
 * Moves one reel by changing its entity's local height and reads the symbol it stops on. The
 * machine's notification starts a random spin, SpinTo a chosen one; both work out a step count
 * first and leave the movement to the Rotate routine.
 */
#include "game/minigames/FruitMRow.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "game/minigames/FruitMControl.h"

namespace game {

namespace {

constexpr int kCyclePlaces = FruitMRow::symbolCount * 3;
// Absorbs rounding from the repeated additions, yet stays well below one step of 0.5, so heights
// between symbols read as "".
constexpr float kReadMargin = 0.1f;

// The reel's place in its cycle of 21, where 0 is the first Diamond (and the last).
int CyclePlace(float y) {
    const int k = static_cast<int>(std::lround((y - FruitMRow::stripStart) / FruitMRow::step));
    // The second modulo brings a negative remainder back into 0 to 20.
    return ((k % kCyclePlaces) + kCyclePlaces) % kCyclePlaces;
}

}  // namespace

void FruitMRow::VisitFields(engine::FieldVisitor& v) {
    v.Field("rowStopped", rowStopped);
    v.Field("stoppedSlot", stoppedSlot);
    v.Field("randomValue", randomValue);
    v.Field("timeInterval", timeInterval);
    if (v.IsDump()) {
        float y = Y();
        v.Field("y", y);
    }
}

float FruitMRow::Y() const {
    return GetEntity().localPosition.y;
}

void FruitMRow::SetY(float y) {
    GetEntity().localPosition.y = y;
}

float FruitMRow::PlaceOf(int symbol) {
    return stripStart + symbolPitch * static_cast<float>(symbol);
}

std::string FruitMRow::CheckPos(float y) {
    // Runs one past the last symbol, since the strip ends in a second Diamond: height -0.18
    // matches i = 7, which wraps to index 0.
    for (int i = 0; i <= symbolCount; ++i) {
        const float place = PlaceOf(i);
        if (y > place - kReadMargin && y < place + kReadMargin) {
            return symbols[i % symbolCount];
        }
    }
    return "";
}

int FruitMRow::WholeSymbols(int steps) {
    // 61 and 62 both become 63, while 60 stays.
    const int remainder = steps % 3;
    return remainder == 1 ? steps + 2 : remainder == 2 ? steps + 1 : steps;
}

void FruitMRow::OnStart() {
    machine_ = GetEntity().GetComponentInParent<FruitMControl>();
    if (machine_) {
        machine_->Subscribe(*this);
    }
}

void FruitMRow::OnDestroy() {
    if (machine_) {
        machine_->Unsubscribe(*this);
    }
}

void FruitMRow::StartRotating() {
    engine::RandomSource& random = GetScene().Random();
    const float interval = random.Range(0.01f, 0.05f);
    const int steps = WholeSymbols(random.Range(60, 120));
    StartRoutine(Rotate(steps, interval));
}

void FruitMRow::SpinTo(int symbol, int minSteps, float interval) {
    const int target = 3 * (((symbol % symbolCount) + symbolCount) % symbolCount);
    const int from = CyclePlace(Y());
    // Adds 0 to 20 steps to land on the target. From Diamond (0) to Bar (9) with minSteps 60: 9 -
    // 0 - 60 = -51, which wraps to 12, so 72 steps, and 72 mod 21 is 9.
    const int extra = ((target - from - minSteps) % kCyclePlaces + kCyclePlaces) % kCyclePlaces;
    StartRoutine(Rotate(minSteps + extra, interval));
}

engine::Routine FruitMRow::Rotate(int steps, float interval) {
    stoppedSlot.clear();
    rowStopped = false;
    timeInterval = interval;
    randomValue = steps;
    for (int i = 0; i < randomValue; ++i) {
        // The limit -0.5 lies between the last step before the top Diamond (-0.68) and that
        // Diamond (-0.18), so only the Diamond wraps, and the step below then leaves the bottom
        // one.
        if (Y() >= wrapAt) {
            SetY(stripStart);
        }
        SetY(Y() + step);
        co_await engine::WaitSeconds{timeInterval};
    }
    stoppedSlot = CheckPos(Y());
    rowStopped = true;
}

}  // namespace game
