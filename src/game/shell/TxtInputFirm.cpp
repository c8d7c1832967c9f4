#include "game/shell/TxtInputFirm.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/TextInput.h"
#include "game/persistence/StoreAccess.h"

namespace game {

void TxtInputFirm::VisitFields(engine::FieldVisitor& v) {
    if (v.IsDump()) {
        std::string shown = mainInputField ? mainInputField->text : "";
        v.Field("text", shown);
    }
}

void TxtInputFirm::OnCreate() {
    if (!mainInputField) {
        mainInputField = GetEntity().GetComponent<engine::TextInput>();
    }
    if (mainInputField) {
        mainInputField->AddEndEditListener([this](const std::string& text) { EndEdit(text); });
    }
}

void TxtInputFirm::OnActivate() {
    if (mainInputField) {
        mainInputField->text = StoreAccess::Read(GetScene().Preferences(), keys::FirmName);
    }
}

// The name is kept as typed: it is only ever shown, never used as a key, a path or an address.
void TxtInputFirm::EndEdit(const std::string& text) {
    if (text.empty()) {
        return;
    }
    StoreAccess::Write(GetScene().Preferences(), keys::FirmName, text);
}

}  // namespace game
