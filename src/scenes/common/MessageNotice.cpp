/*
 * Mirrors the front of the runtime's message queue in a panel. Each update compares the front
 * message with the text last shown and touches the widgets only when something differs; closing
 * drops the front message and runs the same update.
 */
#include "scenes/common/MessageNotice.h"

#include "engine/core/Entity.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"

namespace scenes {

namespace {
// Above every screen and panel of the game.
constexpr int kNoticeLayer = 100;
}  // namespace

MessageNotice& MessageNotice::Build(engine::Scene& scene, engine::Entity& canvasRoot) {
    using Style = SceneStyle;
    const SceneKit kit(scene);
    engine::Entity& layer =
        kit.Layer(&canvasRoot, {.name = "MessageLayer", .sortOrder = kNoticeLayer});
    auto& notice = layer.AddComponent<MessageNotice>();
    engine::Entity& panel = kit.Panel(&layer, {.name = "MessagePanel",
                                               .box = {{1060.0f, 130.0f}, {1300.0f, 200.0f}},
                                               .style = Style::sheet,
                                               .catchesPointer = true})
                                .GetEntity();
    notice.panel = &panel;
    // The text spans -620 to 400 and the button 450 to 630, inside a panel that reaches 650 each
    // way, so a long message wraps before it meets the button.
    notice.text = &kit.Text(&panel, {.name = "MessageText",
                                     .box = {{-110.0f, 0.0f}, {1020.0f, 170.0f}},
                                     .style = Style::caption.In(Style::onDark).Left()});
    engine::Button& close = kit.Button(
        &panel,
        {.name = "MessageClose", .box = {{540.0f, 0.0f}, {180.0f, 90.0f}}, .text = "Close"});
    close.AddListener([&notice] { notice.Close(); });
    // Only the panel is switched off. The component sits on the layer, which stays active so that
    // OnUpdate can bring the panel back.
    panel.SetActive(false);
    return notice;
}

void MessageNotice::VisitFields(engine::FieldVisitor& v) {
    if (v.IsDump()) {
        v.Field("shown", shown_);
    }
}

void MessageNotice::Close() {
    GetScene().GetRuntime().Messages().CloseFront();
    // Updating at once shows the next message, or hides the panel, without waiting for the next
    // frame.
    OnUpdate();
}

void MessageNotice::OnUpdate() {
    const std::string* front = GetScene().GetRuntime().Messages().Front();
    const std::string next = front != nullptr ? *front : std::string();
    // The panel's own flag is compared too, so a panel switched on or off elsewhere is put right
    // even when the text is unchanged.
    if (next == shown_ && (panel == nullptr || panel->IsActiveSelf() == !next.empty())) {
        return;
    }
    shown_ = next;
    if (text != nullptr) {
        text->text = shown_;
    }
    if (panel != nullptr) {
        panel->SetActive(!shown_.empty());
    }
}

}  // namespace scenes
