#pragma once

namespace engine {

class PreferenceStore;

// Where the window was and how it was shown, as the desktop left it when the game last closed.
struct WindowPlace {
    int x = 0;  // desktop coordinates of the window's top-left corner
    int y = 0;
    int width = 1280;  // the windowed size, kept while the window is full screen or maximised
    int height = 720;
    bool isFullscreen = false;
    bool isMaximised = false;
};

// The player's display settings in the preference store, beside the game's own: the larger
// text and the window's place. Keys:
// - "largerText": integer 0/1 (default 0), the settings panel's larger-text switch;
// - "windowX", "windowY", "windowWidth", "windowHeight": integers, the windowed place;
// - "windowFullscreen", "windowMaximised": integers 0/1.
class DisplayPreferences {
public:
    // How much larger every label is drawn with the larger text on.
    static constexpr float kLargerTextScale = 1.3f;

    static bool IsLargerText(const PreferenceStore& preferences);
    // The settings panel's switch (and the command line's): stored at once, drawn from the
    // next frame on.
    static void SetLargerText(PreferenceStore& preferences, bool isOn);
    // 1 for the normal text, kLargerTextScale for the larger.
    static float TextScale(const PreferenceStore& preferences);

    // Whether the window is (or is to be) full screen. The settings panel's switch sets it and
    // the window follows at its next frame; the window writes it back when F11 switches it.
    static bool IsFullscreen(const PreferenceStore& preferences);
    static void SetFullscreen(PreferenceStore& preferences, bool isOn);

    // False (and `place` untouched) when no window place has been stored yet or the stored one
    // cannot be used (a size below the window's minimum).
    static bool LoadWindowPlace(const PreferenceStore& preferences, WindowPlace& place);
    static void SaveWindowPlace(PreferenceStore& preferences, const WindowPlace& place);

    // The smallest window the layout can be read in.
    static constexpr int kMinWindowWidth = 320;
    static constexpr int kMinWindowHeight = 180;
};

}  // namespace engine
