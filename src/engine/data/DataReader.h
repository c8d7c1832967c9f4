#pragma once

#include <string>
#include <vector>

#include "engine/data/DataNode.h"

namespace engine {

// Reads the fields of one object entry, gathering every fault instead of stopping at the first,
// so an author fixing a file sees all that is wrong with an entry at once. It also remembers
// which keys were asked for: a key nobody reads is almost always a misspelt field.
class DataReader {
public:
    // An entry that is not an object is a fault straight away; every later read then fails.
    explicit DataReader(DataNode entry);

    // Required fields: a missing key is a fault.
    void Read(const std::string& key, std::string& out);
    void Read(const std::string& key, int& out);
    void Read(const std::string& key, float& out);
    void Read(const std::string& key, bool& out);
    void Read(const std::string& key, std::vector<std::string>& out);
    void Read(const std::string& key, std::vector<float>& out);

    // Optional fields: `out` keeps its value when the key is absent.
    void ReadOptional(const std::string& key, std::string& out);
    void ReadOptional(const std::string& key, int& out);
    void ReadOptional(const std::string& key, float& out);
    void ReadOptional(const std::string& key, bool& out);
    void ReadOptional(const std::string& key, std::vector<std::string>& out);
    void ReadOptional(const std::string& key, std::vector<float>& out);

    // Records a fault found by the caller's own rules, at the path of a field of this entry.
    void AddFault(const std::string& key, const std::string& problem);

    const DataNode& Entry() const { return entry; }
    bool IsOk() const { return faults.empty(); }
    const std::vector<std::string>& Faults() const { return faults; }
    // Keys present in the entry that no read asked for, in document order.
    std::vector<std::string> UnreadKeys() const;

private:
    template <class Value>
    void ReadField(const std::string& key, Value& out, bool isRequired);

    DataNode entry;
    bool isObject = false;
    std::vector<std::string> faults;
    std::vector<std::string> askedKeys;
};

}  // namespace engine
