/*
 * Checks the path, makes the drawing objects if this is the first picture, makes the target
 * folder, then draws the scene and writes the PNG. Each step that fails fills in the error and
 * ends the call, so nothing is drawn for a path that was refused.
 */
#include "app/window/SceneSnapshot.h"

#include <filesystem>

#include "app/art/ArtLibrary.h"
#include "app/render/FontLibrary.h"
#include "app/render/OffscreenCanvas.h"
#include "app/render/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/input/FocusNavigator.h"

namespace app {

SceneSnapshot::SceneSnapshot(int width, int height) : width_(width), height_(height) {}

SceneSnapshot::~SceneSnapshot() {
    // The canvas was made from the art and the fonts, so it goes before them.
    canvas_.reset();
    fonts_.reset();
    art_.reset();
}

bool SceneSnapshot::Save(engine::Scene& scene, const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "a screenshot needs a file name, e.g. \"screenshot build/screenshots/menu.png\"";
        return false;
    }
    // The screen scripts name their shots "@OUT@/NAME.png" for tools/screenshots.sh to fill in;
    // run as they are, they would leave a folder called @OUT@ wherever the game was started.
    if (path.find(kUnfilledFolder) != std::string::npos) {
        error = "the path \"" + path + "\" still holds the placeholder " + kUnfilledFolder +
                ": run the script through tools/screenshots.sh BINARY OUTDIR, which fills it in";
        return false;
    }
    // The canvas is made last, so having it means the other two exist as well.
    if (!canvas_) {
        art_ = std::make_unique<ArtLibrary>();
        fonts_ = std::make_unique<FontLibrary>();
        canvas_ = std::make_unique<OffscreenCanvas>(*art_, *fonts_, width_, height_);
    }
    // Asked on every call, because a canvas that failed is kept and not made again.
    if (!canvas_->IsReady()) {
        error = canvas_->Error();
        return false;
    }
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare name such as "menu.png" has no parent, and there is no folder to make.
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            error = "the folder " + parent.string() + " could not be made: " + ec.message();
            return false;
        }
    }
    const engine::FocusNavigator* navigator = scene.Find<engine::FocusNavigator>();
    // Set for each picture, since the renderer is kept between them and would otherwise hold the
    // last scene's entity.
    canvas_->GetRenderer()->SetFocusHighlight(navigator ? navigator->FocusedEntity() : nullptr);
    canvas_->Draw(scene);
    return canvas_->SavePng(path, error);
}

}  // namespace app
