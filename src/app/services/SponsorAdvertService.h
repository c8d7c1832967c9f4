#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/services/Services.h"

namespace engine {
class Entity;
class Image;
class Label;
class Runtime;
}  // namespace engine

namespace app {

// The desktop's rewarded adverts: a short screen for one of Capstake's own fictional sponsors,
// laid over the current scene, with a countdown. It behaves like an advert network: it loads for
// a moment after being initialised and after every advert, reports the placement ready, and
// reports each advert finished when the countdown runs out, skipped when the player skips it, or
// failed when it cannot be shown (not ready, or its scene went away under it).
class SponsorAdvertService : public engine::AdvertService {
public:
    static constexpr const char* placementName = "rewardedVideo";
    static constexpr const char* overlayName = "SponsorAdvert";
    static constexpr const char* skipButtonName = "SponsorSkip";

    explicit SponsorAdvertService(engine::Runtime& runtime);
    ~SponsorAdvertService() override;
    SponsorAdvertService(const SponsorAdvertService&) = delete;
    SponsorAdvertService& operator=(const SponsorAdvertService&) = delete;

    void Initialise(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    void Update(float dt) override;

    // Seconds to "load" an advert, and how long one runs (test mode runs a short one).
    float loadTime = 1.0f;
    float advertLength = 15.0f;
    float testAdvertLength = 5.0f;

    bool IsShowing() const { return isShowing_; }
    bool IsTestMode() const { return isTestMode_; }
    float SecondsLeft() const { return secondsLeft_; }
    // The sponsor on show, or the one the next advert will show.
    int SponsorIndex() const { return sponsorIndex_; }
    // Skips the advert on show, as its skip button does.
    void Skip();

    static int SponsorCount();

private:
    void BuildOverlay();
    void RemoveOverlay();
    void End(engine::AdvertResult result);
    void RefreshCountdown();

    engine::Runtime& runtime_;
    bool isInitialised_ = false;
    bool isTestMode_ = true;
    bool isLoaded_ = false;
    bool isShowing_ = false;
    float loading_ = 0.0f;
    float secondsLeft_ = 0.0f;
    int sponsorIndex_ = 0;
    std::string showingPlacement_;
    bool isSkipRequested_ = false;
    engine::Handle<engine::Entity> overlay_;
    engine::Label* countdownText_ = nullptr;
    engine::Image* countdownBar_ = nullptr;
    float advertSeconds_ = 0.0f;
};

}  // namespace app
