/*
 * Turns the descriptions into entities and widgets. Every shape starts from Node, which creates
 * and places the entity, and the larger shapes rest on the smaller: Button puts a Text over a
 * Panel, and ReadoutPill adds a pulse to one. The kit holds only a reference to the scene, so it
 * can be a short-lived local while the references it returned stay in use.
 */
#include "scenes/common/SceneKit.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace scenes {

namespace {

// The style holds only a view of the sprite's name, so a string is made from it for the Image.
engine::Image& AddPanelImage(engine::Entity& e, const PanelStyle& style, bool catchesPointer) {
    auto& image = e.AddComponent<engine::Image>(std::string(style.sprite));
    image.colour = style.colour;
    image.cornerRadius = style.radius;
    image.raycastTarget = catchesPointer;
    return image;
}

}  // namespace

engine::Entity& SceneKit::Node(engine::Entity* parent, const NodeDesc& desc) const {
    engine::Entity& e = scene_.CreateEntity(desc.name, parent);
    e.localPosition = desc.box.centre;
    e.size = desc.box.size;
    return e;
}

engine::Entity& SceneKit::Layer(engine::Entity* parent, const LayerDesc& desc) const {
    engine::Entity& e = Node(parent, {desc.name, desc.box});
    auto& canvas = e.AddComponent<engine::Canvas>();
    canvas.isScreenSpace = desc.isScreenSpace;
    canvas.sortOrder = desc.sortOrder;
    // The back is drawn on the layer's own entity and so fills the layer's box. Without a back,
    // catchesPointer has no effect.
    if (desc.back) {
        AddPanelImage(e, *desc.back, desc.catchesPointer);
    }
    return e;
}

engine::Image& SceneKit::Panel(engine::Entity* parent, const PanelDesc& desc) const {
    if (desc.hasShadow) {
        // A panel of 900 by 420 gets a shadow of 904 by 424, its centre 8 lower, so it shows 10
        // below the panel and 2 at each side. Its radius grows by 2, half the growth in width, to
        // keep the corners parallel.
        const Box shadow{desc.box.centre + SceneStyle::shadowOffset,
                         desc.box.size + SceneStyle::shadowGrowth};
        const PanelStyle shade{SceneStyle::shadow,
                               desc.style.radius + SceneStyle::shadowGrowth.x * 0.5f};
        AddPanelImage(Node(parent, {desc.name + "Shadow", shadow}), shade, false);
    }
    return AddPanelImage(Node(parent, {desc.name, desc.box}), desc.style, desc.catchesPointer);
}

engine::Image& SceneKit::Picture(engine::Entity* parent, const PictureDesc& desc) const {
    auto& image = Node(parent, {desc.name, desc.box}).AddComponent<engine::Image>(desc.sprite);
    image.colour = desc.tint;
    image.preserveAspect = desc.keepsAspect;
    image.raycastTarget = false;
    return image;
}

engine::Label& SceneKit::Text(engine::Entity* parent, const TextDesc& desc) const {
    auto& label = Node(parent, {desc.name, desc.box}).AddComponent<engine::Label>(desc.text);
    label.fontSize = desc.style.size;
    label.minFontSize = desc.style.minSize;
    label.colour = desc.style.colour;
    label.bold = desc.style.bold;
    label.align = desc.style.align;
    label.vAlign = desc.style.vAlign;
    return label;
}

engine::Button& SceneKit::Button(engine::Entity* parent, const ButtonDesc& desc) const {
    const float height = desc.box.size.y;
    // The radius is held to half the height: a button 96 high gets the house radius of 28, one 40
    // high gets 20 and so has round ends.
    const float radius =
        desc.style.isPill ? height * 0.5f : std::min(SceneStyle::radius, height * 0.5f);
    engine::Entity& e = Panel(parent, {.name = desc.name,
                                       .box = desc.box,
                                       .style = {desc.style.colour, radius},
                                       .catchesPointer = true})
                            .GetEntity();
    auto& button = e.AddComponent<engine::Button>();
    e.AddComponent<engine::Focusable>().order = desc.focusOrder;
    if (!desc.text.empty()) {
        // A label set smaller than minTextSize takes its own size as the floor, so the floor is
        // never above the starting size.
        const TextStyle label{desc.style.labelSize,
                              std::min(desc.style.labelSize, SceneStyle::minTextSize),
                              SceneStyle::onButton, true};
        // A button of 320 by 96 leaves its label 296 by 88. ShellPieces finds labels by this name,
        // so the ending must stay as it is.
        Text(&e, {.name = desc.name + "Label",
                  .box = {{}, desc.box.size - SceneStyle::buttonLabelMargin},
                  .text = desc.text,
                  .style = label});
    }
    return button;
}

engine::Entity& SceneKit::ReadoutPill(engine::Entity* parent, const ReadoutPillDesc& desc) const {
    const float radius = desc.box.size.y * 0.5f;
    engine::Entity& e =
        Panel(parent,
              {.name = desc.name, .box = desc.box, .style = {SceneStyle::panelDark, radius}})
            .GetEntity();
    // The Animator sits on the same entity as the motion, so setting pulseTrigger on it starts the
    // pulse.
    e.AddComponent<engine::Animator>();
    auto& pulse = e.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Pulse);
    pulse.pulseOn = {desc.pulseTrigger};
    pulse.duration = SceneStyle::pulseSeconds;
    return e;
}

}  // namespace scenes
