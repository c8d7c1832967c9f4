/*
 * Fills the widgets a company deck hands in from plain values and a Startup's flags, keeping no
 * state of its own. Null widgets are skipped, so a deck may leave any of them out. Widgets keep
 * what the last call wrote, so anything an earlier company left behind has to be reset or
 * overwritten.
 */
#include "game/companies/CompanyFace.h"

#include "engine/core/Entity.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/companies/Startup.h"

namespace game {

namespace {

// Kinds count from 1 and the image list from 0, so kind 2 takes item 1. A kind with no image
// behind it leaves the old sprite in place.
void SetIpIcon(engine::Image* icon, int kind, const std::vector<std::string>& ipImages) {
    if (icon == nullptr) {
        return;
    }
    if (kind == 0) {
        CompanyFace::SetShown(icon, false);
        return;
    }
    if (kind >= 1 && kind <= 3 && kind <= static_cast<int>(ipImages.size())) {
        icon->sprite = ipImages[static_cast<std::size_t>(kind - 1)];
    }
}

}  // namespace

std::string CompanyFace::Level(int level) {
    return "Lvl " + std::to_string(level);
}

void CompanyFace::SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

void CompanyFace::SetShown(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->GetEntity().SetActive(shown);
    }
}

void CompanyFace::ShowOfficer(engine::Label* name, engine::Label* level, engine::Image* portrait,
                              engine::Image* spec, const std::string& firstName, int lvl,
                              const std::string& sprite, int specIndex,
                              const std::vector<std::string>& specialitySprites) {
    SetText(name, firstName);
    SetText(level, Level(lvl));
    if (portrait != nullptr) {
        portrait->sprite = sprite;
    }
    // An index outside the list keeps the icon's present sprite.
    if (spec != nullptr && specIndex >= 0 &&
        specIndex < static_cast<int>(specialitySprites.size())) {
        spec->sprite = specialitySprites[static_cast<std::size_t>(specIndex)];
    }
}

void CompanyFace::ShowIp(engine::Image* ip1, engine::Image* ip2, const std::vector<int>& ipOwned,
                         const std::vector<std::string>& ipImages) {
    // An earlier kind 0 may have hidden an icon, and SetIpIcon never shows one again, so both are
    // turned on first. With {2, 0} the first icon then takes item 1 and the second is hidden.
    SetShown(ip1, true);
    SetShown(ip2, true);
    for (std::size_t i = 0; i < ipOwned.size(); ++i) {
        SetIpIcon(i == 0 ? ip1 : ip2, ipOwned[i], ipImages);
    }
}

void CompanyFace::ShowBoosts(engine::Image* accelerator, engine::Image* exitExpert,
                             engine::Image* sectorBoost, const Startup& startup) {
    SetShown(accelerator, startup.isAccelerated);
    SetShown(exitExpert, startup.isExitExpert);
    SetShown(sectorBoost, startup.isMarketExpert);
}

void CompanyFace::ShowTraits(const std::vector<engine::Entity*>& badges,
                             const std::vector<int>& traits) {
    // Clearing first removes the badges of earlier calls. With five badges, traits {1, 1, 7} then
    // show badge 1 alone: the repeat changes nothing and 7 is out of range.
    for (engine::Entity* badge : badges) {
        if (badge != nullptr) {
            badge->SetActive(false);
        }
    }
    for (int trait : traits) {
        if (trait >= 0 && trait < static_cast<int>(badges.size()) &&
            badges[static_cast<std::size_t>(trait)] != nullptr) {
            badges[static_cast<std::size_t>(trait)]->SetActive(true);
        }
    }
}

}  // namespace game
