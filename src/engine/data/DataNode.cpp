/*
 * Wraps one value of a parsed JSON tree as a raw pointer, a shared hold on the tree and a path for
 * messages. Stepping to a child makes a new node with the same hold and a longer path; a step that
 * cannot be taken gives a null pointer, and further steps from there stay missing. The kind tests
 * check for null before touching the value, and the reads go through such a check first. A failed
 * read builds its message from the path, what was wanted and what was found.
 */
#include "engine/data/DataNode.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using JsonValue = nlohmann::ordered_json;

// The cast fits only ordered_json, the type DataDocument::Parse builds, so the two must change
// together. The pointer must not be null; callers test that first.
const JsonValue& Json(const void* value) {
    return *static_cast<const JsonValue*>(value);
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const void> owner, const void* value, std::string path)
    : owner(std::move(owner)), value(value), path(std::move(path)) {}

bool DataNode::IsNull() const {
    return value != nullptr && Json(value).is_null();
}
bool DataNode::IsObject() const {
    return value != nullptr && Json(value).is_object();
}
bool DataNode::IsArray() const {
    return value != nullptr && Json(value).is_array();
}
bool DataNode::IsString() const {
    return value != nullptr && Json(value).is_string();
}
bool DataNode::IsNumber() const {
    return value != nullptr && Json(value).is_number();
}
bool DataNode::IsBool() const {
    return value != nullptr && Json(value).is_boolean();
}

std::size_t DataNode::Size() const {
    // The kind is checked because the library's own size() answers 1 for a string, number or
    // boolean.
    if (IsArray() || IsObject()) {
        return Json(value).size();
    }
    return 0;
}

// A missing child still gets its full path, so a later read can say where the value was expected:
// At(3) on "pitches.json" gives "pitches.json: entry 3" whether or not that entry exists.
DataNode DataNode::At(std::size_t index) const {
    std::string childPath = path + ": entry " + std::to_string(index);
    if (!IsArray() || index >= Json(value).size()) {
        return DataNode(owner, nullptr, std::move(childPath));
    }
    return DataNode(owner, &Json(value)[index], std::move(childPath));
}

DataNode DataNode::Get(const std::string& key) const {
    std::string childPath = path + ": field \"" + key + "\"";
    if (!IsObject()) {
        return DataNode(owner, nullptr, std::move(childPath));
    }
    auto found = Json(value).find(key);
    if (found == Json(value).end()) {
        return DataNode(owner, nullptr, std::move(childPath));
    }
    // Points at the member inside the tree rather than at a copy, which is why `owner` has to
    // travel with it.
    return DataNode(owner, &*found, std::move(childPath));
}

bool DataNode::Has(const std::string& key) const {
    return IsObject() && Json(value).contains(key);
}

std::vector<std::string> DataNode::Keys() const {
    std::vector<std::string> keys;
    if (IsObject()) {
        for (const auto& item : Json(value).items()) {
            keys.push_back(item.key());
        }
    }
    return keys;
}

// The value and the hold on the tree stay the same; children reached from the new node extend the
// new path.
DataNode DataNode::WithPath(std::string newPath) const {
    return DataNode(owner, value, std::move(newPath));
}

std::string DataNode::KindName() const {
    if (value == nullptr) {
        return "nothing";
    }
    const JsonValue& json = Json(value);
    if (json.is_null()) {
        return "null";
    }
    if (json.is_object()) {
        return "an object";
    }
    if (json.is_array()) {
        return "a list";
    }
    if (json.is_string()) {
        return "a string";
    }
    if (json.is_boolean()) {
        return "true or false";
    }
    // The value is shown because a whole-number read refuses floats: 2.5 gives "expected a whole
    // number, found the number 2.5".
    if (json.is_number_float()) {
        return "the number " + json.dump();
    }
    return "a whole number";
}

std::string DataNode::Expected(const char* what) const {
    if (value == nullptr) {
        return path + ": missing (expected " + what + ")";
    }
    return path + ": expected " + what + ", found " + KindName();
}

bool DataNode::Read(std::string& out, std::string& error) const {
    if (!IsString()) {
        error = Expected("a string");
        return false;
    }
    out = Json(value).get<std::string>();
    return true;
}

// A number written with a fraction or exponent is stored as a float, so 3.0 is refused here
// although its value is whole.
bool DataNode::Read(int& out, std::string& error) const {
    if (value == nullptr || !Json(value).is_number_integer()) {
        error = Expected("a whole number");
        return false;
    }
    const JsonValue& json = Json(value);
    // The parser stores non-negative integers as unsigned 64-bit. Comparing in that type catches
    // 3000000000, and also values beyond the signed 64-bit range, which a signed read would turn
    // negative.
    if (json.is_number_unsigned()) {
        auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            error = path + ": " + json.dump() + " is too large";
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    auto number = json.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        error = path + ": " + json.dump() + " is too large";
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

bool DataNode::Read(float& out, std::string& error) const {
    if (!IsNumber()) {
        error = Expected("a number");
        return false;
    }
    // Size is judged after narrowing: 1e300 is finite as a double but not as a float, so it is
    // refused. Whole numbers are accepted too.
    auto number = static_cast<float>(Json(value).get<double>());
    if (!std::isfinite(number)) {
        error = path + ": " + Json(value).dump() + " is too large";
        return false;
    }
    out = number;
    return true;
}

bool DataNode::Read(bool& out, std::string& error) const {
    if (!IsBool()) {
        error = Expected("true or false");
        return false;
    }
    out = Json(value).get<bool>();
    return true;
}

bool DataNode::Read(std::vector<std::string>& out, std::string& error) const {
    if (!IsArray()) {
        error = Expected("a list of strings");
        return false;
    }
    // Items gather in a local list and reach `out` only when the whole array has been read, so a
    // bad entry leaves `out` untouched. The message is the entry's own and names its index. An
    // empty array succeeds and empties `out`.
    std::vector<std::string> items;
    for (std::size_t i = 0; i < Size(); ++i) {
        std::string item;
        if (!At(i).Read(item, error)) {
            return false;
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

bool DataNode::Read(std::vector<float>& out, std::string& error) const {
    if (!IsArray()) {
        error = Expected("a list of numbers");
        return false;
    }
    // Filled aside for the same reason as the strings above: [1, "a"] fails at entry 1 and `out`
    // keeps its old contents.
    std::vector<float> items;
    for (std::size_t i = 0; i < Size(); ++i) {
        float item = 0.0f;
        if (!At(i).Read(item, error)) {
            return false;
        }
        items.push_back(item);
    }
    out = std::move(items);
    return true;
}

std::string DataNode::StringOr(const std::string& fallback) const {
    return IsString() ? Json(value).get<std::string>() : fallback;
}

}  // namespace engine
