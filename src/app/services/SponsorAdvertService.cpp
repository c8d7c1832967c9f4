/*
 * Runs a pretend advert as a small state machine driven by Update: loading, ready, showing, then
 * loading again. Show takes the ready advert and builds an overlay in the current scene. Update
 * counts it down, and End closes it: it removes the overlay, moves on to the next sponsor and
 * reports the result. Skip only raises a flag that the next Update acts on. No time passes for the
 * service before Initialise.
 */
#include "app/services/SponsorAdvertService.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace app {
namespace {

struct Sponsor {
    const char* name;
    const char* tagline;
    engine::Colour colour;
};

// Capstake's own sponsors: none of them exists, all of them are raising.
constexpr Sponsor kSponsors[] = {
    {"Hoxton Oat Works", "Oat milk so artisanal it has its own pitch deck.",
     engine::Colour::Rgb(0xE8, 0xC9, 0x8F)},
    {"Tubeline Scooters", "Beat the Northern line. Occasionally. Helmets sold separately.",
     engine::Colour::Rgb(0x9E, 0xD6, 0xE8)},
    {"Pivot & Partners", "Coaching for founders: your startup, but a different one, by Tuesday.",
     engine::Colour::Rgb(0xF2, 0xA9, 0x3B)},
    {"Unicorn Hay Ltd", "Premium feed for premium valuations. Now with extra runway.",
     engine::Colour::Rgb(0xD8, 0xB4, 0xE2)},
    {"Deckly", "Slides so confident your numbers won't need to be.",
     engine::Colour::Rgb(0xA8, 0xD8, 0xA0)},
};
// Taken from the array, so a sponsor added above joins the rotation without another change.
constexpr int kSponsorCount = static_cast<int>(sizeof(kSponsors) / sizeof(kSponsors[0]));

constexpr engine::Colour kInk = engine::Colour::Rgb(0x2D, 0x22, 0x30);
constexpr engine::Colour kShade = engine::Colour::Rgb(0x1A, 0x12, 0x18, 0.78f);
constexpr engine::Colour kButton = engine::Colour::Rgb(0xFF, 0xF6, 0xEA);
constexpr int kOverlaySortOrder = 1000;

// The centre is set as a local position, so the card's children are placed by offsets from the
// card and move with it.
engine::Entity& Node(engine::Scene& scene, engine::Entity* parent, const std::string& name,
                     engine::Vec2 centre, engine::Vec2 size) {
    engine::Entity& e = scene.CreateEntity(name, parent);
    e.localPosition = centre;
    e.size = size;
    return e;
}

engine::Label& Text(engine::Scene& scene, engine::Entity* parent, const std::string& name,
                    engine::Vec2 centre, engine::Vec2 size, const std::string& text, float fontSize,
                    bool bold) {
    auto& label = Node(scene, parent, name, centre, size).AddComponent<engine::Label>(text);
    label.fontSize = fontSize;
    label.minFontSize = 22.0f;
    label.colour = kInk;
    label.bold = bold;
    return label;
}

}  // namespace

SponsorAdvertService::SponsorAdvertService(engine::Runtime& runtime) : runtime_(runtime) {}

SponsorAdvertService::~SponsorAdvertService() = default;

int SponsorAdvertService::SponsorCount() {
    return kSponsorCount;
}

// Starts a load from zero; calling it again drops an advert that was already loaded.
void SponsorAdvertService::Initialise(const std::string& gameId, bool testMode) {
    (void)gameId;
    isInitialised_ = true;
    isTestMode_ = testMode;
    isLoaded_ = false;
    loading_ = 0.0f;
}

// Any placement name but an empty one is accepted; it is not compared with placementName.
bool SponsorAdvertService::IsReady(const std::string& placement) const {
    return isInitialised_ && isLoaded_ && !isShowing_ && !placement.empty();
}

// A refused Show answers Failed from inside the call, so a caller waiting on onFinished still gets
// its result.
void SponsorAdvertService::Show(const std::string& placement) {
    if (!IsReady(placement)) {
        if (onFinished) {
            onFinished(placement, engine::AdvertResult::Failed);
        }
        return;
    }
    isShowing_ = true;
    // Showing uses up the loaded advert; the next one starts loading only after End.
    isLoaded_ = false;
    isSkipRequested_ = false;
    showingPlacement_ = placement;
    secondsLeft_ = isTestMode_ ? testAdvertLength : advertLength;
    BuildOverlay();
}

// The skip button calls this from its own listener. Ending the advert here would destroy the
// overlay from inside a callback of a button that belongs to it, so the work is left to Update.
void SponsorAdvertService::Skip() {
    if (isShowing_) {
        isSkipRequested_ = true;
    }
}

