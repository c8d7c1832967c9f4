#pragma once

namespace engine {
class SaveStore;
}  // namespace engine

namespace game {

// The version of the save's layout, kept in the save under keys::SaveFormat. A save is brought
// up to the current version before any manager reads it, one step at a time; a change to the
// layout (a key renamed, a kind changed, a field moved) adds its step to the table in the .cpp
// and raises kCurrent, so that saves on players' devices keep loading.
class SaveFormat {
public:
    // 0: the layout written before the version was kept. 1: the same keys, with the version.
    static constexpr int kCurrent = 1;

    // Applies the steps from the save's version to kCurrent and writes the new version. A save
    // from a newer game is read as far as this one understands it, and the player is told.
    static void Upgrade(engine::SaveStore& saves);
};

}  // namespace game
