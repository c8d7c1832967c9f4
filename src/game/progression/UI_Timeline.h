#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "game/progression/RunLog.h"

namespace engine {
class Entity;
class Label;
class LineChart;
}  // namespace engine

namespace game {

class GameLogic;

// The end screen's look back at the game: the firm's cash and holdings over the turns as a line
// chart with a mark under it for every investment, sale, flotation, failure, event, story and
// level-up, the chain of what led to the end in plain words, and the game's run code, which a
// press copies to the clipboard.
class UI_Timeline : public engine::Component {
public:
    static constexpr float markWidth = 6.0f;
    static constexpr float markHeight = 22.0f;
    // The kinds of mark, one row of the strip each, top first.
    static constexpr int markRowCount = 7;
    static const RunLog::MarkKind markRows[markRowCount];

    // Designer values: the panel, its chart, the strip the marks are laid along, the chain, the
    // run code on the score page and the note that it was copied.
    engine::Entity* panel = nullptr;
    engine::LineChart* chart = nullptr;
    engine::Entity* markStrip = nullptr;
    engine::Label* chainText = nullptr;
    engine::Label* codeText = nullptr;
    engine::Label* copiedText = nullptr;

    // Looked up on creation.
    RunLog* runLog = nullptr;
    GameLogic* gameLogic = nullptr;

    static engine::Colour MarkColour(RunLog::MarkKind kind);

    void Open();
    void Close();
    // Puts the run code on the clipboard and says so; without a clipboard, says that instead.
    void CopyRunCode();
    // The code of the game on the table; empty for a game resumed from a save, whose seed no
    // longer says how it was dealt.
    std::string RunCode() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void LayMarks();

    bool isResumed_ = false;
};

}  // namespace game
