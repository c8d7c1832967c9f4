/*
 * Reads named fields from one object node into the caller's variables and collects the messages of
 * the reads that fail. The public overloads go through ReadField, which notes the key, fetches the
 * field and lets DataNode check its type. UnreadKeys compares the entry's keys with the noted
 * ones, so it means something only after the caller has made all its reads.
 */
#include "engine/data/DataReader.h"

#include <algorithm>
#include <utility>

namespace engine {

DataReader::DataReader(DataNode entry) : entry(std::move(entry)) {
    // `this->` matters here: the parameter of the same name has already been moved from.
    isObject = this->entry.IsObject();
    if (!isObject) {
        faults.push_back(this->entry.Path() + ": expected an object, found " +
                         this->entry.KindName());
    }
}

template <class Value>
void DataReader::ReadField(const std::string& key, Value& out, bool isRequired) {
    // Noted before any early return, so an absent or badly typed field still counts as asked for
    // and is not reported as unread.
    askedKeys.push_back(key);
    // The constructor has already recorded the fault for a non-object, so reads leave `out` alone
    // and add no further messages.
    if (!isObject) {
        return;
    }
    DataNode field = entry.Get(key);
    // Only absence is forgiven. An optional key that is present with null or a wrong type falls
    // through to the read and becomes a fault.
    if (!field.Exists() && !isRequired) {
        return;
    }
    std::string fault;
    if (!field.Read(out, fault)) {
        faults.push_back(std::move(fault));
    }
}

void DataReader::Read(const std::string& key, std::string& out) {
    ReadField(key, out, true);
}
void DataReader::Read(const std::string& key, int& out) {
    ReadField(key, out, true);
}
void DataReader::Read(const std::string& key, float& out) {
    ReadField(key, out, true);
}
void DataReader::Read(const std::string& key, bool& out) {
    ReadField(key, out, true);
}
void DataReader::Read(const std::string& key, std::vector<std::string>& out) {
    ReadField(key, out, true);
}
void DataReader::Read(const std::string& key, std::vector<float>& out) {
    ReadField(key, out, true);
}

void DataReader::ReadOptional(const std::string& key, std::string& out) {
    ReadField(key, out, false);
}
void DataReader::ReadOptional(const std::string& key, int& out) {
    ReadField(key, out, false);
}
void DataReader::ReadOptional(const std::string& key, float& out) {
    ReadField(key, out, false);
}
void DataReader::ReadOptional(const std::string& key, bool& out) {
    ReadField(key, out, false);
}
void DataReader::ReadOptional(const std::string& key, std::vector<std::string>& out) {
    ReadField(key, out, false);
}
void DataReader::ReadOptional(const std::string& key, std::vector<float>& out) {
    ReadField(key, out, false);
}

void DataReader::AddFault(const std::string& key, const std::string& problem) {
    // Get supplies a path even for a key that is absent, so a rule about a missing field can be
    // reported too.
    faults.push_back(entry.Get(key).Path() + ": " + problem);
}

std::vector<std::string> DataReader::UnreadKeys() const {
    std::vector<std::string> unread;
    for (const std::string& key : entry.Keys()) {
        if (std::find(askedKeys.begin(), askedKeys.end(), key) == askedKeys.end()) {
            unread.push_back(key);
        }
    }
    return unread;
}

}  // namespace engine
