#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/sound/Clip.h"

namespace app {

// Every sound the game plays, synthesised by name: "card/deal" (with the variants "card/deal2"
// and "card/deal3", so a row of cards does not sound like a loop), "card/shuffle", "card/flip",
// "coins", "sting/win", "sting/loss", "sale", "bankruptcy", "ipo/fanfare", "ball/bounce",
// "ball/basket", "golf/swing", "golf/hole", "ui/click", "ui/open", "ui/close", "levelup", and the
// looping background tracks "music/0" and "music/1".
//
// Effects are built with the library. Music takes longer to write, so the first request for any
// track builds all of them at once: one wait when the music starts, none later when the next
// track comes round. Clips never move once built, so pointers to them stay good for the
// library's lifetime.
class SoundLibrary {
public:
    SoundLibrary();

    static std::vector<std::string> EffectNames();
    static std::vector<std::string> MusicNames();
    static bool IsKnown(const std::string& name);

    // The clip called `name`, or nullptr for a name the library does not know.
    const Clip* Find(const std::string& name);
    bool IsMusicBuilt() const;

private:
    void BuildMusic();

    std::map<std::string, Clip> clips;
    bool isMusicBuilt = false;
};

}  // namespace app
