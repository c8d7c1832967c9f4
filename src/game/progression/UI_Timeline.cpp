/*
 * Draws the record kept by RunLog as a look back over the game. Creation finds the log and the
 * game logic, and the start settles whether the game was resumed, fills in the run code and hides
 * the panel. Each Open rebuilds the chart, the marks and the explanation from the log as it then
 * stands, so nothing is carried over from an earlier opening. The run code is withheld throughout
 * for a resumed game.
 */
#include "game/progression/UI_Timeline.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "game/core/GameLogic.h"
#include "game/progression/LossChain.h"

namespace game {

// A kind's position here is its row in the strip. Loss and Win are left out, so LayMarks draws no
// bar for them.
const RunLog::MarkKind UI_Timeline::markRows[] = {
    RunLog::MarkKind::Investment, RunLog::MarkKind::Exit,  RunLog::MarkKind::Flotation,
    RunLog::MarkKind::Failure,    RunLog::MarkKind::Event, RunLog::MarkKind::Story,
    RunLog::MarkKind::LevelUp};

// Investment and Flotation have the same colours as the chart's Holdings and Cash lines in Open.
engine::Colour UI_Timeline::MarkColour(RunLog::MarkKind kind) {
    switch (kind) {
        case RunLog::MarkKind::Investment:
            return engine::Colour::Rgb(0x4A, 0x90, 0xD9);
        case RunLog::MarkKind::Exit:
            return engine::Colour::Rgb(0x3C, 0xB3, 0x71);
        case RunLog::MarkKind::Flotation:
            return engine::Colour::Rgb(0xE8, 0xB9, 0x3A);
        case RunLog::MarkKind::Failure:
            return engine::Colour::Rgb(0xD9, 0x4A, 0x3A);
        case RunLog::MarkKind::Event:
            return engine::Colour::Rgb(0xA0, 0x6C, 0xD5);
        case RunLog::MarkKind::Story:
            return engine::Colour::Rgb(0x9A, 0x9A, 0xA8);
        case RunLog::MarkKind::LevelUp:
            return engine::Colour::Rgb(0xFF, 0xF6, 0xEA);
        case RunLog::MarkKind::Loss:
        case RunLog::MarkKind::Win:
            return engine::Colour::Rgb(0xFF, 0xFF, 0xFF);
    }
    return {};
}

void UI_Timeline::OnCreate() {
    runLog = Require<RunLog>();
    gameLogic = Require<GameLogic>();
}

void UI_Timeline::OnStart() {
    // Set before RunCode is called below, which depends on it. It is read once here, so a later
    // change to isNewGame has no effect.
    isResumed_ = gameLogic != nullptr && !gameLogic->isNewGame;
    if (codeText != nullptr) {
        const std::string code = RunCode();
        codeText->text = code.empty() ? "" : "Run code " + code;
    }
    if (copiedText != nullptr) {
        copiedText->text = "";
    }
    if (panel != nullptr) {
        panel->SetActive(false);
    }
}

std::string UI_Timeline::RunCode() const {
    return isResumed_ ? std::string() : GetScene().GetServices().runCode;
}

void UI_Timeline::Open() {
    if (panel == nullptr || runLog == nullptr) {
        return;
    }
    panel->SetActive(true);
    if (chart != nullptr) {
        engine::LineChart::Series cash{"Cash", {}, engine::Colour::Rgb(0xE8, 0xB9, 0x3A)};
        engine::LineChart::Series held{"Holdings", {}, engine::Colour::Rgb(0x4A, 0x90, 0xD9)};
        for (const RunLog::TurnRow& row : runLog->rows) {
            cash.values.push_back(row.cash);
            held.values.push_back(row.holdingsValue);
        }
        // Replaces the whole list, so reopening the panel does not add the lines a second time.
        chart->series = {held, cash};
    }
    LayMarks();
    if (chainText != nullptr) {
        chainText->text = LossChain::Explain(*runLog);
    }
}

void UI_Timeline::Close() {
    if (panel != nullptr) {
        panel->SetActive(false);
    }
}

void UI_Timeline::CopyRunCode() {
    const std::string code = RunCode();
    engine::Clipboard* clipboard = GetScene().GetServices().clipboard;
    // The checks run left to right, so the clipboard is touched only when there is a code to copy
    // and a clipboard to take it.
    const bool isCopied = !code.empty() && clipboard != nullptr && clipboard->SetText(code);
    if (copiedText != nullptr) {
        copiedText->text = isCopied       ? "Copied"
                           : code.empty() ? "No run code for a resumed game"
                                          : "Could not copy";
    }
}

// One thin bar per mark under the chart, at its turn's place along the line, a row per kind.
void UI_Timeline::LayMarks() {
    // runLog is not checked here; Open has already returned if it is null.
    if (markStrip == nullptr || chart == nullptr) {
        return;
    }
    engine::Scene& scene = GetScene();
    while (markStrip->ChildCount() > 0) {
        engine::Entity* child = markStrip->Child(0);
        // Detaching the child lowers ChildCount at once, so the loop ends even if the destruction
        // itself takes effect later.
        child->SetParent(nullptr);
        scene.Destroy(*child);
    }
    const std::size_t count = runLog->rows.size();
    if (count == 0) {
        return;
    }
    // Only x is used: the places of the first and last rows on the chart, between which the marks
    // are spread.
    const float left = chart->PointAt(0, count, 0.0f).x;
    const float right = chart->PointAt(count - 1, count, 0.0f).x;
    const int firstTurn = runLog->rows.front().turn;
    const int lastTurn = runLog->rows.back().turn;
    // At least 1, so a log with a single turn does not divide by zero.
    const float span = static_cast<float>(std::max(1, lastTurn - firstTurn));
    for (const RunLog::Mark& mark : runLog->marks) {
        int row = 0;
        for (const RunLog::MarkKind kind : markRows) {
            if (kind == mark.kind) {
                break;
            }
            ++row;
        }
        // The search ran off the end, so this kind has no row.
        if (row >= static_cast<int>(std::size(markRows))) {
            continue;
        }
        // With turns 1 to 11 logged, a mark at turn 6 gives 5 / 10 = 0.5, halfway along. The clamp
        // below holds marks from outside the logged turns at the ends.
        const float along = static_cast<float>(mark.turn - firstTurn) / span;
        engine::Entity& bar = scene.CreateEntity("Mark", markStrip);
        // Rows are measured down from the strip's top edge to the bar's centre: row 2 lies 22 *
        // 2.5 = 55 below it.
        bar.localPosition = {
            left + (right - left) * std::clamp(along, 0.0f, 1.0f),
            markStrip->size.y * 0.5f - markHeight * (static_cast<float>(row) + 0.5f)};
        // Four fifths of the row's height, which leaves a gap between neighbouring rows.
        bar.size = {markWidth, markHeight * 0.8f};
        auto& image = bar.AddComponent<engine::Image>();
        image.colour = MarkColour(mark.kind);
        image.raycastTarget = false;
    }
}

}  // namespace game
