#include "game/events/NoticeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityList.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/Startup.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/Portfolio.h"
#include "game/events/EventNoticeSource.h"
#include "game/minigames/GauntletLauncher.h"
#include "game/minigames/IPOManager.h"
#include "game/persistence/SaveArchive.h"
#include "game/persistence/SavedGame.h"
#include "game/persistence/StoreAccess.h"

namespace game {

namespace {

using engine::EntityList;

void Append(EntityList& list, engine::Entity& entity) {
    if (!engine::Contains(list, entity)) {
        list.push_back(entity.GetHandle());
    }
}

void DropFront(EntityList& list) {
    if (!list.empty()) {
        list.erase(list.begin());
    }
}

// A fraction as a whole percentage with thousands separators. A return on nothing invested is
// not a number; it reads as 0 %.
std::string Percent(float fraction) {
    const double percent = static_cast<double>(fraction) * 100.0;
    return NumberFormat::Format(std::isfinite(percent) ? percent : 0.0, 0) + "%";
}

bool IsUnder(const engine::Entity& entity, const engine::Entity& ancestor) {
    for (const engine::Entity* e = &entity; e; e = e->Parent()) {
        if (e == &ancestor) {
            return true;
        }
    }
    return false;
}

// A saved queue holds copies of the companies it names. The companies themselves are brought
// back by the portfolio, so each copy stands for the live company of the same name (one that
// has the same exit code first); a copy with no live company is dropped.
engine::Entity* LiveTwin(const engine::Entity& copy, const engine::Entity& copies,
                         const std::vector<engine::Entity*>& taken) {
    engine::Scene& scene = copy.GetScene();
    auto isFree = [&](const engine::Entity& e) {
        return !e.IsDestroyed() && !IsUnder(e, copies) &&
               std::find(taken.begin(), taken.end(), &e) == taken.end();
    };
    if (const Startup* saved = copy.GetComponent<Startup>()) {
        engine::Entity* sameName = nullptr;
        for (Startup* live : scene.FindAll<Startup>()) {
            engine::Entity& e = live->GetEntity();
            if (!isFree(e) || live->companyName != saved->companyName) {
                continue;
            }
            if (live->exit == saved->exit) {
                return &e;
            }
            // A broke company stands only for a broke one: a namesake still trading is another.
            if (!sameName && saved->exit != Startup::exitBroke) {
                sameName = &e;
            }
        }
        return sameName;
    }
    for (engine::Component* c : scene.ComponentsInCreationOrder()) {
        if (c && dynamic_cast<EventNoticeSource*>(c) && c->GetEntity().Name() == copy.Name() &&
            isFree(c->GetEntity())) {
            return &c->GetEntity();
        }
    }
    return nullptr;
}

// A company that went broke has left the holdings and lives on only until its notice is shown,
// so the saved queue holds the one record of it: its copy becomes the company again, under
// `adopter`, to be announced and settled (its record goes back to the pool then).
engine::Entity* AdoptBroke(engine::Entity& copy, engine::Entity& adopter) {
    Startup* saved = copy.GetComponent<Startup>();
    if (saved == nullptr || saved->exit != Startup::exitBroke) {
        return nullptr;
    }
    saved->isLoaded = true;
    saved->LoadCompanyData();
    copy.SetParent(&adopter);
    return &copy;
}

// Swaps the copies in a queue just read back for the live entities they stand for. An entry
// that did not come back gives its place to the last one.
void ResolveTwins(EntityList& list, const engine::Entity& copies, engine::Entity& adopter,
                  std::vector<engine::Entity*>& taken) {
    for (auto& entry : list) {
        if (entry && !IsUnder(*entry, copies)) {
            continue;
        }
        engine::Entity* live = entry ? LiveTwin(*entry, copies, taken) : nullptr;
        if (!live && entry) {
            live = AdoptBroke(*entry, adopter);
        }
        if (live) {
            taken.push_back(live);
        }
        entry = live ? live->GetHandle() : engine::Handle<engine::Entity>();
    }
    for (std::size_t i = 0; i < list.size();) {
        if (list[i].Get()) {
            ++i;
            continue;
        }
        list[i] = list.back();
        list.pop_back();
    }
}

}  // namespace

void NoticeManager::VisitFields(engine::FieldVisitor& v) {
    SaveArchive shown = SaveArchive::Showing(v);
    Persist(shown, GetEntity());
    v.Field("exitIndex", exitIndex);
    v.Field("randomIndex", randomIndex);
    v.Field("ipoIndex", ipoIndex);
    v.Field("isNoticePlaying", isNoticePlaying);
    v.Field("isIPONotice", isIPONotice);
    v.Field("isLoaded", isLoaded);
    v.Field("isTutorialOveride", isTutorialOveride);
    v.Field("valueStatement", valueStatement);
    v.Field("investedReturnStatement", investedReturnStatement);
    v.Field("valueAtExit", valueAtExit);
    v.Field("fxIndex", fxIndex);
    v.Field("otherfirms", otherfirms);
    if (v.IsDump()) {
        std::string kind = InfoOf(shownKind).name;
        v.Field("shownKind", kind);
    }
}

void NoticeManager::OnCreate() {
    ipoManager = Require<IPOManager>();
    portfolio = Require<Portfolio>();
    // The guided game and test scenes have no gauntlet.
    gauntlet = FindOptional<GauntletLauncher>();
    audioSource = GetEntity().GetComponent<engine::AudioSource>();
    if (exitNotice && exitNotice->IsActiveSelf()) {
        exitNotice->SetActive(false);
    }
}

void NoticeManager::OnStart() {
    if (isTutorialOveride) {
        exitIndex = randomIndex = ipoIndex = 0;
        isLoaded = true;
        isIPONotice = false;
        return;
    }
    StartRoutine(StartUp());
}

// The queues name companies that the portfolio brings back before the first frame and that set
// themselves up in their own first frame; they are matched and settled one frame later.
engine::Routine NoticeManager::StartUp() {
    co_await engine::NextFrame{};
    LoadAllLists();
    exitIndex = randomIndex = ipoIndex = 0;
    isLoaded = true;
    isIPONotice = false;
    CheckNotice();
}

void NoticeManager::OnCheckpoint() {
    SaveAll();
}

void NoticeManager::AddToExitList(engine::Entity& startupRef) {
    Append(exitedCompanies, startupRef);
}

void NoticeManager::AddToIPOList(engine::Entity& startupRef) {
    Append(ipoCompanies, startupRef);
}

void NoticeManager::RandomNotice(engine::Entity& RandomRef) {
    Append(randomEvents, RandomRef);
}

bool NoticeManager::IsGameOver() const {
    return portfolio && portfolio->isGameOver;
}

void NoticeManager::DropDestroyed() {
    for (EntityList* list : {&randomEvents, &exitedCompanies, &ipoCompanies}) {
        engine::DropDead(*list);
    }
}

void NoticeManager::CheckNotice() {
    // A flotation being played keeps its notice at the front of the queue until it is priced.
    // So does a gauntlet, whose screens would cover the notice card; it checks again once it
    // hands the table back.
    const bool isGamePlaying =
        (ipoManager && ipoManager->isPlaying) || (gauntlet && gauntlet->IsRunning());
    if (IsGameOver() || isTutorialOveride || isNoticePlaying || isGamePlaying) {
        return;
    }
    DropDestroyed();
    if (!randomEvents.empty()) {
        PlayRandomEventNotices();
        ShowPanel(true);
    } else if (!exitedCompanies.empty()) {
        ShowPanel(true);
        ShowPortraits(true);
        PlayNotices();
    } else if (!ipoCompanies.empty()) {
        PlayIPONotice();
        ShowPanel(true);
        ShowPortraits(true);
    } else {
        return;
    }
    isNoticePlaying = true;
}

void NoticeManager::NextItem() {
    DropDestroyed();
    if (!randomEvents.empty()) {
        PlayRandomEventNotices();
    } else if (!exitedCompanies.empty()) {
        PlayNotices();
    } else if (ipoCompanies.empty()) {
        StartRoutine(CloseNotice());
    } else if (isIPONotice) {
        StartRoutine(CloseNotice());
        PlayGame();
        isIPONotice = false;
    } else {
        PlayIPONotice();
    }
    RefreshPortfolio();
}

void NoticeManager::PlayRandomEventNotices() {
    DropDestroyed();
    if (randomEvents.empty()) {
        return;
    }
    engine::Entity& front = *randomEvents.front();
    randomManager = front.GetComponent<EventNoticeSource>();
    isIPONotice = false;
    if (randomManager) {
        const std::vector<std::string>& faces = randomManager->noticePortraits;
        const bool showsTeam = randomManager->isTeamEvent && faces.size() == 3;
        ShowPortraits(showsTeam);
        if (showsTeam) {
            SetPortraits(faces[0], faces[1], faces[2]);
        }
        SetTexts(randomManager->noticeTitle, randomManager->description1,
                 randomManager->description2);
        ShowKind(NoticeKind::Event);
    }
    DropFront(randomEvents);
}

void NoticeManager::PlayNotices() {
    DropDestroyed();
    if (isTutorialOveride || exitedCompanies.empty()) {
        return;
    }
    engine::Entity& front = *exitedCompanies.front();
    Startup* company = front.GetComponent<Startup>();
    if (!company) {
        DropFront(exitedCompanies);
        return;
    }
    startup = company->GetHandle<Startup>();
    CompanyTeam* team = front.GetComponent<CompanyTeam>();
    companyTeam = team ? team->GetHandle<CompanyTeam>() : engine::Handle<CompanyTeam>();
    isIPONotice = false;

    valueStatement = valueDisplay_.Format(company->value, valueStatement);
    investedReturnStatement =
        returnDisplay_.Format(company->investedValue, investedReturnStatement);
    // A company diluted and floated in one turn step is in both queues: until the flotation is
    // priced its company notice is the dilution it was queued for, and pays nothing. The
    // flotation is paid once, at its price, when the priced notice plays.
    const bool awaitsPrice = engine::Contains(ipoCompanies, front);
    const int shownExit = awaitsPrice ? Startup::exitTrading : company->exit;
    const std::string& name = company->companyName;
    const std::string returnLine = "Return on investment of " + investedReturnStatement +
                                   " (ROI: " + Percent(company->returnOnInvestment) + ")";
    switch (shownExit) {
        case Startup::exitAcquired:
            SetTexts("Buy out!", name + " has been acquired for " + valueStatement, returnLine);
            ShowKind(NoticeKind::Sale);
            fxIndex = fxSale;
            break;
        case Startup::exitFloated:
            SetTexts("Initial Public Offering!",
                     name + " floats on the stock market, raising " + valueStatement, returnLine);
            ShowKind(NoticeKind::Flotation);
            fxIndex = fxSale;
            break;
        case Startup::exitBroke:
            SetTexts("Broke!", name + " goes under and is unable to pay its debtors",
                     "You've lost your entire investment!");
            ShowKind(NoticeKind::Failure);
            fxIndex = fxBroke;
            break;
        default: {
            std::string rival = "Rival";
            if (!otherfirms.empty()) {
                rival = otherfirms[GetScene().Random().Index(otherfirms.size())];
            }
            SetTexts(
                "Dilution!", name + " has taken investment from " + rival + " Capstake.",
                "Your stake has been diluted by " +
                    NumberFormat::Format(static_cast<double>(company->equityInRound) * 100.0, 0) +
                    "%");
            ShowKind(NoticeKind::Dilution);
            fxIndex = fxNone;
            break;
        }
    }
    // An event notice before it may have hidden the portraits.
    ShowPortraits(team != nullptr);
    if (team) {
        SetPortraits(team->ceoSprite, team->csoSprite, team->cooSprite);
    }
    PlaySFX(fxIndex);

    // Off the queue before settling: a failure destroys the company.
    DropFront(exitedCompanies);
    if (awaitsPrice) {
        return;
    }
    if (company->turnsLeft < 0) {
        company->BrokeCompany();
    } else if (company->exit != Startup::exitTrading) {
        company->ExitCompany();
    }
}

void NoticeManager::PlayIPONotice() {
    DropDestroyed();
    if (ipoCompanies.empty()) {
        return;
    }
    engine::Entity& front = *ipoCompanies.front();
    Startup* company = front.GetComponent<Startup>();
    if (!company) {
        DropFront(ipoCompanies);
        return;
    }
    ShowPortraits(true);
    isIPONotice = true;
    startup = company->GetHandle<Startup>();
    CompanyTeam* team = front.GetComponent<CompanyTeam>();
    companyTeam = team ? team->GetHandle<CompanyTeam>() : engine::Handle<CompanyTeam>();
    valueAtExit = company->value;
    valueStatement = valueDisplay_.Format(valueAtExit, valueStatement);
    investedReturnStatement = "Negotiate the final price";
    if (team) {
        SetPortraits(team->ceoSprite, team->csoSprite, team->cooSprite);
    }
    SetTexts("Initial Public Offering!",
             company->companyName + " is set to IPO with a pre-market value of " + valueStatement,
             investedReturnStatement);
    ShowKind(NoticeKind::Flotation);
    fxIndex = fxFloat;
    PlaySFX(fxIndex);
}

void NoticeManager::PlayGame() {
    if (!ipoManager) {
        // Without a host there is nothing to play: the flotation goes at its pre-market value.
        FinishIPO(1.0f);
        return;
    }
    ipoManager->isPlaying = true;
    ipoManager->StartRoutine(ipoManager->PlayMiniGame(valueAtExit));
}

void NoticeManager::FinishIPO(float multiplier) {
    DropDestroyed();
    if (ipoCompanies.empty()) {
        return;
    }
    engine::Entity& front = *ipoCompanies.front();
    if (Startup* company = front.GetComponent<Startup>()) {
        company->IPOChangeValue(multiplier);
    }
    DropFront(ipoCompanies);
    Append(exitedCompanies, front);
    exitIndex = 0;
    StartRoutine(FinishingIPO());
}

engine::Routine NoticeManager::FinishingIPO() {
    co_await engine::WaitSeconds{0.2f};
    CheckNotice();
}

engine::Routine NoticeManager::CloseNotice() {
    exitIndex = 0;
    ipoIndex = 0;
    ShowPanel(false);
    co_await engine::WaitSeconds{0.2f};
    isNoticePlaying = false;
}

void NoticeManager::ClearAll() {
    randomEvents.clear();
    exitedCompanies.clear();
    ipoCompanies.clear();
}

void NoticeManager::PlaySFX(int index) {
    if (!audioSource) {
        return;
    }
    audioSource->Stop();
    audioSource->SetVolume(StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume));
    const std::string* clip = index == fxFloat   ? &iPOFX
                              : index == fxSale  ? &acquiredFX
                              : index == fxBroke ? &brokeFX
                                                 : nullptr;
    if (clip && !clip->empty()) {
        audioSource->clip = *clip;
        audioSource->Play();
    }
}

