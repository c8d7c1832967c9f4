#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"

namespace engine {
class Label;
}

namespace game {

class Startup;
class TableManagerPortfolio;

// One company that has left the portfolio: how it left (sold, floated or broke), what the firm
// paid and owned, and what its stake was worth at the exit with the return. The row opens the
// company's exit deck.
class TableRowExit : public engine::Component {
public:
    // The return's colours, below zero and from zero up.
    static constexpr engine::Colour lossColour = engine::Colour::Rgb(126, 185, 106);
    static constexpr engine::Colour gainColour = engine::Colour::Rgb(145, 207, 124);

    // Designer values.
    engine::Label* companyName = nullptr;
    engine::Label* exitType = nullptr;
    engine::Label* investedValue = nullptr;
    engine::Label* valueAtExit = nullptr;

    engine::Handle<Startup> startup;
    // Looked up when the row is filled.
    TableManagerPortfolio* tableMan = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void CreateRow(Startup& item);
    // Bound to the row.
    void OpenDeck();

    // "(30%)"; at most 0.01 with one decimal ("(0.8%)").
    static std::string StakeText(float equityPurchased);
};

}  // namespace game
