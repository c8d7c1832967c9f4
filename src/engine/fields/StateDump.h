#pragma once

#include <string>

namespace engine {

class Scene;

// The state of a scene as one line of JSON: {"scene": ..., "frame": ..., "time": ..., then one
// key per manager (its class name) holding its fields}.
std::string DumpState(Scene& scene);

}  // namespace engine
