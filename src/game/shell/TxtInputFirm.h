#pragma once

#include "engine/core/Component.h"

namespace engine {
class TextInput;
}

namespace game {

// The firm's name: the input shows the preference "FirmName" and writes what the player typed
// when the edit ends. An empty name is refused and the old one kept.
class TxtInputFirm : public engine::Component {
public:
    engine::TextInput* mainInputField = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;
    // What the end of an edit does with the text.
    void EndEdit(const std::string& text);

protected:
    void OnCreate() override;
    void OnActivate() override;
};

}  // namespace game
