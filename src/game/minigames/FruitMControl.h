#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

class FruitMRow;

// A three-reel fruit machine played with five coins: each spin costs one, the reels stop on a
// symbol each, and two or three of a kind win a prize shown on the machine (and credited
// nowhere). Its reels start together through the machine's ButtonPressed notification, to
// which each reel subscribes while it exists. Space spins too.
class FruitMControl : public engine::Component {
public:
    static constexpr int startCoins = 5;

    int playCoins = startCoins;
    int prizeWin = 0;
    bool isPlaying = false;
    bool gameWon = false;
    std::vector<FruitMRow*> rows;
    engine::Label* prizeText = nullptr;
    engine::Label* coinText = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void StartGame();
    // The prize of three reels' symbols in pounds, 0 for no win.
    static int PrizeFor(const std::vector<std::string>& slots);
    void CheckResults();

    void Subscribe(FruitMRow& row);
    void Unsubscribe(FruitMRow& row);
    // Raises ButtonPressed: every subscribed reel starts.
    void ButtonPressed();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<FruitMRow*> subscribers_;
    bool isOutOfCash_ = false;
};

}  // namespace game
