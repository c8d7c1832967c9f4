/*
 * Makes the cards that events and stories are played on, and the components that deal them. Card
 * templates are registered first; each builder creates a common card shell, puts a face on it and
 * stores pointers to the face's labels and pictures in the component that fills them. The event
 * manager and the story controller are then added to the turn cycle's entity and loaded from the
 * library. Both are given the same choice panel, markers, labels, deal place and resting place, so
 * a change to any of these affects events and stories alike.
 */
#include "scenes/maingame/StoryEventsBuilder.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/input/HitArea.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/content/ContentLibrary.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/events/RandomEventFlip.h"
#include "game/events/RandomEventManager.h"
#include "game/events/StoryController.h"
#include "game/events/UI_GlobalEvent.h"
#include "game/events/UI_RandomEvent.h"
#include "game/events/UI_StoryCard.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/maingame/CompaniesBuilder.h"
#include "scenes/maingame/CoreBuilder.h"
#include "scenes/maingame/MainGameLayout.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Scene;
using engine::Vec2;
using Style = SceneStyle;
using Layout = MainGameLayout;

// Each name serves as the template's key, as the card entity's name and as what the managers are
// given to deal by, so all three uses must go through these constants.
constexpr const char* kEventCard = "RandomEventCard";
constexpr const char* kGlobalCard = "GlobalEventCard";
constexpr const char* kStoryCard = "StoryCard";

constexpr float kMin = Style::cardMinTextSize;

// A side card's face, world units from its centre (the card is the pitch card's size): the
// kind's coloured header band (the top 1.05 units) with the title, the body below it and a
// pale foot band (0.5) that says how to answer.
struct SideFace {
    static constexpr Vec2 size = CoreLayout::cardSize;
    static constexpr float width = size.x;
    // Boxes are a centre and a size: this one spans y from 1.43 to 2.13, and the foot from -2.24
    // to -1.88. The faces below fit their contents between the two.
    static constexpr Box header{{0.0f, 1.78f}, {width - 0.5f, 0.7f}};
    static constexpr Box foot{{0.0f, -2.06f}, {width - 0.3f, 0.36f}};

    static constexpr TextStyle headerText{Style::subtitleSize, kMin, Style::onDark, true};
    static constexpr TextStyle footText{Style::smallCaptionSize, kMin, Style::inkSoft, true};
    static constexpr TextStyle nameText = Style::figure.ShrinksTo(kMin);
    static constexpr TextStyle bodyText = Style::caption.In(Style::ink).ShrinksTo(kMin);
};

// The company event's front: the company, its three founders and the event; the back keeps the
// company and tells the outcome.
struct EventFace {
    // The front stacks downwards without overlap: company 1.21 to 0.79, founders 0.71 to 0.05,
    // text 0.0 to -1.8, which stays just above the foot.
    static constexpr Box company{{0.0f, 1.0f}, {SideFace::width - 0.3f, 0.42f}};
    // Portraits are 0.66 wide, so this leaves 0.14 between neighbours.
    static constexpr float founderSpacing = 0.8f;
    static constexpr Box founder{{0.0f, 0.38f}, {0.66f, 0.66f}};
    static constexpr Box text{{0.0f, -0.9f}, {SideFace::width - 0.36f, 1.8f}};
    static constexpr Box backText{{0.0f, -0.45f}, {SideFace::width - 0.36f, 2.6f}};
};

// The market event: its picture under the title, its story, and the sectors it moves.
struct GlobalFace {
    // The picture ends at y -0.6 and the text starts at -0.62, so making either taller means
    // moving the other.
    static constexpr Box picture{{0.0f, 0.3f}, {2.9f, 1.8f}};
    static constexpr Box text{{0.0f, -1.22f}, {SideFace::width - 0.36f, 1.2f}};
    static constexpr TextStyle sectorText = Style::label.In(Style::ink).Bold().ShrinksTo(kMin);
};

// The story: the teller's portrait (or the story's picture for someone met once) and words.
struct StoryFace {
    static constexpr Box picture{{0.0f, 0.3f}, {2.6f, 1.6f}};
    static constexpr Box text{{0.0f, -1.2f}, {SideFace::width - 0.36f, 1.45f}};
};

