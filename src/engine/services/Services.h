#pragma once

#include <functional>
#include <string>

#include "engine/core/Vec2.h"

namespace engine {

// Opens a web or mail address in the player's browser or mail program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Returns false when the address is not a web or mail address or cannot be opened.
    virtual bool Open(const std::string& url) = 0;
};

// The system share sheet: an image file with a subject and a text.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const std::string& imagePath, const std::string& subject,
                       const std::string& text) = 0;
};

enum class AdvertResult { Finished, Skipped, Failed };

// A rewarded-advert network: initialise, ask whether a placement is ready, show it, and hear
// back when it is ready and how it ended.
class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void Initialise(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
    // Steps the advert's own clock; the runtime calls it once per frame.
    virtual void Update(float dt) { (void)dt; }
    std::function<void(const std::string& placement)> onReady;
    std::function<void(const std::string& placement, AdvertResult result)> onFinished;
};

struct LocalTime {
    int year = 2026, month = 1, day = 1, hour = 12, minute = 0, second = 0;
};

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalTime Now() const = 0;
};

// Screen capture with PNG encoding into the app's temporary folder.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // Writes the next drawn frame to the file name in the cache folder; returns its full path,
    // or an empty string when capture is not possible.
    virtual std::string CapturePng(const std::string& fileName) = 0;
};

// The system clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the text could not be put on the clipboard.
    virtual bool SetText(const std::string& text) = 0;
};

// The platform services the game reaches through the scene. Each pointer is set by the app
// (desktop implementations) or by a test (recording implementations); none is owned here.
class Services {
public:
    UrlOpener* urlOpener = nullptr;
    ShareSheet* shareSheet = nullptr;
    AdvertService* adverts = nullptr;
    LocalClock* clock = nullptr;
    ScreenCapture* screenCapture = nullptr;
    Clipboard* clipboard = nullptr;
    std::string appIdentifier = "uk.capstake.game";
    // The run code of the game being played (game::RunCode), set by the app; empty when the
    // game's seed is not known.
    std::string runCode;
};

}  // namespace engine
