#pragma once

#include <functional>
#include <map>
#if CAPSTAKE_THREADS
#include <atomic>
#include <thread>
#endif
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
// Effects are built with the library. Music takes longer to write (about a quarter of a
// second), so the tracks are built together, either ahead of need on a thread of their own
// (StartMusic, where the build has threads) or on the first request for any of them. Clips
// never move once built, so pointers to them stay good for the library's lifetime.
class SoundLibrary {
public:
    SoundLibrary();
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // Starts building the music off the main thread; `onReady` is then called on that thread
    // when it is done. Without threads it does nothing and the music is built when first asked
    // for. Calling it again does nothing.
    void StartMusic(std::function<void()> onReady = {});
    // The music is being built off the main thread and is not ready yet.
    bool IsMusicPending();

    static std::vector<std::string> EffectNames();
    static std::vector<std::string> MusicNames();
    static bool IsKnown(const std::string& name);

    // The clip called `name`, or nullptr for a name the library does not know. A track still
    // being built off the main thread is waited for.
    const Clip* Find(const std::string& name);
    bool IsMusicBuilt() const;

private:
    static std::vector<Clip> ComposeMusic();
    void BuildMusic();
    // Takes the tracks from the worker once it is done (or waits for it when `wait`).
    void CollectMusic(bool wait);

    std::map<std::string, Clip> clips;
    bool isMusicBuilt = false;
#if CAPSTAKE_THREADS
    std::thread worker;
    std::atomic<bool> isWorkerDone{false};
    std::vector<Clip> workerTracks;
#endif
};

}  // namespace app