// The answers beside the table, reference pixels: left and right of where a side card rests,
// each a marker with an arrow above its label.
struct Choices {
    static constexpr float y = 560.0f;
    // Measured from the table's centre to each side. With labels 380 wide, their inner edges stay
    // 370 pixels from that centre, which leaves the middle to the card.
    static constexpr float spread = 560.0f;
    static constexpr Vec2 markerSize{120.0f, 84.0f};
    static constexpr Vec2 labelSize{380.0f, 150.0f};
    static constexpr float markerRise = 110.0f;
    static constexpr TextStyle arrowText{Style::headingSize, Style::minTextSize, Style::onDark,
                                         true};
    static constexpr TextStyle labelText =
        Style::largeBody.In(Style::onDark).Bold().ShrinksTo(Style::paragraphMinTextSize);
};

// The world place where side cards rest: the middle of the table.
constexpr Vec2 kRestPlace{CoreLayout::tableCentreX, CoreLayout::slotY + 0.4f};

// Makes the shell shared by the three cards: it can be hit, dragged, focused and animated, and
// carries the card logic, but shows nothing yet. The caller adds the face and the component that
// fills it. Not being in screen space, the layer is measured in world units.
Entity& SideCard(Scene& scene, Entity* parent, const char* name) {
    const SceneKit kit(scene);
    Entity& card =
        kit.Layer(parent, {.name = name, .box = {{}, SideFace::size}, .isScreenSpace = false});
    card.AddComponent<engine::HitArea>();
    card.AddComponent<engine::Animator>();
    engine::Focusable& focus = card.AddComponent<engine::Focusable>();
    focus.isDraggable = true;
    // Ahead of the navigation bar: the card is the hand in play.
    focus.order = 0;
    card.AddComponent<game::CardLogic>();
    return card;
}

// The sprite is stretched to exactly the card's size, since its aspect is not kept.
void Face(const SceneKit& kit, Entity& parent, const std::string& sprite) {
    kit.Picture(
        &parent,
        {.name = "Face", .box = {{}, SideFace::size}, .sprite = sprite, .keepsAspect = false});
}

// The label starts without text and is returned so that the caller can hand it to the card's
// filler.
engine::Label& Header(const SceneKit& kit, Entity& parent, const std::string& name) {
    return kit.Text(&parent,
                    {.name = name, .box = SideFace::header, .style = SideFace::headerText});
}

// The wording is fixed when the card is built, so nothing keeps a pointer to this label.
void Foot(const SceneKit& kit, Entity& parent, const std::string& text) {
    kit.Text(&parent,
             {.name = "Foot", .box = SideFace::foot, .text = text, .style = SideFace::footText});
}

// Builds two complete sides as child nodes, each with its own face picture, title, company name
// and text. The filler holds separate pointers for front and back, so the outcome can be written
// without touching the question.
Entity& BuildEventCard(Scene& scene, Entity* parent) {
    const SceneKit kit(scene);
    Entity& card = SideCard(scene, parent, kEventCard);
    auto& face = card.AddComponent<game::UI_RandomEvent>();
    auto& flip = card.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Flip);
    // The trigger's name comes from RandomEventFlip, so the motion answers to the same name the
    // game code uses; a literal here could drift from it.
    flip.flipOn = {game::RandomEventFlip::flipTrigger};
    flip.duration = 0.4f;

    // The node takes its name from the motion's own setting, as does the back below, because the
    // motion knows its two sides by those child names. Renaming either by hand would break the
    // link.
    Entity& front = kit.Node(&card, {.name = flip.frontChild, .box = {{}, SideFace::size}});
    Face(kit, front, "card/face/event");
    face.titleText = &Header(kit, front, "Title");
    face.companyName = &kit.Text(
        &front, {.name = "CompanyName", .box = EventFace::company, .style = SideFace::nameText});
    const char* roles[3] = {"Ceo", "Cso", "Coo"};
    // Subtracting 1 centres the row: the offsets are -0.8, 0 and 0.8. The pointers are stored in
    // the order of `roles`, so index 0 is the "Ceo" portrait and the list always has three
    // entries.
    for (int i = 0; i < 3; ++i) {
        const Vec2 across{EventFace::founderSpacing * static_cast<float>(i - 1), 0.0f};
        face.founders.push_back(&kit.Picture(&front, {.name = std::string(roles[i]) + "Portrait",
                                                      .box = EventFace::founder.Moved(across)}));
    }
    face.mainText = &kit.Text(
        &front, {.name = "MainText", .box = EventFace::text, .style = SideFace::bodyText});
    Foot(kit, front, "Swipe left or right");

    Entity& back = kit.Node(&card, {.name = flip.backChild, .box = {{}, SideFace::size}});
    Face(kit, back, "card/face/event");
    face.backTitle = &Header(kit, back, "BackTitle");
    face.companyBackName = &kit.Text(
        &back, {.name = "CompanyBackName", .box = EventFace::company, .style = SideFace::nameText});
    face.backText = &kit.Text(
        &back, {.name = "BackText", .box = EventFace::backText, .style = SideFace::bodyText});
    Foot(kit, back, "What now? Swipe again");
    // Given the card itself and not one of the two nodes, so it belongs to neither side of the
    // flip.
    BuildCardBack(scene, card, SideFace::size, false);
    return card;
}

