#pragma once

#include "engine/core/Component.h"

namespace engine {
class Entity;
}

namespace game {

// A panel shown and hidden by buttons: hidden before the first frame.
class ButtonPanel : public engine::Component {
public:
    engine::Entity* panel = nullptr;

    void OpenPanel();
    void ClosePanel();

protected:
    void OnStart() override;
};

}  // namespace game