void NoticeManager::SaveAll() {
    if (!isLoaded || isTutorialOveride) {
        return;
    }
    // The event manager's own entity is part of the scene and is written as an empty place; its
    // pending notice is kept as the texts and faces it shows.
    SaveArchive saving = SaveArchive::Saving(GetScene().Saves());
    Persist(saving, GetEntity());
}

void NoticeManager::Persist(SaveArchive& a, engine::Entity& holder) {
    a.Entities(keys::NoticeExitedCompanies, "exitedCompanies", exitedCompanies, holder);
    a.Entities(keys::NoticeIPOCompanies, "ipoCompanies", ipoCompanies, holder);
    a.Entities(keys::NoticeRandomEvents, "randomEvents", randomEvents, holder);
    PersistPendingEvent(a);
}

EventNoticeSource* NoticeManager::PendingEventSource() const {
    for (const auto& entry : randomEvents) {
        if (engine::IsLive(entry)) {
            if (EventNoticeSource* source = entry->GetComponent<EventNoticeSource>()) {
                return source;
            }
        }
    }
    return nullptr;
}

EventNoticeSource* NoticeManager::SceneEventSource() const {
    for (engine::Component* c : GetScene().ComponentsInCreationOrder()) {
        if (auto* source = dynamic_cast<EventNoticeSource*>(c)) {
            return source;
        }
    }
    return nullptr;
}