// A single-sided card: it has no flip motion, and its parts hang directly on the card entity.
Entity& BuildGlobalCard(Scene& scene, Entity* parent) {
    const SceneKit kit(scene);
    Entity& card = SideCard(scene, parent, kGlobalCard);
    auto& face = card.AddComponent<game::UI_GlobalEvent>();
    Face(kit, card, "card/face/global");
    face.title = &Header(kit, card, "Title");
    face.image = &kit.Picture(&card, {.name = "Picture", .box = GlobalFace::picture});
    face.body =
        &kit.Text(&card, {.name = "Body", .box = GlobalFace::text, .style = SideFace::bodyText});
    // The sectors take the box where the other cards print their swipe hint, so this card has no
    // Foot; adding one would print over them.
    face.sectors = &kit.Text(
        &card, {.name = "Sectors", .box = SideFace::foot, .style = GlobalFace::sectorText});
    BuildCardBack(scene, card, SideFace::size, false);
    return card;
}

// Single-sided like the market card. The header shows the character's name, and the one picture
// box serves whatever image the filler chooses.
Entity& BuildStoryCard(Scene& scene, Entity* parent) {
    const SceneKit kit(scene);
    Entity& card = SideCard(scene, parent, kStoryCard);
    auto& face = card.AddComponent<game::UI_StoryCard>();
    Face(kit, card, "card/face/story");
    face.characterText = &Header(kit, card, "Character");
    face.character = &kit.Picture(&card, {.name = "Portrait", .box = StoryFace::picture});
    face.mainText =
        &kit.Text(&card, {.name = "MainText", .box = StoryFace::text, .style = SideFace::bodyText});
    Foot(kit, card, "Swipe left or right");
    BuildCardBack(scene, card, SideFace::size, false);
    return card;
}

// Carries the new panel's parts to the code that wires the managers. The pointers do not own
// anything; the entities belong to the scene.
struct ChoiceLabels {
    Entity* panel = nullptr;
    Entity* leftMarker = nullptr;
    Entity* rightMarker = nullptr;
    engine::Label* left = nullptr;
    engine::Label* right = nullptr;
};

ChoiceLabels BuildChoices(Scene& scene, Entity& canvasRoot) {
    const SceneKit kit(scene);
    ChoiceLabels out;
    // Nothing in it stops the pointer: the card is swiped across it.
    Entity& panel = kit.Layer(&canvasRoot, {.name = "EventChoices",
                                            .box = ScreenLayout::screen,
                                            .sortOrder = Layout::helpButtonLayer});
    // Builds one side's marker, arrow and label and returns the label. The marker is stored
    // according to `name`: "Left" fills leftMarker and any other name fills rightMarker, so the
    // spelling in the calls below matters.
    auto side = [&](const std::string& name, float dx, const char* arrow) -> engine::Label& {
        // Choices are given in reference pixels, but the panel's children are placed from the
        // screen's centre, hence the subtraction. The label ends up at reference height 560 and
        // the marker 110 higher, at 670.
        const Vec2 centre{ScreenLayout::table.centre.x + dx - ScreenLayout::centre.x,
                          Choices::y - ScreenLayout::centre.y};
        Entity& marker =
            kit.Panel(&panel,
                      {.name = name + "Select",
                       .box = {centre + Vec2{0.0f, Choices::markerRise}, Choices::markerSize},
                       .style = Style::sheet})
                .GetEntity();
        kit.Text(&marker, {.name = name + "Arrow",
                           .box = {{}, Choices::markerSize},
                           .text = arrow,
                           .style = Choices::arrowText});
        (name == "Left" ? out.leftMarker : out.rightMarker) = &marker;
        return kit.Text(&panel, {.name = name + "Choice",
                                 .box = {centre, Choices::labelSize},
                                 .style = Choices::labelText});
    };
    out.left = &side("Left", -Choices::spread, "\u2190");
    out.right = &side("Right", Choices::spread, "\u2192");
    panel.SetActive(false);
    out.panel = &panel;
    return out;
}

}  // namespace

