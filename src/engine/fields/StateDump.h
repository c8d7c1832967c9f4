#pragma once

#include <string>
#include <vector>

namespace engine {

class Scene;

// What the player reads on a shown label (active in the hierarchy, enabled), keyed by its
// entity's name. Labels that share a name are told apart by their order of creation: the
// first keeps the name, the next are "NAME#2", "NAME#3" and so on.
struct ShownLabel {
    std::string key;
    std::string text;
};
std::vector<ShownLabel> ShownLabels(const Scene& scene);

// The state of a scene as one line of JSON: {"scene": ..., "frame": ..., "time": ..., then one
// key per manager (its class name) holding its fields}. With `withLabels` the line ends with
// "labels": {key: text} of every shown label.
std::string DumpState(Scene& scene, bool withLabels = false);

// `text` as a JSON string, quoted and escaped, for lines written beside the state.
std::string QuoteJson(const std::string& text);

}  // namespace engine
