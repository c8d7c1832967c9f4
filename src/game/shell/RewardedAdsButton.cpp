/*
 * Connects a button to the scene's advert service and turns a finished advert into a continued
 * game. On start it registers a press listener and two service callbacks, then initialises the
 * service. A readiness report enables the button, a press shows the placement, and the outcome
 * comes back through OnAdvertFinished. Without a service the button stays unpressable and a press
 * shows nothing.
 */
#include "game/shell/RewardedAdsButton.h"

#include <cstdio>
#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Button.h"
#include "game/progression/GameOverManager.h"

namespace game {

void RewardedAdsButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("gameId", gameId);
    v.Field("mySurfacingId", mySurfacingId);
}

engine::AdvertService* RewardedAdsButton::Adverts() const {
    return GetScene().GetServices().adverts;
}

void RewardedAdsButton::OnCreate() {
    gameOver = Require<GameOverManager>();
}

void RewardedAdsButton::OnStart() {
    myButton = GetEntity().GetComponent<engine::Button>();
    engine::AdvertService* adverts = Adverts();
    if (myButton != nullptr) {
        // The service may have the placement ready before this scene starts, so its state is asked
        // for here as well as awaited through onReady.
        myButton->isPressable = adverts != nullptr && adverts->IsReady(mySurfacingId);
        myButton->AddListener([this] { ShowRewardedVideo(); });
    }
    if (adverts == nullptr) {
        return;
    }
    // The network outlives the scene and keeps these listeners; once the button is gone they
    // drop what they hear, so neither side has to outlive the other.
    std::weak_ptr<const void> life = Life();
    adverts->onReady = [this, life](const std::string& placement) {
        if (!life.expired()) {
            OnAdvertReady(placement);
        }
    };
    adverts->onFinished = [this, life](const std::string& placement, engine::AdvertResult result) {
        if (!life.expired()) {
            OnAdvertFinished(placement, result);
        }
    };
    // Comes after both callbacks are set, so that a report made during initialisation finds its
    // listener.
    adverts->Initialise(gameId, true);
}

void RewardedAdsButton::OnAdvertReady(const std::string& placement) {
    // Readiness of any other placement leaves the button as it is.
    if (placement == mySurfacingId && myButton != nullptr) {
        myButton->isPressable = true;
    }
}

void RewardedAdsButton::ShowRewardedVideo() {
    if (engine::AdvertService* adverts = Adverts()) {
        adverts->Show(mySurfacingId);
    }
}

void RewardedAdsButton::OnAdvertFinished(const std::string& placement,
                                         engine::AdvertResult result) {
    (void)placement;
    // Only an advert watched to the end calls WatchAd; a skipped one changes nothing and a failed
    // one just writes the warning to stderr.
    switch (result) {
        case engine::AdvertResult::Finished:
            if (gameOver != nullptr) {
                gameOver->WatchAd();
            }
            break;
        case engine::AdvertResult::Failed:
            std::fprintf(stderr, "%s\n", failedWarning);
            break;
        case engine::AdvertResult::Skipped:
            break;
    }
}

}  // namespace game