// Only the recipes are stored here. Each card is built when the template is used, in the scene and
// under the parent passed at that moment, so the lambdas capture nothing that could go out of
// date.
void RegisterStoryEventCardTemplates(Scene& scene) {
    scene.RegisterTemplate(
        kEventCard, [](Scene& s, Entity* parent) -> Entity& { return BuildEventCard(s, parent); });
    scene.RegisterTemplate(kGlobalCard, [](Scene& s, Entity* parent) -> Entity& {
        return BuildGlobalCard(s, parent);
    });
    scene.RegisterTemplate(
        kStoryCard, [](Scene& s, Entity* parent) -> Entity& { return BuildStoryCard(s, parent); });
}

// Reads `dealPos` and `isTutorialOverride` from `logic` and copies them, so both must be set
// before the call; later changes to those members do not reach the managers.
StoryEventsPieces BuildStoryEventsPieces(Scene& scene, game::GameLogic& logic, Entity& canvasRoot,
                                         const game::ContentLibrary& library) {
    RegisterStoryEventCardTemplates(scene);
    StoryEventsPieces pieces;
    const ChoiceLabels choices = BuildChoices(scene, canvasRoot);
    pieces.choicePanel = choices.panel;
    // An entity with nothing but a position. Both managers receive it, so event and story cards
    // come to rest at the same spot.
    Entity& rest = scene.CreateEntity("SideCardPos");
    rest.localPosition = kRestPlace;

    Entity& home = logic.GetEntity();
    // Added before the manager, which needs its address below.
    auto& flip = home.AddComponent<game::RandomEventFlip>();
    auto& events = home.AddComponent<game::RandomEventManager>();
    events.isTutorialOverride = logic.isTutorialOverride;
    events.randomEvents = library.RandomEvents();
    events.globalEvents = library.GlobalEvents();
    events.cardTemplate = kEventCard;
    events.globalTemplate = kGlobalCard;
    events.dealPos = logic.dealPos;
    events.randomPos = &rest;
    // What this manager calls its canvas is the whole choice panel, the same one the story
    // controller gets.
    events.canvas = choices.panel;
    events.leftSelect = choices.leftMarker;
    events.rightSelect = choices.rightMarker;
    events.leftText = choices.left;
    events.rightText = choices.right;
    events.randomEventFlip = &flip;

    auto& stories = home.AddComponent<game::StoryController>();
    stories.isTutorialOverride = logic.isTutorialOverride;
    // Maps a stage number to its member, so the order must follow the levels: pools[2] is
    // lvl2Stories. If stageCount grows, add the new member here too, as entries left out are null
    // and the loop writes through each one.
    std::vector<const game::SO_StoryData*>* pools[game::StoryController::stageCount] = {
        &stories.lvl0Stories, &stories.lvl1Stories, &stories.lvl2Stories, &stories.lvl3Stories,
        &stories.lvl4Stories};
    for (int stage = 0; stage < game::StoryController::stageCount; ++stage) {
        *pools[stage] = library.Stories(stage);
    }
    // Portraits are worked out once from each character's traits and looked up by Id. Should two
    // characters share an Id, the later one's portrait replaces the earlier.
    for (const game::StoryCharacter* teller : library.Characters()) {
        stories.characterPortraits[teller->Id()] =
            PortraitName(teller->Sex(), teller->AgeGroup(), teller->Ethnicity(), teller->Face());
    }
    stories.storyCardTemplate = kStoryCard;
    stories.dealPos = logic.dealPos;
    stories.storyPos = &rest;
    stories.canvas = choices.panel;
    stories.leftSelect = choices.leftMarker;
    stories.rightSelect = choices.rightMarker;
    stories.leftText = choices.left;
    stories.rightText = choices.right;

    // These point at components owned by the turn cycle's entity, so they are valid only as long
    // as that entity is.
    pieces.randomEventManager = &events;
    pieces.storyController = &stories;
    pieces.randomEventFlip = &flip;
    return pieces;
}

}  // namespace scenes
