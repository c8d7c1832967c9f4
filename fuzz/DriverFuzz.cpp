// The headless driver fed any bytes as a script, line by line, on a small scene of a camera,
// a card and a button. Lines that would write files (screenshot) or run for long (numbers of
// more than three digits, exponents) are left out: they are the commands' work, not parsing.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/HeadlessDriver.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/HitArea.h"
#include "engine/random/SeededRandom.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"

namespace {

void BuildTable(engine::Scene& scene) {
    scene.CreateEntity("camera").AddComponent<engine::Camera>();
    engine::Entity& card = scene.CreateEntity("card");
    card.size = {2.0f, 3.0f};
    card.AddComponent<engine::HitArea>();
    engine::Entity& canvas = scene.CreateEntity("canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Entity& button = scene.CreateEntity("DealButton", &canvas);
    button.size = {100.0f, 100.0f};
    button.AddComponent<engine::Button>();
}

bool IsQuick(const std::string& line) {
    if (line.find("screenshot") != std::string::npos) {
        return false;
    }
    int digits = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        digits = std::isdigit(c) ? digits + 1 : 0;
        if (digits > 3 || ((c == 'e' || c == 'E') && i > 0 &&
                           std::isdigit(static_cast<unsigned char>(line[i - 1])))) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Runtime runtime(std::make_unique<engine::SeededRandom>(1), "");
    runtime.RegisterScene("Table", BuildTable);
    runtime.LoadScene("Table");
    runtime.ApplyPendingLoad();
    std::ostringstream out, err;
    app::HeadlessDriver driver(runtime, 0.25f, out, err);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    int number = 0;
    while (!driver.HasQuit() && std::getline(in, line)) {
        if (IsQuick(line)) {
            driver.Execute(line, ++number);
        }
    }
    return 0;
}
