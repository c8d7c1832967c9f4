/*
 * Checks a running game and returns what is wrong with it as sentences. A visitor that looks like
 * a writer collects the non-finite numbers of the firm and of each company; then each company's
 * places are counted across the lists of the firm, the main game and the notice manager. The pitch
 * pool and the length of the firm's history come last. Problems are gathered rather than stopping
 * at the first, except when the main game or the firm is missing.
 */
#include "game/persistence/GameInvariants.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Entity.h"
#include "engine/core/EntityList.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "game/companies/Startup.h"
#include "game/content/SO_StartupData.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "game/events/NoticeManager.h"

namespace game {

namespace {

// Names every float field of a component that is not a finite number.
class NonFiniteFields : public engine::FieldVisitor {
public:
    std::vector<std::string> names;

    // Components may skip their fields for a reading visitor, as UI_GauntletCard does, so this one
    // has to present itself as writing to be handed the values.
    bool IsReading() const override { return false; }
    void Field(const char*, bool&) override {}
    void Field(const char*, int&) override {}
    void Field(const char* name, float& value) override { Note(name, std::isfinite(value)); }
    void Field(const char* name, double& value) override { Note(name, std::isfinite(value)); }
    void Field(const char*, std::string&) override {}
    void Field(const char*, std::vector<int>&) override {}
    void Field(const char* name, std::vector<float>& values) override {
        // The list is named once however many of its elements are bad, and an empty list passes.
        Note(name,
             std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); }));
    }
    void Field(const char*, std::vector<std::string>&) override {}

private:
    void Note(const char* name, bool isFinite) {
        if (!isFinite) {
            names.push_back(name);
        }
    }
};

void CheckFinite(engine::Component& component, const std::string& owner,
                 std::vector<std::string>& problems) {
    NonFiniteFields visitor;
    component.VisitFields(visitor);
    for (const std::string& name : visitor.names) {
        problems.push_back(owner + "'s " + name + " is not a finite number.");
    }
}

}  // namespace

std::vector<std::string> GameInvariants::Check(engine::Scene& scene) {
    std::vector<std::string> problems;
    GameLogic* logic = scene.Find<GameLogic>();
    Portfolio* firm = scene.Find<Portfolio>();
    if (logic == nullptr || firm == nullptr) {
        problems.push_back("The scene holds no main game.");
        // Everything below dereferences both, so the check cannot go on without them.
        return problems;
    }
    CheckFinite(*firm, "The firm", problems);

    const NoticeManager* notices = scene.Find<NoticeManager>();
    // Companies shown on the table's cards; a card without a company adds nothing.
    std::vector<const engine::Entity*> onTable;
    for (const auto& card : logic->cardsOnDeck) {
        if (card && card->startupObject) {
            onTable.push_back(card->startupObject.Get());
        }
    }
    for (Startup* startup : scene.FindAll<Startup>()) {
        engine::Entity& company = startup->GetEntity();
        if (company.IsDestroyed()) {
            continue;
        }
        const std::string name = "\"" + startup->companyName + "\"";
        CheckFinite(*startup, name, problems);
        const bool isHeld = engine::Contains(firm->portfolioCompanies, company);
        const bool isExited = engine::Contains(firm->exitedCompanies, company);
        const bool isInPile = engine::Contains(logic->rejectedPitches, company);
        // Being in the notice manager's list counts as a place only for a company that went broke,
        // so an entry with another kind of exit adds nothing here.
        const bool isAwaitingNotice = startup->exit == Startup::exitBroke && notices != nullptr &&
                                      engine::Contains(notices->exitedCompanies, company);
        const bool isOnTable = std::find(onTable.begin(), onTable.end(), &company) != onTable.end();
        // The table is left out of the count and only excuses a count of zero. Held and rejected
        // gives 2 and is reported; held and on a card gives 1 and passes; on a card alone gives 0
        // and passes too.
        const int places = int(isHeld) + int(isExited) + int(isInPile) + int(isAwaitingNotice);
        if (places > 1) {
            problems.push_back("The company " + name + " is in " + std::to_string(places) +
                               " places at once.");
        } else if (places == 0 && !isOnTable) {
            problems.push_back("The company " + name + " is in play but in no place.");
        }
        // The count above cannot catch this, since a broke company that is merely held has exactly
        // one place.
        if (isHeld && startup->exit == Startup::exitBroke) {
            problems.push_back("The company " + name + " has gone broke but is still held.");
        }
    }

    const std::set<const SO_StartupData*> inPlay = logic->RecordsInPlay();
    std::set<const SO_StartupData*> pool;
    for (const SO_StartupData* record : logic->pitches) {
        const std::string id = record != nullptr ? "\"" + record->Id() + "\"" : "an empty record";
        // insert reports false for a record already in the set, so a record listed three times is
        // reported twice; an empty record is tracked the same way.
        if (!pool.insert(record).second) {
            problems.push_back("The pitch pool holds " + id + " twice.");
        }
        if (inPlay.count(record) > 0) {
            problems.push_back("The pitch pool holds " + id + ", whose company is in play.");
        }
    }

    // One entry stands for the start: 0 turns need 1 entry, 5 turns need 6, in both lists. The
    // tutorial override is exempt.
    const std::size_t history = static_cast<std::size_t>(logic->turns) + 1;
    if (!firm->isTutorialOverride &&
        (firm->cashList.size() != history || firm->totalAssetList.size() != history)) {
        problems.push_back("The firm's history holds " + std::to_string(firm->cashList.size()) +
                           " cash and " + std::to_string(firm->totalAssetList.size()) +
                           " asset entries after " + std::to_string(logic->turns) + " turns.");
    }
    return problems;
}

}  // namespace game
