/*
 * Records what is asked of each platform service in a vector and answers with success, without
 * reaching the platform. The advert double also keeps a clock: Initialise resets it, Update
 * advances it and fires onReady and onFinished, and Show starts an advert only when IsReady
 * agrees.
 */
#include "engine/services/TestServices.h"

namespace engine {

bool TestUrlOpener::Open(const std::string& url) {
    opened.push_back(url);
    return true;
}

void TestShareSheet::Share(const std::string& imagePath, const std::string& subject,
                           const std::string& text) {
    shared.push_back({imagePath, subject, text});
}

void TestAdvertService::Initialise(const std::string& gameId, bool testMode) {
    (void)gameId;
    (void)testMode;
    isInitialised = true;
    sinceInitialise_ = 0.0f;
    hasAnnouncedReady_ = false;
}

// One advert runs at a time. With readyDelay 0 this is true straight after Initialise, while
// onReady waits for the first Update.
bool TestAdvertService::IsReady(const std::string& placement) const {
    (void)placement;
    return isInitialised && !isShowing_ && sinceInitialise_ >= readyDelay;
}

void TestAdvertService::Show(const std::string& placement) {
    if (!IsReady(placement)) {
        if (onFinished) {
            onFinished(placement, AdvertResult::Failed);
        }
        return;
    }
    shown.push_back(placement);
    isShowing_ = true;
    showElapsed_ = 0.0f;
    showingPlacement_ = placement;
    // With no duration the advert ends inside this call, so onFinished runs before Show returns.
    if (showDuration <= 0.0f) {
        Update(0.0f);
    }
}

void TestAdvertService::Update(float dt) {
    if (!isInitialised) {
        return;
    }
    sinceInitialise_ += dt;
    if (!hasAnnouncedReady_ && sinceInitialise_ >= readyDelay) {
        hasAnnouncedReady_ = true;
        if (onReady) {
            onReady("rewardedVideo");
        }
    }
    if (isShowing_) {
        showElapsed_ += dt;
        if (showElapsed_ >= showDuration) {
            // Cleared before the callback, so that onFinished can show the next advert.
            isShowing_ = false;
            if (onFinished) {
                onFinished(showingPlacement_, nextResult);
            }
        }
    }
}

std::string TestScreenCapture::CapturePng(const std::string& fileName) {
    captured.push_back(fileName);
    return "/tmp/" + fileName;
}

bool TestClipboard::SetText(const std::string& text) {
    texts.push_back(text);
    return true;
}

// The pointers aim at this object's own members, so a copy would still use the doubles of the
// first.
TestServices::TestServices() {
    services.urlOpener = &urlOpener;
    services.shareSheet = &shareSheet;
    services.adverts = &adverts;
    services.clock = &clock;
    services.screenCapture = &screenCapture;
    services.clipboard = &clipboard;
}

}  // namespace engine
