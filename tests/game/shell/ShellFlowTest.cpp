/*
 * Walks through the real scenes as a player would, from the splash and the opening to the menu and
 * the game. Loads asked for by scene name wait for a transition, while the opening button, Next
 * and Yep take effect by the following frame. Preferences, saves and the music player belong to
 * the runtime and outlive the scenes, so several tests change something in one scene and look for
 * it in another. Objects found in a scene have to be looked up again after a load, except the
 * music player, which is carried along.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Entity.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "game/economy/Portfolio.h"
#include "game/persistence/SavedGame.h"
#include "game/persistence/StoreKeys.h"
#include "game/shell/ItemCardBack.h"
#include "game/shell/LevelLoader.h"
#include "game/shell/MenuCardBack.h"
#include "game/shell/MenuController.h"
#include "game/shell/Menu_LoadingScreen.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/Settings.h"
#include "game/shell/TxtInputFirm.h"
#include "support/MainGameWorld.h"

namespace {

using testing_support::MainGameWorld;

class ShellFlowTest : public ::testing::Test {
protected:
    // LoadScene only asks for the change and ApplyPendingLoad carries it out. The two frames
    // afterwards let the new scene's objects start before a test reads them.
    void Load(const std::string& scene) {
        world.Runtime().LoadScene(scene);
        world.Runtime().ApplyPendingLoad();
        world.Frames(2);
    }
    // Time runs at 60 frames a second, so 4.4 s is 264 frames. Adding a half rounds to the nearest
    // frame, as a product just under a whole number would otherwise lose one.
    void Seconds(float seconds) { world.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    std::string Scene() { return world.Scene().Name(); }
    // The result is dereferenced unchecked, so the current scene must contain a loader. The
    // reference is good only until the next load.
    game::LevelLoader& Loader() { return *world.Scene().Find<game::LevelLoader>(); }
    // A menu panel starts (reads its stores) the first time it is shown.
    void OpenTab(int index) {
        world.Scene().Find<game::MenuController>()->ChangeTab(index);
        world.Frames(1);
    }
    // The name must match an entity in the current scene that has a button, as neither lookup is
    // checked.
    engine::Button& ButtonNamed(const std::string& name) {
        return *world.Scene().FindEntity(name)->GetComponent<engine::Button>();
    }

    MainGameWorld world{6};
};

// A fresh install: the splash moves on by itself, the opening screen sends the new player to
// the casino story and marks the route taken; the next start goes to the title menu.
TEST_F(ShellFlowTest, FirstRunGoesThroughTheCasinoOnceAndLaterStartsReachTheMenu) {
    // Loaded by position, as at a real start, and without the extra frames of Load, so the splash
    // timing below starts from zero.
    ASSERT_TRUE(world.Runtime().LoadScene(0) && world.Runtime().ApplyPendingLoad());
    EXPECT_EQ(Scene(), "Splash");
    Seconds(4.4f);
    EXPECT_EQ(Scene(), "Splash") << "3 s of splash and 1.5 s of transition";
    // This makes 4.6 s in all, just past the 4.5 s that the splash and its transition take.
    Seconds(0.2f);
    ASSERT_EQ(Scene(), "Opening");
    Seconds(10.0f);
    EXPECT_EQ(Scene(), "Opening") << "only the splash moves on by itself";
    ButtonNamed("StartButton").Press();
    world.Frames(1);
    EXPECT_EQ(Scene(), "CutsceneCasino");
    // The mark is set on leaving the opening screen, before the story has been seen to its end.
    EXPECT_EQ(world.Runtime().Preferences().GetInt("FirstGame", 0), 1);

    // Quitting in the story still counts as the first run.
    Load("Opening");
    Loader().Next();
    world.Frames(1);
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(ShellFlowTest, NextFromAnyOtherSceneLoadsTheFollowingOne) {
    // Zero is what a first run would have, so the check at the end shows that Next marks the route
    // only from the opening screen.
    world.Runtime().Preferences().SetInt("FirstGame", 0);
    Load("CutsceneCasino");
    Loader().Next();
    world.Frames(1);
    EXPECT_EQ(Scene(), "Menu") << "the story leads on to the menu, whatever FirstGame holds";
    EXPECT_EQ(world.Runtime().Preferences().GetInt("FirstGame", 0), 0);
}

// A named load waits for the transition; the dialog's Yep leaves at once.
TEST_F(ShellFlowTest, LoadSceneWaitsForTheTransitionAndYepLeavesAtOnce) {
    Load("CutsceneCasino");
    // The transition takes one second, so the scene is still the old one after 0.9 s and the new
    // one after 1.1 s. The request for MainGame arrives within that time and must not replace the
    // first.
    Loader().LoadScene("Menu");
    Loader().LoadScene("MainGame");
    Seconds(0.9f);
    EXPECT_EQ(Scene(), "CutsceneCasino");
    Seconds(0.2f);
    EXPECT_EQ(Scene(), "Menu") << "the second request, during the first, is ignored";

    Load("CutsceneCasino");
    EXPECT_FALSE(Loader().areYouSureNotice->IsActiveSelf());
    ButtonNamed("SkipStoryButton").Press();
    EXPECT_TRUE(Loader().areYouSureNotice->IsActiveSelf());
    ButtonNamed("Nope").Press();
    EXPECT_FALSE(Loader().areYouSureNotice->IsActiveSelf());
    ButtonNamed("SkipStoryButton").Press();
    ButtonNamed("Yep").Press();
    // A single frame is enough here, which shows that Yep skips the one-second transition.
    world.Frames(1);
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(ShellFlowTest, OneMusicPlayerPlaysOnThroughSceneLoadsInALoop) {
    Load("Splash");
    // The pointer is kept across the loads below on purpose: finding the same address in each
    // scene shows that the player was neither replaced nor doubled.
    auto* player = world.Scene().Find<game::MusicPlayer>();
    ASSERT_NE(player, nullptr);
    world.Frames(2);
    EXPECT_EQ(player->trackIndex, 0);
    ASSERT_TRUE(player->audioS->IsPlaying());
    for (const char* scene : {"Opening", "Menu", "MainGame", "Menu"}) {
        Load(scene);
        EXPECT_EQ(world.Scene().FindAll<game::MusicPlayer>().size(), 1u) << scene;
        EXPECT_EQ(world.Scene().Find<game::MusicPlayer>(), player) << scene;
    }
    EXPECT_TRUE(player->audioS->IsPlaying()) << "a load does not stop the music";
    // Ending the voices stands for a track playing out. The player notices on a later frame, so a
    // few are run before the index is read.
    world.Runtime().RecordedAudio().FinishVoices();
    world.Frames(2);
    EXPECT_EQ(player->trackIndex, 1);
    world.Runtime().RecordedAudio().FinishVoices();
    world.Frames(4);
    // The index went 0, 1, 0, so the list holds two tracks.
    EXPECT_EQ(player->trackIndex, 0) << "after the last track the list starts again";

    // The settings panel's music slider applies at once.
    world.Scene().Find<game::Settings>()->musicVolume->SetValue(0.2f);
    EXPECT_FLOAT_EQ(world.Runtime().Preferences().GetFloat("musicVolume", 0.5f), 0.2f);
    EXPECT_FLOAT_EQ(player->audioS->volume, 0.2f);
}

TEST_F(ShellFlowTest, TheEffectsSliderShowsAndStoresWhatEffectsPlayAt) {
    Load("Menu");
    // The panel has to be shown first, because its slider takes the stored volume when the panel
    // starts.
    OpenTab(3);
    auto* settings = world.Scene().Find<game::Settings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->sfxVolume->Value(), 0.5f) << "a fresh install plays effects at 0.5";
    settings->sfxVolume->SetValue(0.8f);
    EXPECT_FLOAT_EQ(world.Runtime().Preferences().GetFloat("sfxVolume", 0.0f), 0.8f);
    settings->ToggleFullscreen();
    EXPECT_EQ(world.Runtime().Preferences().GetInt("windowFullscreen", 0), 1);
    // The preference is written at once, but the label follows on the next frame.
    world.Frames(1);
    EXPECT_EQ(settings->fullscreenText->text, "Full screen: on");
}

// With no game to resume the play tab starts one at once (a new firm, so it is counted); with
// one it opens on the resume card, and resuming keeps the firm and the count.
TEST_F(ShellFlowTest, PlayTabStartsAtOnceWithoutASaveAndResumesWithOne) {
    engine::SaveStore& saves = world.Runtime().Saves();
    Load("Menu");
    auto* menu = world.Scene().Find<game::MenuController>();
    // ChangeTab is called without a frame after it, to show that the game is started and counted
    // within the call itself.
    menu->ChangeTab(game::MenuController::playPanel);
    EXPECT_EQ(saves.LoadInt("GamesPlayed", 0), 1);
    EXPECT_FALSE(world.Scene().FindEntity("PlayPanel")->IsActiveSelf());
    Seconds(1.1f);
    ASSERT_EQ(Scene(), "MainGame");

    // A turn played makes the game one to resume.
    world.Scene().Find<game::Portfolio>()->portfolioCash = 43210.0f;
    // The cash was changed only in memory, so it has to reach the save before the scene is
    // replaced. The last line of the test shows that it did.
    game::SavedGame::MarkInPlay(saves);
    world.Runtime().Pause(true);
    Load("Menu");
    OpenTab(game::MenuController::playPanel);
    auto* play = world.Scene().Find<game::Menu_LoadingScreen>();
    EXPECT_TRUE(world.Scene().FindEntity("PlayPanel")->IsActiveSelf());
    EXPECT_TRUE(play->savedGameCard->IsActiveSelf());
    EXPECT_FALSE(world.Scene().FindEntity("HomePlayButton")->IsActiveSelf());
    ButtonNamed("ResumeButton").Press();
    // Pressed while the resume is already under way: acting on it would raise GamesPlayed to 2 and
    // lose the saved firm.
    ButtonNamed("NewGameButton").Press();
    EXPECT_EQ(play->cardOptions->CurrentState(), "CardOptions_Resume");
    EXPECT_GE(play->quoteIndex, 0);
    EXPECT_FALSE(play->quoteText->text.empty());
    EXPECT_EQ(saves.LoadInt("GamesPlayed", 0), 1)
        << "the new game pressed while loading is ignored";
    // Five seconds of quotation and one of transition make six, so 5.9 s is still the menu and 6.1
    // s is the game.
    Seconds(5.9f);
    EXPECT_EQ(Scene(), "Menu") << "five seconds of quotation, then the transition";
    Seconds(0.2f);
    ASSERT_EQ(Scene(), "MainGame");
    world.Frames(2);
    EXPECT_FLOAT_EQ(world.Scene().Find<game::Portfolio>()->portfolioCash, 43210.0f);
}

TEST_F(ShellFlowTest, TheResumeCardSumsUpTheSavedFirm) {
    engine::SaveStore& saves = world.Runtime().Saves();
    // The flag set to false is what makes these figures a game to resume; without it the play tab
    // would start a new one.
    saves.SaveFlag("isNewGame", false);
    saves.SaveFloat("FirmCash", 2345678.0f);
    saves.SaveInt("PlayerLevel", 7);
    saves.SaveInt("Turns", 140);
    saves.SaveInt("Exits", 12);
    world.Runtime().Preferences().SetString("FirmName", "Soho Synergy");
    Load("Menu");
    OpenTab(game::MenuController::playPanel);
    const auto* play = world.Scene().Find<game::Menu_LoadingScreen>();
    EXPECT_FALSE(play->isNewGame);
    // The card keeps one decimal, so 2,345,678 reads £2.3M.
    EXPECT_EQ(play->cashText->text, "Cash: £2.3M");
    EXPECT_EQ(play->levelText->text, "Level: 7");
    EXPECT_EQ(play->turnsText->text, "Turns: 140");
    EXPECT_EQ(play->exitText->text, "Exits: 12");
    EXPECT_EQ(play->nameText->text, "Soho Synergy");
}

// The chooser wraps from the last design to the first, and every card made afterwards, in any
// scene, wears the chosen back.
TEST_F(ShellFlowTest, EveryCardFollowsTheChosenBack) {
    Load("Menu");
    OpenTab(2);
    auto* chooser = world.Scene().Find<game::MenuCardBack>();
    ASSERT_EQ(chooser->menuItems.size(), 5u);
    EXPECT_EQ(chooser->cardIndex, 0);
    // Four steps go from design 0 to 4, the last of five, and the fifth step comes back to 0. Two
    // more leave 2, a value that differs from the default when it is read back.
    for (int i = 0; i < 4; ++i) {
        chooser->IncreaseIndex();
    }
    EXPECT_EQ(chooser->cardIndex, 4);
    EXPECT_EQ(chooser->titleText->text, "Unicorn Dust");
    chooser->IncreaseIndex();
    EXPECT_EQ(chooser->cardIndex, 0);
    chooser->IncreaseIndex();
    chooser->IncreaseIndex();
    EXPECT_EQ(world.Runtime().Saves().LoadInt("CardIndex", 0), 2);

    Load("Menu");
    OpenTab(2);
    // The load made a new chooser, so the 2 can only have come from the save.
    EXPECT_EQ(world.Scene().Find<game::MenuCardBack>()->cardIndex, 2) << "remembered";
    Load("MainGame");
    Seconds(3.0f);
    const auto cards = world.Scene().FindAll<game::ItemCardBack>();
    // Without any cards the loop below would pass without checking a thing.
    ASSERT_FALSE(cards.empty());
    for (const game::ItemCardBack* card : cards) {
        EXPECT_EQ(card->cardIndex, 2);
        for (std::size_t design = 0; design < card->cardBacks.size(); ++design) {
            // Exactly one back may show on a card, so the other designs have to be switched off.
            EXPECT_EQ(card->cardBacks[design]->IsActiveSelf(), design == 2);
        }
    }
}

TEST_F(ShellFlowTest, AnEmptyFirmNameKeepsTheOldOne) {
    world.Runtime().Preferences().SetString("FirmName", "Dalston Disrupt");
    Load("Menu");
    auto* input = world.Scene().Find<game::TxtInputFirm>();
    EXPECT_EQ(input->mainInputField->text, "Dalston Disrupt");
    // An empty entry is dropped instead of stored, so the firm does not lose its name when the
    // field is cleared.
    input->EndEdit("");
    EXPECT_EQ(world.Runtime().Preferences().GetString("FirmName", ""), "Dalston Disrupt");
    // Any other text is kept as typed, with its outer spaces and its angle brackets neither
    // trimmed nor escaped.
    input->EndEdit("  Thames & <Runway>  ");
    EXPECT_EQ(world.Runtime().Preferences().GetString("FirmName", ""), "  Thames & <Runway>  ");
}

}  // namespace
