/*
 * Runs the fruit machine: it takes a coin, starts the subscribed reels and, once they stand still,
 * turns their symbols into a prize. The reels move by themselves and report back through
 * rowStopped and stoppedSlot, which OnUpdate polls. Two lists are kept apart: subscribers_ holds
 * the reels that a spin starts, rows the reels that are read for the result.
 */
#include "game/minigames/FruitMControl.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "game/economy/NumberFormat.h"
#include "game/minigames/FruitMRow.h"

namespace game {

void FruitMControl::VisitFields(engine::FieldVisitor& v) {
    v.Field("playCoins", playCoins);
    v.Field("prizeWin", prizeWin);
    v.Field("isPlaying", isPlaying);
    v.Field("gameWon", gameWon);
    if (v.IsDump()) {
        std::vector<std::string> slots;
        for (const FruitMRow* row : rows) {
            // A null reel keeps its place in the list as an empty slot.
            slots.push_back(row ? row->stoppedSlot : "");
        }
        v.Field("slots", slots);
        std::string prize =
            prizeText && prizeText->GetEntity().IsActiveSelf() ? prizeText->text : "";
        v.Field("prizeText", prize);
    }
}

void FruitMControl::OnStart() {
    if (coinText) {
        coinText->text = "£" + std::to_string(playCoins);
    }
}

void FruitMControl::Subscribe(FruitMRow& row) {
    if (std::find(subscribers_.begin(), subscribers_.end(), &row) == subscribers_.end()) {
        subscribers_.push_back(&row);
    }
}

void FruitMControl::Unsubscribe(FruitMRow& row) {
    subscribers_.erase(std::remove(subscribers_.begin(), subscribers_.end(), &row),
                       subscribers_.end());
}

void FruitMControl::ButtonPressed() {
    // Loops over a copy, so a reel that subscribes or unsubscribes meanwhile cannot invalidate the
    // iteration.
    const std::vector<FruitMRow*> reels = subscribers_;
    for (FruitMRow* row : reels) {
        row->StartRotating();
    }
}

void FruitMControl::StartGame() {
    if (playCoins <= 0 || isPlaying) {
        if (prizeText) {
            prizeText->text = "Out of cash";
        }
        // With no coins left the refusal stays on the machine; during a spin the result
        // replaces it when the reels stop.
        isOutOfCash_ = playCoins <= 0;
        return;
    }
    ButtonPressed();
    isPlaying = true;
    --playCoins;
    if (coinText) {
        coinText->text = "£" + std::to_string(playCoins);
    }
}

int FruitMControl::PrizeFor(const std::vector<std::string>& slots) {
    auto count = [&slots](const char* symbol) {
        return static_cast<int>(std::count(slots.begin(), slots.end(), symbol));
    };
    struct Rule {
        const char* symbol;
        int atLeast;
        int prize;
    };
    // The first rule that fits pays, so Lemon's rule for three must stand before its rule for two,
    // or three Lemons would pay 70. Among three reels only one symbol can appear twice, so the
    // order of the others does not matter. Lemon, Crown, Lemon pays 70; an empty slot matches no
    // rule.
    static constexpr Rule kRules[] = {
        {"Diamond", 2, 10}, {"Crown", 2, 20},  {"Melon", 2, 30},     {"Bar", 2, 40},
        {"Seven", 2, 50},   {"Cherry", 2, 60}, {"Lemon", 3, 100000}, {"Lemon", 2, 70},
    };
    for (const Rule& rule : kRules) {
        if (count(rule.symbol) >= rule.atLeast) {
            return rule.prize;
        }
    }
    return 0;
}

void FruitMControl::CheckResults() {
    std::vector<std::string> slots;
    for (const FruitMRow* row : rows) {
        slots.push_back(row ? row->stoppedSlot : "");
    }
    prizeWin = PrizeFor(slots);
    gameWon = prizeWin > 0;
    // Allows the next coin to be played; until then StartGame refuses.
    isPlaying = false;
}

void FruitMControl::OnUpdate() {
    // Space spins, unless it is pressing a focused button (the navigator uses it up then).
    if (GetScene().GetInput().GetKeyDown(engine::Key::Space)) {
        StartGame();
    }
    // A null reel counts as stopped, so it cannot hold up the result.
    const bool allStopped = std::all_of(rows.begin(), rows.end(),
                                        [](const FruitMRow* r) { return !r || r->rowStopped; });
    if (allStopped) {
        // Runs on every frame at rest, not once per spin, so it must stay repeatable: the same
        // symbols give the same prize.
        CheckResults();
        if (prizeText) {
            prizeText->GetEntity().SetActive(true);
            prizeText->text =
                isOutOfCash_ ? "Out of cash" : "You Won: £" + NumberFormat::Format(prizeWin, 0);
        }
    } else {
        prizeWin = 0;
        if (prizeText) {
            prizeText->GetEntity().SetActive(false);
        }
    }
}

}  // namespace game
