/*
 * Loads a stored text into an input field and stores it again when an edit ends. Creation finds
 * the field and attaches the listener, start fills in the text, and EndEdit writes under the
 * chosen key. Without a key nothing is read or written.
 */
#include "game/shell/TextInputSave.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/TextInput.h"
#include "game/persistence/StoreAccess.h"

namespace game {

void TextInputSave::VisitFields(engine::FieldVisitor& v) {
    if (v.IsDump()) {
        std::string key = playerPrefsEntry ? playerPrefsEntry->name : "";
        std::string shown = mainInputField ? mainInputField->text : "";
        v.Field("playerPrefsEntry", key);
        v.Field("text", shown);
    }
}

void TextInputSave::OnCreate() {
    // A field assigned beforehand takes precedence over one on this entity.
    if (!mainInputField) {
        mainInputField = GetEntity().GetComponent<engine::TextInput>();
    }
    if (mainInputField) {
        mainInputField->AddEndEditListener([this](const std::string& text) { EndEdit(text); });
    }
}

void TextInputSave::OnStart() {
    if (mainInputField && playerPrefsEntry) {
        mainInputField->text = StoreAccess::Read(GetScene().Preferences(), *playerPrefsEntry);
    }
}

void TextInputSave::EndEdit(const std::string& text) {
    // An empty edit leaves the stored text untouched.
    if (text.empty() || !playerPrefsEntry) {
        return;
    }
    StoreAccess::Write(GetScene().Preferences(), *playerPrefsEntry, text);
}

}  // namespace game
