#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EntityList.h"
#include "engine/stores/RecordRef.h"

// Every key of the save store and of the preference store, with the class that writes it, what
// it holds and what a reader gets when it is absent. Nothing else in the game spells a key: code
// names the constants below, so "who writes FirmCash?" is answered here, and a new key is added
// here first (and to the table at the end of the file, which the tests read). The platform's own
// display preferences (the window's place, the larger text) belong to the engine and are listed
// in engine/stores/DisplayPreferences.h.

namespace game {

enum class StoreKind { Flag, Int, Float, String, Floats, Record, Records, Entities };

// What a stored number may be for the game to use it: counts (turns, exits, levels, boosts) stay
// far below the integer maximum, so that a turn or a level more never overflows; amounts of money
// and tallies stay finite and within 1e30, so that sums of them do too. A value read back outside
// its key's range is not taken (the reader keeps its starting value) and is reported by key.
inline constexpr double kCountLimit = 100000000.0;
inline constexpr double kAmountLimit = 1.0e30;
template <class T>
inline constexpr double kLowestOf = -kAmountLimit;
template <>
inline constexpr double kLowestOf<int> = 0.0;
template <class T>
inline constexpr double kHighestOf = kAmountLimit;
template <>
inline constexpr double kHighestOf<int> = kCountLimit;

// A key of the save store holding a T. `fallback` says what a reader gets when the key is
// absent: "current" means the reading field keeps the value it has (its designed value or the
// one set on creation). Numbers read back must lie in [lowest, highest].
template <class T>
struct SaveKey {
    const char* name;
    const char* owner;
    const char* fallback = "current";
    double lowest = kLowestOf<T>;
    double highest = kHighestOf<T>;

    bool Admits(double value) const { return value >= lowest && value <= highest; }
};

// A family of save keys: a fixed start followed by a name known at run time.
template <class T>
struct SaveKeyFamily {
    const char* prefix;
    const char* owner;
    const char* fallback = "current";

