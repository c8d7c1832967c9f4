/*
 * Ties a component to its entity and scene, and keeps activation callbacks in pairs. GetScene and
 * StartRoutine go through entity_, which is null until the entity attaches the component, so
 * neither may be called from a constructor.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"

namespace engine {

// The integer is never read; handles and routines only watch whether life_ has expired.
Component::Component() : life_(std::make_shared<int>(0)) {}

Component::~Component() = default;

Scene& Component::GetScene() const {
    return entity_->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (!entity_ || !entity_->IsActiveInHierarchy() || !created_) {
        return;
    }
    // activeNotified_ changes before the callback, so a nested SetEnabled sees the new state and
    // neither callback is sent twice in a row.
    if (enabled && !activeNotified_) {
        activeNotified_ = true;
        OnActivate();
    } else if (!enabled && activeNotified_) {
        activeNotified_ = false;
        OnDeactivate();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && entity_ && !entity_->IsDestroyed() && entity_->IsActiveInHierarchy();
}

void Component::StartRoutine(Routine routine) {
    GetScene().StartRoutine(std::move(routine), life_);
}

std::string Component::TypeName() const {
    if (typeName_.empty()) {
        // The first answer is cached, and during construction typeid gives only the class built so
        // far.
        typeName_ = ShortTypeName(typeid(*this));
    }
    return typeName_;
}

std::string ShortTypeName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // The demangler allocates with malloc; freeing null on failure is harmless.
    std::free(demangled);
    const auto colon = name.rfind("::");
    // For "engine::GameLogic" the last "::" is at 6, so the name starts at 8.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Component::VisitFields(FieldVisitor& visitor) {
    (void)visitor;
}

}  // namespace engine
