/*
 * Translates the display settings to and from integer entries in a PreferenceStore. It holds no
 * state, so a change made by one caller is seen by the next read. The full-screen key is shared:
 * SetFullscreen and SaveWindowPlace both write it.
 */
#include "engine/stores/DisplayPreferences.h"

#include "engine/stores/PreferenceStore.h"

namespace engine {

namespace {

constexpr const char* kLargerText = "largerText";
constexpr const char* kWindowX = "windowX";
constexpr const char* kWindowY = "windowY";
constexpr const char* kWindowWidth = "windowWidth";
constexpr const char* kWindowHeight = "windowHeight";
constexpr const char* kWindowFullscreen = "windowFullscreen";
constexpr const char* kWindowMaximised = "windowMaximised";
constexpr int kMaxWindowSide = 16384;

}  // namespace

bool DisplayPreferences::IsLargerText(const PreferenceStore& preferences) {
    return preferences.GetInt(kLargerText, 0) != 0;
}

void DisplayPreferences::SetLargerText(PreferenceStore& preferences, bool isOn) {
    preferences.SetInt(kLargerText, isOn ? 1 : 0);
}

float DisplayPreferences::TextScale(const PreferenceStore& preferences) {
    return IsLargerText(preferences) ? kLargerTextScale : 1.0f;
}

bool DisplayPreferences::IsFullscreen(const PreferenceStore& preferences) {
    return preferences.GetInt(kWindowFullscreen, 0) != 0;
}

void DisplayPreferences::SetFullscreen(PreferenceStore& preferences, bool isOn) {
    preferences.SetInt(kWindowFullscreen, isOn ? 1 : 0);
}

// Both sizes are checked before `place` is touched. A stored 1280 by 100 is refused because 100 is
// below 180, while 320 by 180 is just accepted. False says nothing about the full-screen switch,
// which can be stored without a size.
bool DisplayPreferences::LoadWindowPlace(const PreferenceStore& preferences, WindowPlace& place) {
    if (!preferences.HasKey(kWindowWidth) || !preferences.HasKey(kWindowHeight)) {
        return false;
    }
    // A key holding another kind of value reads as 0 and so fails the minimum.
    const int width = preferences.GetInt(kWindowWidth, 0);
    const int height = preferences.GetInt(kWindowHeight, 0);
    if (width < kMinWindowWidth || height < kMinWindowHeight || width > kMaxWindowSide ||
        height > kMaxWindowSide) {
        return false;
    }
    place.width = width;
    place.height = height;
    // The position is taken as it is, negative values included, and a missing one reads as 0.
    place.x = preferences.GetInt(kWindowX, 0);
    place.y = preferences.GetInt(kWindowY, 0);
    place.isFullscreen = preferences.GetInt(kWindowFullscreen, 0) != 0;
    place.isMaximised = preferences.GetInt(kWindowMaximised, 0) != 0;
    return true;
}

// Each SetInt flushes by itself, so six changed values mean six writes and unchanged ones none.
void DisplayPreferences::SaveWindowPlace(PreferenceStore& preferences, const WindowPlace& place) {
    preferences.SetInt(kWindowX, place.x);
    preferences.SetInt(kWindowY, place.y);
    preferences.SetInt(kWindowWidth, place.width);
    preferences.SetInt(kWindowHeight, place.height);
    preferences.SetInt(kWindowFullscreen, place.isFullscreen ? 1 : 0);
    preferences.SetInt(kWindowMaximised, place.isMaximised ? 1 : 0);
}

}  // namespace engine
