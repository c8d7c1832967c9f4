#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/progression/FirmTotals.h"

namespace engine {
class Animator;
class Entity;
class Label;
}  // namespace engine

namespace game {

// The lifetime statistics panel: it reads the totals back from the save store each time it
// opens.
class UI_FirmStatsCanvas : public engine::Component, public FirmTotals {
public:
    static constexpr const char* openTrigger = "OpenCanvas";
    static constexpr const char* closeTrigger = "CloseCanvas";

    engine::Label* companyTitleSmall = nullptr;
    engine::Label* companyTitleLarge = nullptr;
    engine::Label* gamesPlayedText = nullptr;
    engine::Label* exitsText = nullptr;
    engine::Label* turnsText = nullptr;
    engine::Label* highestLevelText = nullptr;
    engine::Label* cashMadeText = nullptr;
    engine::Label* cashInvestedText = nullptr;
    engine::Label* returnOnInvestmentText = nullptr;
    engine::Label* lifestyleWinsText = nullptr;
    engine::Label* cashWinsText = nullptr;
    engine::Label* exitWinsText = nullptr;
    engine::Entity* playerStatCanvas = nullptr;
    engine::Animator* anim = nullptr;

    // The lifetime return: "(made - invested) / invested" in percent with no decimals and "%",
    // "0%" when nothing was ever made or invested.
    static std::string ReturnText(float made, float invested);

    void VisitFields(engine::FieldVisitor& v) override;

    void OpenPlayerStats();
    void ClosePlayerStats();

protected:
    void OnCreate() override;
};

}  // namespace game
