#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/stores/RecordRef.h"

namespace engine {

class Entity;
class Scene;
class StoreFile;

// The keyed save store: the running game and the firm's lifetime statistics. Keys are
// case-sensitive. Values change in memory at once and reach the disk only as a whole checkpoint:
// the game asks for one (RequestCheckpoint) at the moment its state is settled, and the runtime
// then has every component write its share and flushes once, by an atomic replace that keeps the
// last good file as a backup. Nothing else writes the file, so it never holds a mix of moments.
class SaveStore {
public:
    // path: the JSON file; an empty path keeps everything in memory (tests, tutorial).
    explicit SaveStore(std::string path);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    void SaveFlag(const std::string& key, bool value);
    void SaveInt(const std::string& key, int value);
    // A float that is not finite is stored as 0 and reported once.
    void SaveFloat(const std::string& key, float value);
    void SaveString(const std::string& key, const std::string& value);
    void SaveFloats(const std::string& key, const std::vector<float>& values);
    void SaveRecord(const std::string& key, const RecordRef& record);
    void SaveRecords(const std::string& key, const std::vector<RecordRef>& records);
    // Each entity is stored with its template name and the fields of its components.
    void SaveEntities(const std::string& key, const std::vector<Entity*>& entities);

    // A missing key, or one holding another kind of value, yields the default.
    bool LoadFlag(const std::string& key, bool fallback) const;
    int LoadInt(const std::string& key, int fallback) const;
    float LoadFloat(const std::string& key, float fallback) const;
    std::string LoadString(const std::string& key, const std::string& fallback) const;
    std::vector<float> LoadFloats(const std::string& key, const std::vector<float>& fallback) const;
    std::optional<RecordRef> LoadRecord(const std::string& key) const;
    std::optional<std::vector<RecordRef>> LoadRecords(const std::string& key) const;
    // Recreates each stored entity from its template under parent and reads its components'
    // fields back. An entity whose template is unknown leaves a nullptr in its place. Returns
    // std::nullopt when the key is absent.
    std::optional<std::vector<Entity*>> LoadEntities(const std::string& key, Scene& scene,
                                                     Entity* parent) const;

    // Says, once per key, that a stored value lies outside what the game can use (a turn count
    // at the integer maximum) and so was not taken.
    void ReportOutOfRange(const std::string& key) const;
    // Adds a message for the player the first time topic and key come together.
    void ReportOnce(const std::string& topic, const std::string& key, std::string message);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    // Asks for a checkpoint at the end of the current frame.
    void RequestCheckpoint() { isCheckpointDue_ = true; }
    bool IsCheckpointDue() const { return isCheckpointDue_; }

    bool IsDirty() const;
    // Writes to disk if anything changed; returns false (and keeps the change in memory) when
    // the file cannot be written.
    bool Flush();
    // How many times the file has been written (see StoreFile::WriteCount).
    int WriteCount() const;
    // What happened when the file was opened or written: a damaged file moved aside, a backup
    // used, a write that failed. Each message is a full sentence for the player or the log.
    const std::vector<std::string>& Messages() const;
    const std::string& Path() const;
    // Whether a write has failed at any moment since the store was opened.
    bool HasFailedToWrite() const;

private:
    std::unique_ptr<StoreFile> file_;
    bool isCheckpointDue_ = false;
};

}  // namespace engine
