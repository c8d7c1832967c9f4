#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {
class GameTabGroup;
}  // namespace game

namespace scenes {

// The "?" help speaks of the screen it is opened from: each time the help panel opens it shows
// the page of the tab on show (the markets, the deal table, the firm).
class HelpPages : public engine::Component {
public:
    struct Page {
        std::string title;
        std::string text;
    };
    // One page per tab, in the order of the tabs; the deal table's is the page without tabs.
    std::vector<Page> pages;
    int tableTab = 1;
    engine::Label* title = nullptr;
    engine::Label* text = nullptr;

    // Looked up on creation; the guided game has no tabs and shows the table's page.
    game::GameTabGroup* tabs = nullptr;

    // The page for a tab (the table's for a tab without one).
    const Page* PageFor(int tab) const;

protected:
    void OnCreate() override;
    void OnActivate() override;
};

}  // namespace scenes
