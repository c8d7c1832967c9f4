#pragma once

#include "engine/core/Component.h"
#include "game/persistence/StoreKeys.h"

namespace engine {
class TextInput;
}

namespace game {

// A text input bound to one text preference, chosen with the scene: it shows the stored text
// and writes a non-empty edit back under that key.
class TextInputSave : public engine::Component {
public:
    engine::TextInput* mainInputField = nullptr;
    const PreferenceKey<const char*>* playerPrefsEntry = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;
    void EndEdit(const std::string& text);

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game
