#pragma once

#include "engine/core/Component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class SaveArchive;

// The firm's stock of boosts, won at level-ups and spent on portfolio companies: product pivots,
// exit mentors, incubator places, management training and market experts.
class PowerUps : public engine::Component {
public:
    int pivotBoosts = 1;
    int exitBoosts = 1;
    int valueBoosts = 1;
    int teamBoosts = 1;
    int marketBoosts = 1;
    bool isNewGame = false;
    // Must be set before the entity is created: it is read on creation.
    bool isTutorialOverride = false;

    // Designer values: the counter labels of the boost panel, each may be unassigned.
    engine::Label* pivotCount = nullptr;
    engine::Label* exitCount = nullptr;
    engine::Label* valueCount = nullptr;
    engine::Label* teamCount = nullptr;
    engine::Label* marketCount = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    // Adds a level-up gift to the counters, in the gift's order (exit, incubator, pivot, team,
    // market).
    void LevelUpBoosts(int exit, int value, int pivot, int team, int market);
    void Refresh();
    void SaveBoosts();
    void LoadBoosts();
    // The five counters, under their save keys.
    void Persist(SaveArchive& a);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    // Writes its share of the save (pausing and quitting write a checkpoint too).
    void OnCheckpoint() override;
};

}  // namespace game
