#pragma once

// Private to the stores' .cpp files; only the JSON library's forward declarations come in here.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The kinds of value a store holds. Each value is written with its kind,
// {"FirmCash": {"type": "float", "value": 50000.0}}, so that a value asked for as another kind
// reads as absent instead of being misread.
enum class StoreType { Flag, Int, Float, String, Floats, Record, Records, Entities };

// The file underneath a store: keyed, typed values held in memory and written by an atomic
// replace (a temporary file in the same folder, flushed to the disk, renamed over the real one)
// that keeps the previous good file as path + ".bak". A file that cannot be read is never
// deleted: it is moved aside to path + ".damaged-N", the backup is tried next, then an empty
// store is used, and a message says what happened.
class StoreFile {
public:
    // A value kept in the game's own form, turned into JSON only when the file is written.
    class Deferred {
    public:
        virtual ~Deferred() = default;
        virtual void ToJson(nlohmann::json& out) const = 0;
    };

    // path: the JSON file, or empty to keep everything in memory. label names the file in the
    // messages ("saved game", "settings").
    StoreFile(std::string path, std::string label);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // The value under key when it is of that kind, otherwise nullptr. A value stored as another
    // kind is reported once.
    const nlohmann::json* Find(const std::string& key, StoreType type);
    bool Has(const std::string& key) const;
    // Marks the store dirty only when the stored value or its kind changes.
    void Set(const std::string& key, StoreType type, nlohmann::json value);
    void Erase(const std::string& key);
    // The deferred value under key when it is of that kind (nullptr for none, or for a value
    // read from the file and not set since, which Find gives).
    Deferred* FindDeferred(const std::string& key, StoreType type) const;
    // Puts a deferred value under key, replacing what was there.
    void SetDeferred(const std::string& key, StoreType type, std::unique_ptr<Deferred> value);
    // A deferred value was changed where it is kept: the file must be written again.
    void MarkChanged() { isDirty_ = true; }

    // The value itself, or 0 when it is not finite; reported once per key.
    double Finite(const std::string& key, double value);
    // Adds a message the first time topic and key come together.
    void ReportOnce(const std::string& topic, const std::string& key, std::string message);

    bool IsDirty() const { return isDirty_; }
    bool HasFailedToWrite() const { return hasFailed_; }
    // Writes when dirty. False, with a message, when the file cannot be written; the values stay
    // in memory and dirty so that the next flush tries again.
    bool Flush();
    // How many times the file has been written since the store was opened: a host that keeps
    // the files somewhere slower (the browser's storage) copies them out when this changes.
    int WriteCount() const { return writeCount_; }

    const std::vector<std::string>& Messages() const { return messages_; }
    const std::string& Path() const { return path_; }
    std::string BackupPath() const { return path_ + ".bak"; }

private:
    void Open();
    bool Write(const std::string& text, std::string& reason) const;
    void KeepBackup() const;
    void Report(std::string message);
    std::string FileNoun() const;

    std::string path_;
    std::string label_;
    std::unique_ptr<nlohmann::json> values_;
    // Deferred values; their entries in values_ hold the kind and a null value.
    std::map<std::string, std::pair<StoreType, std::unique_ptr<Deferred>>> deferred_;
    std::vector<std::string> messages_;
    std::set<std::string> reported_;
    int writeCount_ = 0;
    bool isDirty_ = false;
    bool isWriteFailing_ = false;
    bool hasFailed_ = false;
    // A damaged file that could not be moved aside is never written over.
    bool isBlocked_ = false;
};

}  // namespace engine
