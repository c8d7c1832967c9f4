#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"

namespace engine {
class Entity;
class Label;
}  // namespace engine

namespace game {

class Startup;
class TableManagerPortfolio;

// One held company in the portfolio table: what the firm paid and owns, the company's value and
// its growth since it was founded, and its runway, with a top-up button while the runway is
// short. The row opens the company's deck view.
class TableRowActivePortfolio : public engine::Component {
public:
    // The top-up button shows below this runway.
    static constexpr int shortRunway = 3;

    // Designer values.
    engine::Label* companyName = nullptr;
    engine::Label* investedValue = nullptr;
    engine::Label* currentValue = nullptr;
    engine::Label* turnsLeft = nullptr;
    engine::Entity* investButton = nullptr;
    // The colours of a value at or above the company's starting value, and below it.
    engine::Colour gainColour = engine::Colour::Rgb(46, 158, 79);
    engine::Colour lossColour = engine::Colour::Rgb(217, 68, 59);

    engine::Handle<Startup> startup;
    // Looked up on creation.
    TableManagerPortfolio* tableMan = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void CreateRow(const std::string& CompanyName, float InvestedValue, float EquityOwned,
                   int TurnsLeft, Startup& Pitch);
    // Bound to the top-up button and to the row.
    void InvestMore();
    void OpenDeck();

    // "(25%)" of a stake of 0.25; below 0.01 with two decimals ("(0.80%)").
    static std::string StakeText(float equityOwned);
    // The growth since founding in whole percent with its sign in brackets: "(+25%)", "(-20%)".
    static std::string GrowthText(float value, float startingValue);

protected:
    void OnCreate() override;
};

}  // namespace game
