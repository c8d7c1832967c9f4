#pragma once

#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace app {

class ArtLibrary;
class FontLibrary;
class OffscreenCanvas;

// A picture of a scene as the window would show it (the keyboard's focus ring included), drawn
// without a window and written as a PNG: the headless driver's "screenshot" command and the
// screenshot tool. The art and the fonts are made once, with the first picture.
class SceneSnapshot {
public:
    explicit SceneSnapshot(int width = 1920, int height = 1080);
    ~SceneSnapshot();
    SceneSnapshot(const SceneSnapshot&) = delete;
    SceneSnapshot& operator=(const SceneSnapshot&) = delete;

    // The placeholder the screen scripts write for the output folder. A path still holding it
    // is refused.
    static constexpr const char* kUnfilledFolder = "@OUT@";

    // Draws the scene and writes it to path (making its folder); false with a message.
    bool Save(engine::Scene& scene, const std::string& path, std::string& error);

private:
    int width_;
    int height_;
    std::unique_ptr<ArtLibrary> art_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<OffscreenCanvas> canvas_;
};

}  // namespace app
