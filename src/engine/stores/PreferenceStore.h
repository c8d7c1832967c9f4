#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class StoreFile;

// Settings and the few small values that survive a new game. Written at once on every set.
class PreferenceStore {
public:
    explicit PreferenceStore(std::string path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;

    bool Flush();
    // How many times the file has been written (see StoreFile::WriteCount).
    int WriteCount() const;
    const std::vector<std::string>& Messages() const;
    // Whether a write has failed at any moment since the store was opened.
    bool HasFailedToWrite() const;

private:
    std::unique_ptr<StoreFile> file_;
};

}  // namespace engine
