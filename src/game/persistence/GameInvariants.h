#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}  // namespace engine

namespace game {

// What must hold of a running main game at every settled moment, and so of every game resumed
// from a checkpoint: the firm's figures and every company's fields are finite numbers, each
// company is in exactly one place (held, exited, in the rejected pile, on the table, or gone
// broke and waiting for its notice), the pitch pool holds no record twice and none of a company
// in play, and the firm's history has one entry per turn played and one for its start.
class GameInvariants {
public:
    // Each problem found, as a sentence naming the company or figure; empty when all hold.
    static std::vector<std::string> Check(engine::Scene& scene);
};

}  // namespace game
