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
    using Kit = SceneKit;
    using Style = SceneStyle;
    engine::Entity& layer = Kit::Layer(scene, &canvasRoot, "MessageLayer", {}, {}, kNoticeLayer);
    auto& notice = layer.AddComponent<MessageNotice>();
    engine::Entity& panel = Kit::Panel(scene, &layer, "MessagePanel", {1060.0f, 130.0f},
                                       {1300.0f, 200.0f}, Style::panelDark, Style::radius, true)
                                .GetEntity();
    notice.panel = &panel;
    notice.text = &Kit::Text(scene, &panel, "MessageText", {-110.0f, 0.0f}, {1020.0f, 170.0f}, "",
                             Style::captionSize, Style::onDark, false, engine::TextAlign::Left);
    engine::Button& close = Kit::MakeButton(scene, &panel, "MessageClose", {540.0f, 0.0f},
                                            {180.0f, 90.0f}, "Close", Style::button, 0);
    close.AddListener([&notice] { notice.Close(); });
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
    OnUpdate();
}

void MessageNotice::OnUpdate() {
    const std::string* front = GetScene().GetRuntime().Messages().Front();
    const std::string next = front != nullptr ? *front : std::string();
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
