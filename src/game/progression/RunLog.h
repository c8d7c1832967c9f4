#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class GameLogic;
class Portfolio;

// The game as it happened, turn by turn: the firm's cash, the value of its holdings, the running
// costs charged and the level after every turn, and a mark for every investment, exit, flotation,
// failure, event, story and level-up. It watches the firm's books and the table every frame and
// changes nothing, so the end screen's timeline and the balance lab read the same record.
class RunLog : public engine::Component {
public:
    enum class MarkKind { Investment, Exit, Flotation, Failure, Event, Story, LevelUp, Loss, Win };

    struct TurnRow {
        int turn = 0;
        float cash = 0.0f;
        float holdingsValue = 0.0f;
        float runningCosts = 0.0f;  // charged at the end of this turn
        int level = 1;
        int holdings = 0;
    };

    struct Mark {
        int turn = 0;
        MarkKind kind = MarkKind::Investment;
        std::string company;  // empty for events, stories, level-ups and the end
        float amount = 0.0f;  // paid in, paid out, or the new level
    };

    std::vector<TurnRow> rows;
    std::vector<Mark> marks;
    float runningCostsPaid = 0.0f;

    static const char* MarkName(MarkKind kind);

    bool IsManager() const override { return true; }
    // Shows how much it holds, not the whole record.
    void VisitFields(engine::FieldVisitor& v) override;

    // Marks of one kind, and those of it within turns [from, to].
    int Count(MarkKind kind) const;
    int CountBetween(MarkKind kind, int from, int to) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void NoteHoldings();
    void NoteLeavers();
    void NoteTable();
    void NoteEnd();

    Portfolio* portfolio_ = nullptr;
    GameLogic* gameLogic_ = nullptr;
    int lastTurn_ = 0;
    int lastLevel_ = 1;
    struct Holding {
        engine::Handle<engine::Entity> entity;
        std::string name;
        float value = 0.0f;
    };
    std::vector<Holding> held_;
    std::size_t heldCount_ = 0;
    bool isEndNoted_ = false;
    int dealTurn_ = -1;
};

}  // namespace game