void NoticeManager::PersistPendingEvent(SaveArchive& a) {
    std::string title;
    std::string first;
    std::string second;
    std::vector<std::string> faces(3);
    if (!a.IsLoading()) {
        if (const EventNoticeSource* source = PendingEventSource()) {
            title = source->noticeTitle;
            first = source->description1;
            second = source->description2;
            if (source->isTeamEvent && source->noticePortraits.size() == 3) {
                faces = source->noticePortraits;
            }
        }
    }
    a.Field(keys::NoticeEventTitle, "pendingEventTitle", title);
    a.Field(keys::NoticeEventFirstLine, "pendingEventFirstLine", first);
    a.Field(keys::NoticeEventSecondLine, "pendingEventSecondLine", second);
    a.Field(keys::NoticeEventCeo, "pendingEventCeo", faces[0]);
    a.Field(keys::NoticeEventCso, "pendingEventCso", faces[1]);
    a.Field(keys::NoticeEventCoo, "pendingEventCoo", faces[2]);
    if (!a.IsLoading() || title.empty()) {
        return;
    }
    EventNoticeSource* source = SceneEventSource();
    auto* component = dynamic_cast<engine::Component*>(source);
    if (source == nullptr || component == nullptr) {
        return;
    }
    source->noticeTitle = title;
    source->description1 = first;
    source->description2 = second;
    source->noticeTeam = engine::Handle<CompanyTeam>();
    source->isTeamEvent = !faces[0].empty();
    source->noticePortraits = source->isTeamEvent ? faces : std::vector<std::string>{};
    RandomNotice(component->GetEntity());
}

