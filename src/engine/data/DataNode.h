#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A read-only view of one value inside a parsed DataDocument. A node asked for a key or an index
// that is not there is "missing" rather than an error, so callers can walk a document without
// checking every step; the typed reads then say what was wrong and where.
//
// Every node carries a path for messages, built as it is reached: the document's name, then
// `: field "key"` or `: entry 3` per step, e.g. `pitches.json: field "pitches": entry 3: field
// "sector"`. WithPath replaces it when the caller knows a better name for the place, such as an
// entry labelled with its id.
class DataNode {
public:
    DataNode() = default;

    bool Exists() const { return value != nullptr; }
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;

    // Elements of an array or members of an object; 0 for anything else.
    std::size_t Size() const;
    DataNode At(std::size_t index) const;
    DataNode Get(const std::string& key) const;
    bool Has(const std::string& key) const;
    // An object's keys in the order the document gives them; empty for anything else.
    std::vector<std::string> Keys() const;

    const std::string& Path() const { return path; }
    DataNode WithPath(std::string newPath) const;
    // Word for the kind of value, for messages: "a string", "an object", "nothing" ...
    std::string KindName() const;

    // Typed reads. Each returns true and sets `out`, or returns false, leaves `out` as it was and
    // writes a message naming the path into `error`.
    bool Read(std::string& out, std::string& error) const;
    bool Read(int& out, std::string& error) const;
    bool Read(float& out, std::string& error) const;
    bool Read(bool& out, std::string& error) const;
    bool Read(std::vector<std::string>& out, std::string& error) const;
    bool Read(std::vector<float>& out, std::string& error) const;

    // The string value, or `fallback` for anything that is not a string.
    std::string StringOr(const std::string& fallback) const;

private:
    friend class DataDocument;

    DataNode(std::shared_ptr<const void> owner, const void* value, std::string path);

    std::string Expected(const char* what) const;

    // Keeps the parsed tree alive for as long as any node of it is held.
    std::shared_ptr<const void> owner;
    // The JSON value inside the tree; null when the node is missing.
    const void* value = nullptr;
    std::string path;
};

}  // namespace engine
