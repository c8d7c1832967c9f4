#pragma once

#include <functional>
#include <string>
#include "app/services/ShareQueue.h"
#include "engine/services/Services.h"

namespace app {

// The desktop's stand-in for a phone's share sheet: the picture is copied into the "shared"
// folder, a text file with the subject and the text is written next to it (same name, .txt),
// and the folder is opened for the player to take them wherever they like.
class DesktopShareSheet : public engine::ShareSheet {
public:
    using LogSink = std::function<void(const std::string&)>;

    explicit DesktopShareSheet(std::string sharedFolder, LogSink log = {},
                               std::string program = "xdg-open");

    // A picture that is still being captured is shared as soon as it is there.
    void Share(const std::string& imagePath, const std::string& subject,
               const std::string& text) override;
    // Finishes shares whose picture was not written yet; the window calls it every frame.
    void Update();

    const std::string& SharedFolder() const { return sharedFolder_; }

private:
    bool TryShare(const ShareQueue::Request& request);
    void Say(const std::string& message) const;

    std::string sharedFolder_;
    LogSink log_;
    std::string program_;
    ShareQueue queue_;
};

}  // namespace app
