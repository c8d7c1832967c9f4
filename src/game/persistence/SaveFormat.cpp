#include "game/persistence/SaveFormat.h"

#include <string>

#include "engine/stores/SaveStore.h"
#include "game/persistence/StoreAccess.h"

namespace game {

namespace {

// One change of layout: what turns a save of version `from` into one of version from + 1.
struct Step {
    int from;
    void (*apply)(engine::SaveStore& saves);
};

// Version 1 only adds the version itself; a later step renames or converts keys here.
constexpr Step kSteps[] = {
    {0, [](engine::SaveStore&) {}},
};

}  // namespace

void SaveFormat::Upgrade(engine::SaveStore& saves) {
    int version = StoreAccess::Read(saves, keys::SaveFormat, 0);
    if (version > kCurrent) {
        saves.ReportOnce("newer format", keys::SaveFormat.name,
                         "The saved game was written by a newer version of the game (format " +
                             std::to_string(version) +
                             "); it is read as far as this version understands it.");
        return;
    }
    for (const Step& step : kSteps) {
        if (step.from == version) {
            step.apply(saves);
            ++version;
        }
    }
    StoreAccess::Write(saves, keys::SaveFormat, version);
}

}  // namespace game
