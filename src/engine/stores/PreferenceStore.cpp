/*
 * Gives typed access to a settings file through a StoreFile. Getters return the fallback when the
 * key is missing or holds another kind; setters change the table and flush it straight away. Since
 * setters return nothing, a failed write shows only in HasFailedToWrite and Messages, and the
 * change stays in memory for the next flush to try again.
 */
#include "engine/stores/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include "engine/stores/StoreFile.h"

namespace engine {

PreferenceStore::PreferenceStore(std::string path)
    : file_(std::make_unique<StoreFile>(std::move(path), "settings")) {}

// Defined here because the header only declares StoreFile, and the unique_ptr needs the complete
// type to delete it.
PreferenceStore::~PreferenceStore() = default;

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    const nlohmann::json* v = file_->Find(key, StoreType::Int);
    return v && v->is_number_integer() ? v->get<int>() : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    const nlohmann::json* v = file_->Find(key, StoreType::Float);
    return v && v->is_number() ? static_cast<float>(v->get<double>()) : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* v = file_->Find(key, StoreType::String);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

// Settings change rarely, so each change goes to the disk at once; setting the value a
// setting already has writes nothing.
void PreferenceStore::SetInt(const std::string& key, int value) {
    file_->Set(key, StoreType::Int, value);
    file_->Flush();
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // A value that is not finite is stored as 0 with a message, as JSON has no form for it.
    file_->Set(key, StoreType::Float, file_->Finite(key, value));
    file_->Flush();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    file_->Set(key, StoreType::String, value);
    file_->Flush();
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return file_->Has(key);
}

bool PreferenceStore::Flush() {
    return file_->Flush();
}

int PreferenceStore::WriteCount() const {
    return file_->WriteCount();
}

bool PreferenceStore::HasFailedToWrite() const {
    return file_->HasFailedToWrite();
}

const std::vector<std::string>& PreferenceStore::Messages() const {
    return file_->Messages();
}

}  // namespace engine
