#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/economy/MoneyDisplay.h"
#include "game/events/NoticeKind.h"

namespace engine {
class AudioSource;
class Entity;
class Image;
class Label;
}  // namespace engine

namespace game {

class CompanyTeam;
class EventNoticeSource;
class GauntletLauncher;
class IPOManager;
class Portfolio;
class SaveArchive;
class Startup;

// Holds what happened to the firm's companies during a turn and announces it one notice at a
// time on the notice panel, whose card the player swipes away: event notices first, then sales,
// failures and dilutions (each settled as it is shown), then flotations one by one, each priced
// by the IPO mini-game before its sale is announced and paid.
class NoticeManager : public engine::Component {
public:
    // Notice sounds (fxIndex).
    static constexpr int fxFloat = 0;
    static constexpr int fxSale = 1;
    static constexpr int fxBroke = 2;
    static constexpr int fxNone = 3;

    // The three queues, front first. Event entries are entities that carry an EventNoticeSource;
    // company and flotation entries are company entities.
    std::vector<engine::Handle<engine::Entity>> randomEvents;
    std::vector<engine::Handle<engine::Entity>> exitedCompanies;
    std::vector<engine::Handle<engine::Entity>> ipoCompanies;
    int exitIndex = 0;
    int randomIndex = 0;
    int ipoIndex = 0;

    bool isNoticePlaying = false;
    bool isIPONotice = false;
    bool isLoaded = false;
    // Must be set before the scene's first frame: the guided game loads, saves and shows nothing.
    bool isTutorialOveride = false;

    // The notice on screen.
    engine::Handle<Startup> startup;
    engine::Handle<CompanyTeam> companyTeam;
    EventNoticeSource* randomManager = nullptr;
    std::string valueStatement;
    std::string investedReturnStatement;
    float valueAtExit = 0.0f;
    int fxIndex = fxNone;

    // Designer values: rival firms named in dilution notices, the panel and its parts, and the
    // sound library's clips.
    std::vector<std::string> otherfirms;
    engine::Entity* exitNotice = nullptr;
    engine::Label* exitHeader = nullptr;
    engine::Label* companyStatement = nullptr;
    engine::Label* returnStatement = nullptr;
    engine::Entity* teamImages = nullptr;
    engine::Image* ceoImage = nullptr;
    engine::Image* csoImage = nullptr;
    engine::Image* cooImage = nullptr;
    // The card's edge, face and badge take the look of the kind on show (looks: one per kind,
    // in the order of NoticeKind).
    engine::Image* noticeEdge = nullptr;
    engine::Image* noticeFace = nullptr;
    engine::Image* noticeBadge = nullptr;
    engine::Image* noticeIcon = nullptr;
    std::vector<NoticeLook> looks;
    NoticeKind shownKind = NoticeKind::Event;
    std::string iPOFX = "ipo/fanfare";
    std::string acquiredFX = "sale";
    std::string brokeFX = "bankruptcy";

    // Looked up on creation.
    IPOManager* ipoManager = nullptr;
    // Looked up on creation; a scene without the gauntlet never waits for one.
    GauntletLauncher* gauntlet = nullptr;
    Portfolio* portfolio = nullptr;
    engine::AudioSource* audioSource = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    // Queue an entry unless it is already queued.
    void AddToExitList(engine::Entity& startupRef);
    void AddToIPOList(engine::Entity& startupRef);
    void RandomNotice(engine::Entity& RandomRef);

    void CheckNotice();
    void NextItem();
    void FinishIPO(float multiplier);
    void PlayGame();
    void ClearAll();

    void SaveAll();
    void LoadAllLists();
    // The three queues, under their save keys; loaded entries are recreated under `holder`.
    void Persist(SaveArchive& a, engine::Entity& holder);

    void PlayRandomEventNotices();
    void PlayNotices();
    void PlayIPONotice();
    void PlaySFX(int fxIndex);
    engine::Routine CloseNotice();
    engine::Routine FinishingIPO();

protected:
    void OnCreate() override;
    void OnStart() override;
    // Writes its share of the save (pausing and quitting write a checkpoint too).
    void OnCheckpoint() override;

private:
    engine::Routine StartUp();
    void DropDestroyed();
    void ShowPanel(bool show);
    void ShowPortraits(bool show);
    void SetPortraits(const std::string& ceo, const std::string& cso, const std::string& coo);
    // The pending event notice, kept as the texts and faces it shows: read back, it is queued
    // again with the scene's event manager.
    void PersistPendingEvent(SaveArchive& a);
    EventNoticeSource* PendingEventSource() const;
    EventNoticeSource* SceneEventSource() const;
    void SetTexts(const std::string& title, const std::string& first, const std::string& second);
    void ShowKind(NoticeKind kind);
    void RefreshPortfolio();
    bool IsGameOver() const;

    MoneyDisplay valueDisplay_{MoneyVariant::Notices};
    MoneyDisplay returnDisplay_{MoneyVariant::Notices};
};

}  // namespace game
