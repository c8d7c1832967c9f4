#pragma once

#include <string>

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class ContentLibrary;
}

namespace scenes {

// The company simulation's managers and templates. Creates, under `managersRoot`:
// - "CharacterBank" with the name pools of the library and the founder portraits;
// - "SectorManager" with one child entity per designed sector (named after it, in designer
//   order, each with a GO_Sector carrying the design's growth and chart values);
// and registers the templates "Company" (Startup + CompanyTeam), "Sector" and "Theory". Call it
// while the scene is being built and before anything deals or loads companies; the library must
// outlive the scene.
void BuildCompanyPieces(engine::Scene& scene, engine::Entity& managersRoot,
                        const game::ContentLibrary& library);

// The market table screen: a panel with one row per sector (name, market size, growth,
// theories) and the chart of the sector chosen in the list, rebuilt every time the panel is
// shown. `screen` is a screen-space entity of the 1920x1080 reference layout whose origin is the
// layout's lower-left corner; the panel takes the area right of the navigation bar. Returns the
// panel, whose TableMarketManager refills it on activation.
// The art library's founder portrait of a sex (0 male), an age (0 young), an ethnicity (0 white)
// and a face index, which wraps to the faces each group has.
std::string PortraitName(int sex, int age, int ethnicity, int k);

engine::Entity& BuildMarketTable(engine::Scene& scene, engine::Entity& screen);

}  // namespace scenes
