/*
 * Registers a functor that builds company entities, each handed the content library it was
 * registered with.
 */
#include "game/companies/CompanyTemplate.h"

#include "engine/core/Entity.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/Startup.h"

namespace game {

engine::Entity& CompanyTemplate::operator()(engine::Scene& scene, engine::Entity* parent) const {
    engine::Entity& company = scene.CreateEntity(templateName, parent);
    Startup& startup = company.AddComponent<Startup>();
    startup.contentLibrary = library_;
    company.AddComponent<CompanyTeam>();
    return company;
}

void CompanyTemplate::Register(engine::Scene& scene, const ContentLibrary& library) {
    // The template keeps just a pointer, so the library must outlive its use by the scene.
    scene.RegisterTemplate(templateName, CompanyTemplate(library));
}

}  // namespace game
