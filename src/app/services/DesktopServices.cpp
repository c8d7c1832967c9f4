/*
 * Builds the desktop services on their folders and places them in a copy of the given service set.
 * Entries that Wire does not assign keep their values from base.
 */
#include "app/services/DesktopServices.h"

#include <filesystem>

namespace app {

std::string DesktopServices::FolderUnder(const std::string& dataFolder, const char* name) {
    std::error_code ec;
    const std::filesystem::path base = dataFolder.empty()
                                           ? std::filesystem::temp_directory_path(ec) / "capstake"
                                           : std::filesystem::path(dataFolder);
    return (base / name).string();
}

DesktopServices::DesktopServices(const std::string& dataFolder, const LogSink& log)
    : urlOpener(log),
      shareSheet(FolderUnder(dataFolder, "shared"), log),
      screenCapture(FolderUnder(dataFolder, "cache"), log) {}

// The result holds pointers to this object's members, so this object must stay in place and
// outlive every use of them.
engine::Services DesktopServices::Wire(const engine::Services& base) {
    engine::Services out = base;
    out.urlOpener = &urlOpener;
    out.shareSheet = &shareSheet;
    out.clock = &clock;
    out.screenCapture = &screenCapture;
    out.clipboard = &clipboard;
    return out;
}

}  // namespace app
