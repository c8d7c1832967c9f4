#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class SO_RandomEvent;
class Startup;

// The face of a company event's card: the event and the company it strikes with the company's
// founders on the front, and the same company with the outcome of the first answer on the back.
class UI_RandomEvent : public engine::Component {
public:
    engine::Label* titleText = nullptr;
    engine::Label* companyName = nullptr;
    engine::Label* mainText = nullptr;
    engine::Label* backTitle = nullptr;
    engine::Label* companyBackName = nullptr;
    engine::Label* backText = nullptr;
    // The founders (CEO, CSO, COO), on the front.
    std::vector<engine::Image*> founders;
    const SO_RandomEvent* randomData = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void SetCompanyEvent(const SO_RandomEvent& RandomData, const Startup& Company);
    // The back text: the outcome of the first answer (side 0 left, 1 right; success 2 or 1).
    void UpdateEvent(int SideChosen, int Success);
};

}  // namespace game
