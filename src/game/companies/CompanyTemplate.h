#pragma once

#include "engine/core/Scene.h"

namespace game {

class ContentLibrary;

// Builds a company: an entity named "Company" with a Startup and a CompanyTeam. The save store
// recreates saved companies through the template registered under templateName, so pitch cards
// and loaders alike instantiate companies by that name.
class CompanyTemplate {
public:
    static constexpr const char* templateName = "Company";

    explicit CompanyTemplate(const ContentLibrary& library) : library_(&library) {}

    engine::Entity& operator()(engine::Scene& scene, engine::Entity* parent) const;

    // Registers the template on the scene under templateName.
    static void Register(engine::Scene& scene, const ContentLibrary& library);

private:
    const ContentLibrary* library_;
};

}  // namespace game
