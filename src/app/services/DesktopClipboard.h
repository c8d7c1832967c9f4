#pragma once

#include "engine/services/Services.h"

namespace app {

// The desktop's clipboard, through SDL (needs the video subsystem, which the window starts).
class DesktopClipboard : public engine::Clipboard {
public:
    bool SetText(const std::string& text) override;
};

}  // namespace app
