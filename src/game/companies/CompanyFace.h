#pragma once

#include <string>
#include <vector>

namespace engine {
class Entity;
class Image;
class Label;
}  // namespace engine

namespace game {

class Startup;

// What the two company decks (the pitch deck and the portfolio's deck view) show alike: the
// founders with their levels and specialisms, the intellectual-property icons, the boost icons
// and the trait badges. Each deck keeps its own widgets; this fills them the one way.
class CompanyFace {
public:
    // "Lvl " and the level.
    static std::string Level(int level);
    static void SetText(engine::Label* label, const std::string& text);
    static void SetShown(engine::Image* image, bool shown);

    // One officer: first name, "Lvl n", portrait and the specialism icon at specIndex.
    static void ShowOfficer(engine::Label* name, engine::Label* level, engine::Image* portrait,
                            engine::Image* spec, const std::string& firstName, int lvl,
                            const std::string& sprite, int specIndex,
                            const std::vector<std::string>& specialitySprites);
    // Both icons shown, then each entry in order: the first sets ip1, every later one ip2;
    // kind 0 hides the icon, kinds 1 to 3 show ipImages item 0 to 2, any other kind leaves it.
    static void ShowIp(engine::Image* ip1, engine::Image* ip2, const std::vector<int>& ipOwned,
                       const std::vector<std::string>& ipImages);
    // The incubator, exit mentor and market expert icons, shown exactly when the company has
    // each.
    static void ShowBoosts(engine::Image* accelerator, engine::Image* exitExpert,
                           engine::Image* sectorBoost, const Startup& startup);
    // Every badge hidden, then the badge at each trait number shown.
    static void ShowTraits(const std::vector<engine::Entity*>& badges,
                           const std::vector<int>& traits);
};

}  // namespace game
