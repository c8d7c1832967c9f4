/*
 * Keeps a note that lists the held companies marked as failing, with the turns each has left. Open
 * fills and shows it, and while isOpen is set OnUpdate rebuilds the text each frame from
 * FailingHoldings through Explanation, so names and turns follow the portfolio. OnUpdate also
 * closes the note once the flag entity is unassigned or inactive.
 */
#include "game/economy/UI_FailingNote.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "game/companies/Startup.h"
#include "game/economy/Portfolio.h"

namespace game {
namespace {

std::string TurnsPhrase(int turns) {
    // Zero and below share one wording, so a negative count never reaches the text.
    if (turns <= 0) {
        return "out of cash";
    }
    return std::to_string(turns) + (turns == 1 ? " turn left" : " turns left");
}

}  // namespace

std::string UI_FailingNote::Explanation(const std::vector<Holding>& failing) {
    if (failing.empty()) {
        return "None of your companies is short of cash right now.";
    }
    std::string list;
    for (std::size_t i = 0; i < failing.size(); ++i) {
        if (i > 0) {
            // The last name is joined with " and ", the earlier ones with commas: three holdings
            // read "A (1 turn left), B (2 turns left) and C (3 turns left)".
            list += i + 1 == failing.size() ? " and " : ", ";
        }
        list += failing[i].name + " (" + TurnsPhrase(failing[i].turnsLeft) + ")";
    }
    const bool isOne = failing.size() == 1;
    return std::string(isOne ? "This company is" : "These companies are") +
           " running out of cash: " + list + ". " + (isOne ? "It goes" : "Each goes") +
           " broke unless it raises money in time; top up from the Firm tab to save your stake.";
}

void UI_FailingNote::VisitFields(engine::FieldVisitor& v) {
    v.Field("isOpen", isOpen);
}

void UI_FailingNote::OnCreate() {
    portfolio = Require<Portfolio>();
    if (note != nullptr) {
        note->SetActive(false);
    }
}

void UI_FailingNote::OnUpdate() {
    // The flag goes away when the last failing holding is saved or gone; so does its note.
    if (isOpen && (flag == nullptr || !flag->IsActiveInHierarchy())) {
        Close();
    }
    if (isOpen && noteText != nullptr) {
        noteText->text = Explanation(FailingHoldings());
    }
}

std::vector<UI_FailingNote::Holding> UI_FailingNote::FailingHoldings() const {
    std::vector<Holding> out;
    if (portfolio == nullptr) {
        return out;
    }
    for (const Startup* startup : portfolio->HeldStartups()) {
        if (startup->isFailing) {
            out.push_back({startup->companyName, startup->turnsLeft});
        }
    }
    // The shortest runway comes first; the stable sort leaves holdings with equal turns in the
    // order HeldStartups gives them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Holding& a, const Holding& b) { return a.turnsLeft < b.turnsLeft; });
    return out;
}

void UI_FailingNote::Open() {
    isOpen = true;
    // The text is filled before the note is shown, so it does not appear with the list of an
    // earlier opening.
    if (noteText != nullptr) {
        noteText->text = Explanation(FailingHoldings());
    }
    if (note != nullptr) {
        note->SetActive(true);
    }
}

void UI_FailingNote::Close() {
    isOpen = false;
    if (note != nullptr) {
        note->SetActive(false);
    }
}

void UI_FailingNote::Toggle() {
    if (isOpen) {
        Close();
    } else {
        Open();
    }
}

}  // namespace game
