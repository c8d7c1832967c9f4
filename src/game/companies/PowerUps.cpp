#include "game/companies/PowerUps.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/stores/SaveStore.h"
#include "engine/widgets/Label.h"

namespace game {
namespace {

void Show(engine::Label* label, int count) {
    if (label != nullptr) {
        label->text = std::to_string(count);
    }
}

}  // namespace

void PowerUps::VisitFields(engine::FieldVisitor& v) {
    v.Field("pivotBoosts", pivotBoosts);
    v.Field("exitBoosts", exitBoosts);
    v.Field("valueBoosts", valueBoosts);
    v.Field("teamBoosts", teamBoosts);
    v.Field("marketBoosts", marketBoosts);
    v.Field("isNewGame", isNewGame);
    v.Field("isTutorialOverride", isTutorialOverride);
}

void PowerUps::OnCreate() {
    isNewGame = GetScene().Saves().LoadFlag("isNewGame", isNewGame);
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
    const engine::SaveStore& saves = GetScene().Saves();
    teamBoosts = saves.LoadInt(teamKey, teamBoosts);
    exitBoosts = saves.LoadInt(exitKey, exitBoosts);
    valueBoosts = saves.LoadInt(valueKey, valueBoosts);
    pivotBoosts = saves.LoadInt(pivotKey, pivotBoosts);
    marketBoosts = saves.LoadInt(marketKey, marketBoosts);
}

void PowerUps::SaveBoosts() {
    if (isTutorialOverride) {
        return;
    }
    engine::SaveStore& saves = GetScene().Saves();
    saves.SaveInt(teamKey, teamBoosts);
    saves.SaveInt(exitKey, exitBoosts);
    saves.SaveInt(valueKey, valueBoosts);
    saves.SaveInt(pivotKey, pivotBoosts);
    saves.SaveInt(marketKey, marketBoosts);
}

void PowerUps::OnAppPause(bool paused) {
    (void)paused;
    SaveBoosts();
}

void PowerUps::OnAppQuit() {
    SaveBoosts();
}

}  // namespace game
