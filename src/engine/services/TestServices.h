#pragma once

#include <string>
#include <vector>

#include "engine/services/Services.h"

namespace engine {

// Recording doubles of the platform services, for headless runs and tests.
class TestUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
    std::vector<std::string> opened;
};

class TestShareSheet : public ShareSheet {
public:
    struct Shared {
        std::string imagePath, subject, text;
    };
    void Share(const std::string& imagePath, const std::string& subject,
               const std::string& text) override;
    std::vector<Shared> shared;
};

// An advert network in test mode: ready after readyDelay seconds, and every advert shown ends
// with `nextResult` after showDuration seconds.
class TestAdvertService : public AdvertService {
public:
    void Initialise(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    void Update(float dt) override;

    float readyDelay = 0.0f;
    float showDuration = 0.0f;
    AdvertResult nextResult = AdvertResult::Finished;
    bool isInitialised = false;
    std::vector<std::string> shown;

private:
    float sinceInitialise_ = 0.0f;
    bool isShowing_ = false;
    bool hasAnnouncedReady_ = false;
    float showElapsed_ = 0.0f;
    std::string showingPlacement_;
};

class TestLocalClock : public LocalClock {
public:
    LocalTime Now() const override { return now; }
    LocalTime now;
};

class TestScreenCapture : public ScreenCapture {
public:
    std::string CapturePng(const std::string& fileName) override;
    std::vector<std::string> captured;
};

class TestClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::vector<std::string> texts;
};

// One of each, wired into a Services value.
class TestServices {
public:
    TestServices();
    TestUrlOpener urlOpener;
    TestShareSheet shareSheet;
    TestAdvertService adverts;
    TestLocalClock clock;
    TestScreenCapture screenCapture;
    TestClipboard clipboard;
    Services services;
};

}  // namespace engine
