#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Entity;
class Label;
}  // namespace engine

namespace game {

class Portfolio;

// What the red "Failing" flag means: tapping the flag (or moving the keyboard focus onto it)
// opens a note under it naming the holdings that are running out of cash and how many turns
// each has left; another tap, or the focus moving on, closes it.
class UI_FailingNote : public engine::Component {
public:
    struct Holding {
        std::string name;
        int turnsLeft = 0;
    };

    bool isOpen = false;

    // Designer values: the flag, the note and its text.
    engine::Entity* flag = nullptr;
    engine::Entity* note = nullptr;
    engine::Label* noteText = nullptr;

    // Looked up on creation.
    Portfolio* portfolio = nullptr;

    // The note's text for these failing holdings.
    static std::string Explanation(const std::vector<Holding>& failing);

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void Open();
    void Close();
    void Toggle();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<Holding> FailingHoldings() const;
};

}  // namespace game
