/*
 * Steps through a list of story screens and plays a scripted fruit machine on two of them.
 * Starting up and moving on both run the same routine, which waits out the closing transition and
 * then shows the screen that sceneIndex names. A coin's result depends only on how many coins
 * remain: the count picks the reel symbols, the delay and the button that appears afterwards. The
 * buttons keep the story in order, since an outcome reveals the next button and the machine's
 * second screen hides it again.
 */
#include "game/minigames/CutsceneManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "game/minigames/FruitMRow.h"
#include "game/persistence/StoreAccess.h"

namespace game {

namespace {

void Show(engine::Entity* entity, bool show) {
    if (entity) {
        entity->SetActive(show);
    }
}

// The fixed rolls, by symbol index of the reel strip: two mixed losses, then three Sevens.
constexpr int kFirstLoss[3] = {5, 6, 3};
constexpr int kSecondLoss[3] = {6, 2, 4};
constexpr int kWin[3] = {4, 4, 4};
// Each reel turns a little longer than the one before it, and every roll has stopped well
// before its outcome is shown.
constexpr int kReelSteps = 18;
constexpr int kReelStagger = 6;
constexpr float kReelStepSeconds = 0.03f;

}  // namespace

void CutsceneManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("sceneIndex", sceneIndex);
    v.Field("coinIndex", coinIndex);
    v.Field("isPlaying", isPlaying);
    // These entries are worked out from the widgets into locals, so they report what is on screen
    // and set nothing. A hidden result label reports as empty, whatever text it still holds.
    if (v.IsDump()) {
        std::string result =
            winLossText && winLossText->GetEntity().IsActiveSelf() ? winLossText->text : "";
        v.Field("winLossText", result);
        bool isInsertShown = insertButton && insertButton->IsActiveSelf();
        bool isNextShown = nextButton && nextButton->IsActiveSelf();
        v.Field("isInsertButtonShown", isInsertShown);
        v.Field("isNextButtonShown", isNextShown);
        std::string title = titleText ? titleText->text : "";
        v.Field("titleText", title);
    }
}

void CutsceneManager::OnCreate() {
    if (!anim) {
        anim = GetEntity().GetComponent<engine::Animator>();
    }
    if (!audioSource) {
        audioSource = GetEntity().GetComponent<engine::AudioSource>();
    }
    Show(transitionPanel, true);
}

void CutsceneManager::OnStart() {
    StartRoutine(ShowScreen());
    coinIndex = startCoins;
    if (coinText) {
        coinText->text = "£" + std::to_string(coinIndex);
    }
    Show(nextButton, false);
}

bool CutsceneManager::IsLastScreen() const {
    // Adding one to the index instead of subtracting one from the size keeps the unsigned size
    // from wrapping on an empty list, which then counts as being on the last screen.
    return sceneIndex + 1 >= static_cast<int>(scenes.size());
}

void CutsceneManager::IncreaseIndex() {
    // The last screen is left through the scene flow, not by another screen.
    if (IsLastScreen()) {
        return;
    }
    ++sceneIndex;
    StartRoutine(ShowScreen());
}

// The index is read after the wait, not when the routine starts, so a change made during the
// transition decides which screen appears.
engine::Routine CutsceneManager::ShowScreen() {
    if (anim) {
        anim->Play("ScreenTransitionClose");
    }
    co_await engine::WaitSeconds{screenCloseSeconds};
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        Show(scenes[i], static_cast<int>(i) == sceneIndex);
    }
    // The loop has just switched off every screen but the current one, so the second machine
    // screen needs the machine's own screen turned back on beside it.
    if (sceneIndex == machineScreen || sceneIndex == secondMachineScreen) {
        if (machineScreen < static_cast<int>(scenes.size())) {
            Show(scenes[machineScreen], true);
        }
    }
    if (sceneIndex == secondMachineScreen) {
        Show(insertButton, true);
        Show(nextButton, false);
        if (buttonText) {
            buttonText->text = "I'm Rich!";
        }
    }
    if (sceneIndex == newspaperScreen) {
        const std::string firm = StoreAccess::Read(GetScene().Preferences(), keys::FirmName);
        if (titleText) {
            titleText->text = firm + " Capstake: From slots to celebrity";
        }
        if (bodyText) {
            bodyText->text =
                "A slots winner has started an investment firm with £50,000. Can they succeed "
                "with such a small start? We'll follow this plucky startup with interest.";
        }
    }
}

void CutsceneManager::InsertCoin() {
    if (coinIndex <= 0) {
        if (winLossText) {
            winLossText->GetEntity().SetActive(true);
            winLossText->text = "No more coins";
        }
        return;
    }
    if (winLossText) {
        winLossText->GetEntity().SetActive(false);
        winLossText->text.clear();
    }
    if (coinAnim) {
        coinAnim->Play("InsertCoin");
    }
    // Hidden until an outcome shows it again, so the player can't put in another coin while the
    // reels turn.
    Show(insertButton, false);
    --coinIndex;
    if (coinText) {
        coinText->text = "£" + std::to_string(coinIndex);
    }
    // The coin has already been taken off, so a start of five makes 4 the first coin, 3 the second
    // and 2 the winning third. The second loss brings up the next button instead of the insert
    // button, which sends the story on before the win.
    switch (coinIndex) {
        case 4:
            if (animFM) {
                animFM->Play("FMFakeRoll1");
            }
            Roll(kFirstLoss);
            StartRoutine(Outcome(3.0f, false, insertButton));
            break;
        case 3:
            if (animFM) {
                animFM->Play("FMFakeRoll2");
            }
            Roll(kSecondLoss);
            StartRoutine(Outcome(2.5f, false, nextButton));
            break;
        case 2:
            if (animFM) {
                animFM->Play("FMFakeRoll3");
            }
            Roll(kWin);
            StartRoutine(Outcome(3.0f, true, nextButton));
            break;
        default:
            // The story is told: a further coin has no outcome.
            break;
    }
}

// Turns at most three reels, matching the three symbols; a shorter list or an empty slot is
// tolerated, and the outcome still follows because it runs on its own timer.
void CutsceneManager::Roll(const int (&symbols)[3]) {
    for (std::size_t i = 0; i < reels.size() && i < 3; ++i) {
        if (reels[i]) {
            reels[i]->SpinTo(symbols[i], kReelSteps + kReelStagger * static_cast<int>(i),
                             kReelStepSeconds);
        }
    }
}

// Shows the result only after the wait and reveals the follow-up button last, so the player can't
// act before the result is out. The win or loss is passed in, never read from the reels.
engine::Routine CutsceneManager::Outcome(float wait, bool isWin, engine::Entity* thenShown) {
    co_await engine::WaitSeconds{wait};
    if (winLossText) {
        winLossText->GetEntity().SetActive(true);
        winLossText->text = isWin ? "You Won £50,000!!" : "You Lost!";
    }
    if (resultTextAnim) {
        resultTextAnim->Play(isWin ? "FruitMachineWin" : "FruitMachineLossText");
    }
    PlayEffect(isWin ? cashClip : lossClip);
    Show(thenShown, true);
}

void CutsceneManager::PlayEffect(const std::string& clip) {
    if (audioSource && !clip.empty()) {
        audioSource->PlayOneShot(clip,
                                 StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume));
    }
}

}  // namespace game
