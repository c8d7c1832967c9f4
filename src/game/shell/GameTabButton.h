#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Entity;
class Image;
}  // namespace engine

namespace game {

class GameTabGroup;

// One tab of the group: it registers itself before its first frame and tells the group when
// the pointer enters or leaves it, and when the Button on its entity is clicked.
class GameTabButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    GameTabGroup* tabGroup = nullptr;
    int tabIndex = 0;
    engine::Image* background = nullptr;
    // Sprite names of the two looks; when empty, backgroundGOInactive is shown for the
    // inactive look and hidden for the active one.
    std::string backgroundActive;
    std::string backgroundInactive;
    engine::Entity* backgroundGOInactive = nullptr;

    void SetActiveLook();
    void SetInactiveLook();
    bool HasActiveLook() const { return hasActiveLook_; }
    // Bound: goes straight to this tab without restyling.
    void TabSwitch();

    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    void OnStart() override;

private:
    bool hasActiveLook_ = false;
};

}  // namespace game