void SponsorAdvertService::Update(float dt) {
    if (!isInitialised_) {
        return;
    }
    if (isShowing_) {
        // Tested before the skip flag, so an advert that was skipped and lost its scene before the
        // same Update counts as Failed.
        if (overlay_.IsDestroyed()) {
            // The scene the advert was shown in has gone: like a network whose player was
            // closed under it, the advert fails.
            End(engine::AdvertResult::Failed);
            return;
        }
        // A skip also wins over a countdown that would have run out in this Update.
        if (isSkipRequested_) {
            End(engine::AdvertResult::Skipped);
            return;
        }
        secondsLeft_ -= dt;
        if (secondsLeft_ <= 0.0f) {
            End(engine::AdvertResult::Finished);
            return;
        }
        RefreshCountdown();
        // Only Update moves the clock on, so each step of the countdown, and of the loading below,
        // asks the scene for a frame.
        runtime_.CurrentScene().RequestFrame();
        return;
    }
    if (!isLoaded_) {
        runtime_.CurrentScene().RequestFrame();
        loading_ += dt;
        // At 60 updates a second the default load takes about 60 of them. onReady is called once
        // per load, since isLoaded_ keeps Update out of this branch until the advert is used.
        if (loading_ >= loadTime) {
            isLoaded_ = true;
            if (onReady) {
                onReady(placementName);
            }
        }
    }
}

void SponsorAdvertService::End(engine::AdvertResult result) {
    RemoveOverlay();
    isShowing_ = false;
    isSkipRequested_ = false;
    loading_ = 0.0f;
    secondsLeft_ = 0.0f;
    // Skipped and failed adverts move the rotation on too; with five sponsors, index 4 is followed
    // by 0.
    sponsorIndex_ = (sponsorIndex_ + 1) % kSponsorCount;
    // Copied because the member is cleared before the callback, which then finds the service no
    // longer showing and with its load starting over.
    const std::string placement = showingPlacement_;
    showingPlacement_.clear();
    if (onFinished) {
        onFinished(placement, result);
    }
}

// Everything is built under one root entity, the only one RemoveOverlay destroys.
void SponsorAdvertService::BuildOverlay() {
    engine::Scene& scene = runtime_.CurrentScene();
    const Sponsor& sponsor = kSponsors[sponsorIndex_];

    engine::Entity& root = scene.CreateEntity(overlayName);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.isScreenSpace = true;
    canvas.sortOrder = kOverlaySortOrder;

    // The shade stops the pointer from reaching the game under the advert.
    auto& shade = Node(scene, &root, "SponsorShade", {960.0f, 540.0f}, {1920.0f, 1080.0f})
                      .AddComponent<engine::Image>();
    shade.colour = kShade;

    engine::Entity& card = Node(scene, &root, "SponsorCard", {960.0f, 560.0f}, {1100.0f, 620.0f});
    auto& face = card.AddComponent<engine::Image>();
    face.colour = sponsor.colour;
    face.cornerRadius = 28.0f;

    Text(scene, &card, "SponsorKicker", {0.0f, 250.0f}, {1000.0f, 50.0f}, "A word from our sponsor",
         30.0f, false);
    if (isTestMode_) {
        Text(scene, &card, "SponsorTestTag", {0.0f, 200.0f}, {400.0f, 40.0f}, "TEST ADVERT", 28.0f,
             true);
    }
    Text(scene, &card, "SponsorName", {0.0f, 90.0f}, {1000.0f, 120.0f}, sponsor.name, 72.0f, true);
    Text(scene, &card, "SponsorTagline", {0.0f, -40.0f}, {960.0f, 120.0f}, sponsor.tagline, 36.0f,
         false);
    countdownText_ = &Text(scene, &card, "SponsorCountdown", {-160.0f, -230.0f}, {600.0f, 60.0f},
                           "", 32.0f, false);

    engine::Entity& skip = Node(scene, &card, skipButtonName, {370.0f, -230.0f}, {260.0f, 84.0f});
    auto& skipFace = skip.AddComponent<engine::Image>();
    skipFace.colour = kButton;
    skipFace.cornerRadius = 28.0f;
    // The listener keeps a plain this pointer, so the service has to outlive the overlay.
    skip.AddComponent<engine::Button>().AddListener([this] { Skip(); });
    skip.AddComponent<engine::Focusable>();
    Text(scene, &skip, "SponsorSkipLabel", {}, {236.0f, 76.0f}, "Skip", 32.0f, true);

    // Kept as a handle and not a reference, because the scene may go away while the advert is on;
    // IsDestroyed then tells Update so.
    overlay_ = root.GetHandle();
    // Fills the countdown label, created empty, before the first Update.
    RefreshCountdown();
}

// The label pointer dangles once the overlay has gone with its scene, so the handle is tested
// before the pointer is used.
void SponsorAdvertService::RefreshCountdown() {
    if (overlay_.IsDestroyed() || countdownText_ == nullptr) {
        return;
    }
    // Rounded up: 4.2 seconds left reads 5 and 0.3 reads 1. Update ends the advert at zero before
    // it gets here, so it never shows 0.
    const int seconds = static_cast<int>(std::ceil(secondsLeft_));
    countdownText_->text = "Your reward in " + std::to_string(seconds) + " s";
}

// When the root has already gone with its scene there is nothing to destroy, and only the handle
// and the label pointer are reset.
void SponsorAdvertService::RemoveOverlay() {
    if (engine::Entity* root = overlay_.Get()) {
        runtime_.CurrentScene().Destroy(*root);
    }
    overlay_ = engine::Handle<engine::Entity>();
    countdownText_ = nullptr;
}

}  // namespace app