void NoticeManager::LoadAllLists() {
    // A new firm starts with nothing to announce; the queues of the game given up stay unread.
    if (isTutorialOveride || SavedGame::IsNewGame(GetScene().Saves(), true)) {
        return;
    }
    engine::Scene& scene = GetScene();
    engine::Entity& copies = scene.CreateEntity("LoadedNotices", &GetEntity());
    // Copies under an inactive holder are never set up, so they draw and register nothing.
    copies.SetActive(false);
    SaveArchive loading = SaveArchive::Loading(scene);
    Persist(loading, copies);
    std::vector<engine::Entity*> taken;
    ResolveTwins(exitedCompanies, copies, GetEntity(), taken);
    ResolveTwins(ipoCompanies, copies, GetEntity(), taken);
    ResolveTwins(randomEvents, copies, GetEntity(), taken);
    scene.Destroy(copies);
}

void NoticeManager::ShowPanel(bool show) {
    if (exitNotice && exitNotice->IsActiveSelf() != show) {
        exitNotice->SetActive(show);
    }
}

void NoticeManager::ShowPortraits(bool show) {
    if (teamImages && teamImages->IsActiveSelf() != show) {
        teamImages->SetActive(show);
    }
}

void NoticeManager::SetPortraits(const std::string& ceo, const std::string& cso,
                                 const std::string& coo) {
    if (ceoImage) {
        ceoImage->sprite = ceo;
    }
    if (csoImage) {
        csoImage->sprite = cso;
    }
    if (cooImage) {
        cooImage->sprite = coo;
    }
}

void NoticeManager::SetTexts(const std::string& title, const std::string& first,
                             const std::string& second) {
    if (exitHeader) {
        exitHeader->text = title;
    }
    if (companyStatement) {
        companyStatement->text = first;
    }
    if (returnStatement) {
        returnStatement->text = second;
    }
}

void NoticeManager::ShowKind(NoticeKind kind) {
    shownKind = kind;
    const auto index = static_cast<std::size_t>(kind);
    if (index >= looks.size()) {
        return;
    }
    const NoticeLook& look = looks[index];
    if (noticeEdge) {
        noticeEdge->colour = look.edge;
    }
    if (noticeFace) {
        noticeFace->colour = look.face;
    }
    if (noticeBadge) {
        noticeBadge->colour = look.edge;
    }
    if (noticeIcon) {
        noticeIcon->sprite = look.icon;
    }
}

void NoticeManager::RefreshPortfolio() {
    if (portfolio) {
        portfolio->UiValueUpdate();
    }
}

}  // namespace game
