/*
 * Picks a help page by the selected tab and copies it into the title and text labels on each
 * activation, skipping a label that is not set.
 */
#include "scenes/maingame/HelpPages.h"

#include "engine/core/Scene.h"
#include "engine/widgets/Label.h"
#include "game/shell/GameTabGroup.h"

namespace scenes {

const HelpPages::Page* HelpPages::PageFor(int tab) const {
    if (tab >= 0 && static_cast<std::size_t>(tab) < pages.size()) {
        return &pages[static_cast<std::size_t>(tab)];
    }
    // With three pages, a tab of -1 or 3 ends up here and gets page 1, the default tableTab.
    if (tableTab >= 0 && static_cast<std::size_t>(tableTab) < pages.size()) {
        return &pages[static_cast<std::size_t>(tableTab)];
    }
    return nullptr;
}

void HelpPages::OnCreate() {
    tabs = FindOptional<game::GameTabGroup>();
}

void HelpPages::OnActivate() {
    const Page* page = PageFor(tabs != nullptr ? tabs->selectedIndex : tableTab);
    if (page == nullptr) {
        return;
    }
    if (title != nullptr) {
        title->text = page->title;
    }
    if (text != nullptr) {
        text->text = page->text;
    }
}

}  // namespace scenes
