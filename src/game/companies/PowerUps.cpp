#include "game/companies/PowerUps.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "game/persistence/SaveArchive.h"
#include "game/persistence/SavedGame.h"

namespace game {
namespace {

void Show(engine::Label* label, int count) {
    if (label != nullptr) {
        label->text = std::to_string(count);
    }
}

}  // namespace

void PowerUps::VisitFields(engine::FieldVisitor& v) {
    SaveArchive shown = SaveArchive::Showing(v);
    Persist(shown);
    v.Field("isNewGame", isNewGame);
    v.Field("isTutorialOverride", isTutorialOverride);
}

void PowerUps::OnCreate() {
    isNewGame = SavedGame::IsNewGame(GetScene().Saves(), isNewGame);
    if (!isNewGame || isTutorialOverride) {
        LoadBoosts();
        return;
    }
    pivotBoosts = 0;
    exitBoosts = 0;
    valueBoosts = 0;
    teamBoosts = 0;
    marketBoosts = 0;
}

void PowerUps::OnStart() {
    Refresh();
}

void PowerUps::OnUpdate() {
    if (GetScene().GetInput().GetKeyDown(engine::Key::W)) {
        LevelUpBoosts(1, 1, 1, 1, 1);
    }
}

void PowerUps::LevelUpBoosts(int exit, int value, int pivot, int team, int market) {
    exitBoosts += exit;
    valueBoosts += value;
    pivotBoosts += pivot;
    teamBoosts += team;
    marketBoosts += market;
    Refresh();
}

void PowerUps::Refresh() {
    Show(pivotCount, pivotBoosts);
    Show(exitCount, exitBoosts);
    Show(valueCount, valueBoosts);
    Show(teamCount, teamBoosts);
    Show(marketCount, marketBoosts);
}

void PowerUps::LoadBoosts() {
    if (isTutorialOverride) {
        pivotBoosts = exitBoosts = valueBoosts = teamBoosts = marketBoosts = 1;
        return;
    }
    SaveArchive loading = SaveArchive::Loading(GetScene());
    Persist(loading);
}

void PowerUps::SaveBoosts() {
    if (isTutorialOverride) {
        return;
    }
    SaveArchive saving = SaveArchive::Saving(GetScene().Saves());
    Persist(saving);
}

void PowerUps::Persist(SaveArchive& a) {
    a.Field(keys::TeamBoosts, "teamBoosts", teamBoosts);
    a.Field(keys::ExitBoosts, "exitBoosts", exitBoosts);
    a.Field(keys::ValueBoosts, "valueBoosts", valueBoosts);
    a.Field(keys::PivotBoosts, "pivotBoosts", pivotBoosts);
    a.Field(keys::MarketBoosts, "marketBoosts", marketBoosts);
}

void PowerUps::OnCheckpoint() {
    SaveBoosts();
}

}  // namespace game