    std::string For(const std::string& suffix) const { return prefix + suffix; }
};

// A key of the preference store. Every reader of a preference uses the same default.
template <class T>
struct PreferenceKey {
    const char* name;
    const char* owner;
    T fallback;
};

namespace keys {

// The version of the save's layout (see SaveFormat).
inline constexpr SaveKey<int> SaveFormat{"SaveFormat", "SaveFormat", "0"};

// Whether the save holds a game to resume (false) or the next start is a new firm (true). Written
// only through SavedGame; GameLogic and FirmStats read it with the default true, Portfolio and
// PowerUps with their field's value.
inline constexpr SaveKey<bool> isNewGame{"isNewGame", "SavedGame", "true"};

// The turn cycle.
inline constexpr SaveKey<int> Turns{"Turns", "GameLogic"};
inline constexpr SaveKey<std::vector<engine::RecordRef>> Pitches{"Pitches", "GameLogic"};
inline constexpr SaveKey<engine::EntityList> RejectedPitches{"RejectedPitches", "GameLogic"};

// The firm's books.
inline constexpr SaveKey<float> FirmCash{"FirmCash", "Portfolio"};
inline constexpr SaveKey<int> Exits{"Exits", "Portfolio"};
inline constexpr SaveKey<int> PlayerLevel{"PlayerLevel", "Portfolio", "current", 1.0, kCountLimit};
inline constexpr SaveKey<float> RunningCosts{"RunningCosts", "Portfolio"};
inline constexpr SaveKey<engine::EntityList> PortfolioCompanies{"PortfolioCompanies", "Portfolio"};
inline constexpr SaveKey<engine::EntityList> ExitedCompanies{"ExitedCompanies", "Portfolio"};
inline constexpr SaveKey<std::vector<float>> PortfolioCashList{"PortfolioCashList", "Portfolio"};
inline constexpr SaveKey<std::vector<float>> PortfolioTotalAssetList{"PortfolioTotalAssetList",
                                                                     "Portfolio"};
inline constexpr SaveKey<float> CashMade{"CashMade", "Portfolio"};
inline constexpr SaveKey<float> CashInvested{"CashInvested", "Portfolio"};
inline constexpr SaveKey<int> Investments{"Investments", "Portfolio"};
inline constexpr SaveKey<int> LevelUpTarget{"LevelUpTarget", "Portfolio"};
// Written with the books, and at once when an exit beats it.
inline constexpr SaveKey<float> BestDeal{"BestDeal", "Portfolio"};
// The best deal of every game played on the device; survives a new game.
inline constexpr SaveKey<float> BestEverDeal{"BestEverDeal", "Portfolio", "0"};

// A company's pitch record, under "StartupData" followed by the company's name: written when a
// new company is set up, read when a recreated one is.
inline constexpr SaveKeyFamily<engine::RecordRef> StartupData{"StartupData", "Startup"};

// The firm-wide founder tallies; they carry over from game to game.
inline constexpr SaveKey<float> N_Males{"N_Males", "CharacterBank"};
inline constexpr SaveKey<float> N_Females{"N_Females", "CharacterBank"};
inline constexpr SaveKey<float> N_White{"N_White", "CharacterBank"};
inline constexpr SaveKey<float> N_NonWhite{"N_NonWhite", "CharacterBank"};
inline constexpr SaveKey<float> N_Young{"N_Young", "CharacterBank"};
inline constexpr SaveKey<float> N_Old{"N_Old", "CharacterBank"};
inline constexpr SaveKey<float> GenDiv{"GenDiv", "CharacterBank"};
inline constexpr SaveKey<float> AgeDiv{"AgeDiv", "CharacterBank"};
inline constexpr SaveKey<float> EthDiv{"EthDiv", "CharacterBank"};

// Written for the record and never read back: every start begins from the designed markets.
inline constexpr SaveKey<engine::EntityList> Sectors{"Sectors", "SectorManager", "never read"};
inline constexpr SaveKey<engine::EntityList> Theories{"Theories", "SectorManager", "never read"};

// The firm's stock of boosts.
// PowerUps reads a negative count as none, so only the far end of the range is refused.
inline constexpr SaveKey<int> TeamBoosts{"TeamBoosts", "PowerUps", "current", -kCountLimit,
                                         kCountLimit};
inline constexpr SaveKey<int> ExitBoosts{"ExitBoosts", "PowerUps", "current", -kCountLimit,
                                         kCountLimit};
inline constexpr SaveKey<int> ValueBoosts{"ValueBoosts", "PowerUps", "current", -kCountLimit,
                                          kCountLimit};
inline constexpr SaveKey<int> PivotBoosts{"PivotBoosts", "PowerUps", "current", -kCountLimit,
                                          kCountLimit};
inline constexpr SaveKey<int> MarketBoosts{"MarketBoosts", "PowerUps", "current", -kCountLimit,
                                           kCountLimit};

// The notices still to play.
inline constexpr SaveKey<engine::EntityList> NoticeExitedCompanies{"NoticeExitedCompanies",
                                                                   "NoticeManager"};
inline constexpr SaveKey<engine::EntityList> NoticeIPOCompanies{"NoticeIPOCompanies",
                                                                "NoticeManager"};
inline constexpr SaveKey<engine::EntityList> NoticeRandomEvents{"NoticeRandomEvents",
                                                                "NoticeManager"};
// The event notice still to play: its title, its two lines and the CEO, CSO and COO portraits
// it shows (empty for a market event). An empty title: none is pending.
inline constexpr SaveKey<std::string> NoticeEventTitle{"NoticeEventTitle", "NoticeManager"};
inline constexpr SaveKey<std::string> NoticeEventFirstLine{"NoticeEventFirstLine", "NoticeManager"};
inline constexpr SaveKey<std::string> NoticeEventSecondLine{"NoticeEventSecondLine",
                                                            "NoticeManager"};
inline constexpr SaveKey<std::string> NoticeEventCeo{"NoticeEventCeo", "NoticeManager"};
inline constexpr SaveKey<std::string> NoticeEventCso{"NoticeEventCso", "NoticeManager"};
inline constexpr SaveKey<std::string> NoticeEventCoo{"NoticeEventCoo", "NoticeManager"};

// The end screen's records: the best score and the wins of each goal.
inline constexpr SaveKey<int> HighScore{"HighScore", "GameOverManager", "0"};
inline constexpr SaveKey<int> CashGamesWon{"CashGamesWon", "GameOverManager", "0"};
inline constexpr SaveKey<int> ExitGamesWon{"ExitGamesWon", "GameOverManager", "0"};
inline constexpr SaveKey<int> TurnGamesWon{"TurnGamesWon", "GameOverManager", "0"};

// Lifetime statistics. A started game is counted by NewGame; FirmStats writes the count back
// with the totals when a game ends.
inline constexpr SaveKey<int> GamesPlayed{"GamesPlayed", "FirmStats, NewGame"};
inline constexpr SaveKey<float> TotalCashMade{"TotalCashMade", "FirmStats"};
inline constexpr SaveKey<float> TotalCashInvested{"TotalCashInvested", "FirmStats"};
inline constexpr SaveKey<int> TotalExits{"TotalExits", "FirmStats"};
inline constexpr SaveKey<int> TotalTurns{"TotalTurns", "FirmStats"};
inline constexpr SaveKey<int> HighestLevel{"HighestLevel", "FirmStats"};
inline constexpr SaveKey<int> GamesWon{"GamesWon", "nobody: read as 0 until a writer comes"};
// What the game being played has added to the totals, so that a game that ends twice (after an
// advert, or on another day) replaces its earlier figures instead of adding them again.
inline constexpr SaveKey<float> StatsGameCashMade{"StatsGameCashMade", "FirmStats"};
inline constexpr SaveKey<float> StatsGameCashInvested{"StatsGameCashInvested", "FirmStats"};
inline constexpr SaveKey<int> StatsGameExits{"StatsGameExits", "FirmStats"};
inline constexpr SaveKey<int> StatsGameTurns{"StatsGameTurns", "FirmStats"};

// The card back every card of the game shows; kept across new games.
inline constexpr SaveKey<int> CardIndex{"CardIndex", "MenuCardBack", "0"};

// Preferences: settings and the small values that survive a new game.
inline constexpr PreferenceKey<float> sfxVolume{"sfxVolume", "the settings panel", 0.5f};
inline constexpr PreferenceKey<float> musicVolume{"musicVolume", "the settings panel", 0.5f};
// The story panels' volume: nothing in the game writes it.
inline constexpr PreferenceKey<float> MainVolume{"MainVolume", "nobody: read as 0.5", 0.5f};
inline constexpr PreferenceKey<const char*> FirmName{"FirmName", "the firm-name input", ""};
// The player's own name, written by the menu's name input.
inline constexpr PreferenceKey<const char*> PlayerName{"PlayerName", "the player-name input", ""};
// 1 once a new player has been sent through the casino story.
inline constexpr PreferenceKey<int> FirstGame{"FirstGame", "LevelLoader", 0};
inline constexpr PreferenceKey<int> AdPresses{"AdPresses", "GameOverManager", 0};

}  // namespace keys

// One row of the tables below.
struct StoreKeyInfo {
    std::string_view name;
    StoreKind kind;
    std::string_view owner;
    // Save keys only; a preference key carries its default as a value of its own type.
    std::string_view fallback;
    // The name is the start of a family of keys.
    bool isFamily = false;
};

template <class T>
constexpr StoreKind KindOf();
template <>
constexpr StoreKind KindOf<bool>() {
    return StoreKind::Flag;
}
template <>
constexpr StoreKind KindOf<int>() {
    return StoreKind::Int;
}
template <>
constexpr StoreKind KindOf<float>() {
    return StoreKind::Float;
}
template <>
constexpr StoreKind KindOf<const char*>() {
    return StoreKind::String;
}
template <>
constexpr StoreKind KindOf<std::string>() {
    return StoreKind::String;
}
template <>
constexpr StoreKind KindOf<std::vector<float>>() {
    return StoreKind::Floats;
}
template <>
constexpr StoreKind KindOf<engine::RecordRef>() {
    return StoreKind::Record;
}
template <>
constexpr StoreKind KindOf<std::vector<engine::RecordRef>>() {
    return StoreKind::Records;
}
template <>
constexpr StoreKind KindOf<engine::EntityList>() {
    return StoreKind::Entities;
}

template <class T>
constexpr StoreKeyInfo Describe(const SaveKey<T>& key) {
    return {key.name, KindOf<T>(), key.owner, key.fallback};
}
template <class T>
constexpr StoreKeyInfo Describe(const SaveKeyFamily<T>& key) {
    return {key.prefix, KindOf<T>(), key.owner, key.fallback, true};
}
template <class T>
constexpr StoreKeyInfo Describe(const PreferenceKey<T>& key) {
    return {key.name, KindOf<T>(), key.owner, ""};
}

// Every save key above, once.
inline constexpr StoreKeyInfo kSaveKeys[] = {
    Describe(keys::SaveFormat),
    Describe(keys::isNewGame),
    Describe(keys::Turns),
    Describe(keys::Pitches),
    Describe(keys::RejectedPitches),
    Describe(keys::FirmCash),
    Describe(keys::Exits),
    Describe(keys::PlayerLevel),
    Describe(keys::RunningCosts),
    Describe(keys::PortfolioCompanies),
    Describe(keys::ExitedCompanies),
    Describe(keys::PortfolioCashList),
    Describe(keys::PortfolioTotalAssetList),
    Describe(keys::CashMade),
    Describe(keys::CashInvested),
    Describe(keys::Investments),
    Describe(keys::LevelUpTarget),
    Describe(keys::BestDeal),
    Describe(keys::BestEverDeal),
    Describe(keys::StartupData),
    Describe(keys::N_Males),
    Describe(keys::N_Females),
    Describe(keys::N_White),
    Describe(keys::N_NonWhite),
    Describe(keys::N_Young),
    Describe(keys::N_Old),
    Describe(keys::GenDiv),
    Describe(keys::AgeDiv),
    Describe(keys::EthDiv),
    Describe(keys::Sectors),
    Describe(keys::Theories),
    Describe(keys::TeamBoosts),
    Describe(keys::ExitBoosts),
    Describe(keys::ValueBoosts),
    Describe(keys::PivotBoosts),
    Describe(keys::MarketBoosts),
    Describe(keys::NoticeExitedCompanies),
    Describe(keys::NoticeIPOCompanies),
    Describe(keys::NoticeRandomEvents),
    Describe(keys::NoticeEventTitle),
    Describe(keys::NoticeEventFirstLine),
    Describe(keys::NoticeEventSecondLine),
    Describe(keys::NoticeEventCeo),
    Describe(keys::NoticeEventCso),
    Describe(keys::NoticeEventCoo),
    Describe(keys::HighScore),
    Describe(keys::CashGamesWon),
    Describe(keys::ExitGamesWon),
    Describe(keys::TurnGamesWon),
    Describe(keys::GamesPlayed),
    Describe(keys::TotalCashMade),
    Describe(keys::TotalCashInvested),
    Describe(keys::TotalExits),
    Describe(keys::TotalTurns),
    Describe(keys::HighestLevel),
    Describe(keys::GamesWon),
    Describe(keys::StatsGameCashMade),
    Describe(keys::StatsGameCashInvested),
    Describe(keys::StatsGameExits),
    Describe(keys::StatsGameTurns),
    Describe(keys::CardIndex),
};

// Every preference key above, once.
inline constexpr StoreKeyInfo kPreferenceKeys[] = {
    Describe(keys::sfxVolume), Describe(keys::musicVolume), Describe(keys::MainVolume),
    Describe(keys::FirmName),  Describe(keys::PlayerName),  Describe(keys::FirstGame),
    Describe(keys::AdPresses),
};

}  // namespace game
