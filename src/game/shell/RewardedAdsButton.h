#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/services/Services.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class GameOverManager;

// The end screen's "watch an advert to carry on" button. It can be pressed only once the advert
// network reports the placement ready; an advert watched to the end continues the lost game.
class RewardedAdsButton : public engine::Component {
public:
    static constexpr const char* failedWarning = "The ad did not finish due to an error.";

    std::string gameId = "5123457";  // setting: the game's identifier with the advert network
    std::string mySurfacingId = "rewardedVideo";

    GameOverManager* gameOver = nullptr;  // looked up on creation
    engine::Button* myButton = nullptr;   // the button on this entity, found before the first frame

    void VisitFields(engine::FieldVisitor& v) override;

    void ShowRewardedVideo();
    void OnAdvertReady(const std::string& placement);
    void OnAdvertFinished(const std::string& placement, engine::AdvertResult result);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::AdvertService* Adverts() const;
};

}  // namespace game
