#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Vec2.h"

namespace game {

// What a notice announces. Each kind has its own look on the notice card (NoticeLook), so that a
// sale, a flotation and a failure can be told apart before a word is read.
enum class NoticeKind { Event, Sale, Flotation, Failure, Dilution };

struct NoticeKindInfo {
    NoticeKind kind;
    const char* name;  // what the state dump shows: "sale", "failure", ...
};

// Every kind, in the order of the enum. A new kind of notice is one more row here and one more
// look in the scene's table of looks.
inline constexpr NoticeKindInfo kNoticeKinds[] = {
    {NoticeKind::Event, "event"},         {NoticeKind::Sale, "sale"},
    {NoticeKind::Flotation, "flotation"}, {NoticeKind::Failure, "failure"},
    {NoticeKind::Dilution, "dilution"},
};
inline constexpr std::size_t kNoticeKindCount = sizeof(kNoticeKinds) / sizeof(kNoticeKinds[0]);

constexpr const NoticeKindInfo& InfoOf(NoticeKind kind) {
    return kNoticeKinds[static_cast<std::size_t>(kind)];
}

constexpr bool NoticeRowsFollowTheKinds() {
    std::size_t i = 0;
    for (const NoticeKindInfo& row : kNoticeKinds) {
        if (static_cast<std::size_t>(row.kind) != i++) {
            return false;
        }
    }
    return true;
}
static_assert(NoticeRowsFollowTheKinds(), "one row per notice kind, in the order of the enum");

// How the notice card shows a kind: the colour of its edge and its badge, the pale face, and the
// badge's picture.
struct NoticeLook {
    engine::Colour edge{};
    engine::Colour face{};
    std::string icon;
};

}  // namespace game
