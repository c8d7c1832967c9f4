#pragma once

#include <cstddef>

namespace game {

// What a card on the table is. A card has exactly one kind, fixed by the operation that fills
// it; the kind's handler (CardKindHandler) settles the player's choices on it.
enum class CardKind { None, Pitch, Story, RandomEvent, GlobalEvent, Gauntlet };

// How the player answers a card: a pitch is dragged up to invest or down to reject, every
// other card sideways, right for the positive answer and left for the negative one.
enum class CardGestures { None, UpDown, Sideways };

struct CardKindInfo {
    CardKind kind;
    const char* name;  // what the state dump and the card face show: "pitch", "story", ...
    const char* flag;  // the dump's true/false field for cards of this kind: "startupCard", ...
    CardGestures gestures;
};

// Every kind a card can be filled as, in the order of the enum; None has no name and no flag.
// A new kind of card is one more row here and one handler.
inline constexpr CardKindInfo kCardKinds[] = {
    {CardKind::None, "", nullptr, CardGestures::None},
    {CardKind::Pitch, "pitch", "startupCard", CardGestures::UpDown},
    {CardKind::Story, "story", "storyCard", CardGestures::Sideways},
    {CardKind::RandomEvent, "event", "randomCard", CardGestures::Sideways},
    {CardKind::GlobalEvent, "global", "isGlobalEvent", CardGestures::Sideways},
    {CardKind::Gauntlet, "gauntlet", "isGauntletCard", CardGestures::Sideways},
};

constexpr const CardKindInfo& InfoOf(CardKind kind) {
    return kCardKinds[static_cast<std::size_t>(kind)];
}

constexpr bool RowsFollowTheKinds() {
    std::size_t i = 0;
    for (const CardKindInfo& row : kCardKinds) {
        if (static_cast<std::size_t>(row.kind) != i++) {
            return false;
        }
    }
    return i == static_cast<std::size_t>(CardKind::Gauntlet) + 1;
}
static_assert(RowsFollowTheKinds(), "one row per kind, in the order of the enum");

}  // namespace game
