/*
 * Implements the field visitor over JSON in both directions: the writer stores named values in an
 * object, and the reader looks them up and assigns those that fit. The writer replaces non-finite
 * floats with 0 and counts them; in dump mode it also expands referenced entities through
 * DumpEntity, which runs a fresh dumping writer over each component. The reader leaves a variable
 * unchanged when its name is absent or its value is unusable, and notes the names of numbers it
 * had to refuse if given a list for them.
 */
#include "engine/fields/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Entity.h"

namespace engine {

JsonFieldWriter::JsonFieldWriter(nlohmann::json& out, bool forDump) : out_(out), forDump_(forDump) {
    // An existing object keeps its other keys; anything else is replaced, since fields are stored
    // by name.
    if (!out_.is_object()) {
        out_ = nlohmann::json::object();
    }
}

// JSON has no way to write NaN or infinity, and the library would print null, which the reader
// would not take as a number.
double JsonFieldWriter::Finite(double v) {
    if (std::isfinite(v)) {
        return v;
    }
    ++nonFinite_;
    return 0.0;
}

void JsonFieldWriter::Field(const char* name, bool& value) {
    out_[name] = value;
}
void JsonFieldWriter::Field(const char* name, int& value) {
    out_[name] = value;
}
void JsonFieldWriter::Field(const char* name, float& value) {
    out_[name] = Finite(value);
}
void JsonFieldWriter::Field(const char* name, double& value) {
    out_[name] = Finite(value);
}
void JsonFieldWriter::Field(const char* name, std::string& value) {
    out_[name] = value;
}
void JsonFieldWriter::Field(const char* name, std::vector<int>& value) {
    out_[name] = value;
}

void JsonFieldWriter::Field(const char* name, std::vector<float>& value) {
    nlohmann::json list = nlohmann::json::array();
    // Bad elements become 0 rather than being dropped, so the others keep their index.
    for (float v : value) {
        list.push_back(Finite(v));
    }
    out_[name] = std::move(list);
}

void JsonFieldWriter::Field(const char* name, std::vector<std::string>& value) {
    out_[name] = value;
}

void JsonFieldWriter::Entities(const char* name, const std::vector<Entity*>& entities) {
    if (!forDump_) {
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (Entity* e : entities) {
        // A null or destroyed entity is written as null, which keeps the list's length and order.
        list.push_back(e && !e->IsDestroyed() ? DumpEntity(*e) : nlohmann::json());
    }
    out_[name] = std::move(list);
}

// Dumping goes back and forth between this and Entities when a component refers to other entities,
// so those references must not lead back to an entity still being dumped.
nlohmann::json JsonFieldWriter::DumpEntity(Entity& entity) {
    nlohmann::json out = nlohmann::json::object();
    out["name"] = entity.Name();
    if (!entity.TemplateName().empty()) {
        out["template"] = entity.TemplateName();
    }
    out["active"] = entity.IsActiveInHierarchy();
    const Vec2 p = entity.Position();
    // Two numbers in braces make a JSON array, so the position is written as [x, y]. This bypasses
    // Finite, so replaced coordinates are not counted.
    out["position"] = {std::isfinite(p.x) ? p.x : 0.0f, std::isfinite(p.y) ? p.y : 0.0f};
    for (const auto& c : entity.Components()) {
        nlohmann::json fields = nlohmann::json::object();
        JsonFieldWriter writer(fields, true);
        c->VisitFields(writer);
        // Components that list no fields are left out of the dump.
        if (!fields.empty()) {
            out[c->TypeName()] = std::move(fields);
        }
    }
    return out;
}

namespace {
// A finite double beyond a float's range becomes 0 like any other value a float cannot hold.
bool IsUsableInt(const nlohmann::json& j) {
    // Unsigned comes first because is_number_integer is true for unsigned values as well, and one
    // above the signed 64-bit range would come out negative in the signed read below.
    if (j.is_number_unsigned()) {
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(JsonFieldReader::kIntLimit);
    }
    if (j.is_number_integer()) {
        const std::int64_t v = j.get<std::int64_t>();
        return v >= -JsonFieldReader::kIntLimit && v <= JsonFieldReader::kIntLimit;
    }
    return false;
}

bool IsUsableFloat(const nlohmann::json& j) {
    if (!j.is_number()) {
        return false;
    }
    const double v = j.get<double>();
    return std::isfinite(v) && std::fabs(v) <= JsonFieldReader::kFloatLimit;
}
}  // namespace

JsonFieldReader::JsonFieldReader(const nlohmann::json& in, std::vector<std::string>* outOfRange)
    : in_(in), outOfRange_(outOfRange) {}

const nlohmann::json* JsonFieldReader::Find(const char* name) const {
    if (!in_.is_object()) {
        return nullptr;
    }
    auto it = in_.find(name);
    return it == in_.end() ? nullptr : &*it;
}

void JsonFieldReader::NoteOutOfRange(const char* name) {
    if (outOfRange_ != nullptr) {
        outOfRange_->push_back(name);
    }
}

void JsonFieldReader::Field(const char* name, bool& value) {
    // A value of another kind, such as 1 for true, is ignored without a note.
    if (const auto* j = Find(name); j && j->is_boolean()) {
        value = j->get<bool>();
    }
}

// Text or null under the name is ignored silently, while a number that cannot be used is noted.
// That includes any number stored as a float: 2.0 is noted and `value` stays as it was.
void JsonFieldReader::Field(const char* name, int& value) {
    const auto* j = Find(name);
    if (!j || !j->is_number()) {
        return;
    }
    if (IsUsableInt(*j)) {
        value = static_cast<int>(j->get<std::int64_t>());
    } else {
        NoteOutOfRange(name);
    }
}

void JsonFieldReader::Field(const char* name, float& value) {
    const auto* j = Find(name);
    if (!j || !j->is_number()) {
        return;
    }
    // Numbers past the limit are refused, not clamped, so `value` keeps what it held before.
    if (IsUsableFloat(*j)) {
        value = static_cast<float>(j->get<double>());
    } else {
        NoteOutOfRange(name);
    }
}

void JsonFieldReader::Field(const char* name, double& value) {
    const auto* j = Find(name);
    if (!j || !j->is_number()) {
        return;
    }
    // Doubles are held to the same limit as floats, even though the type could hold more.
    if (IsUsableFloat(*j)) {
        value = j->get<double>();
    } else {
        NoteOutOfRange(name);
    }
}

void JsonFieldReader::Field(const char* name, std::string& value) {
    if (const auto* j = Find(name); j && j->is_string()) {
        value = j->get<std::string>();
    }
}

void JsonFieldReader::Field(const char* name, std::vector<int>& value) {
    const auto* j = Find(name);
    if (!j || !j->is_array()) {
        return;
    }
    // The list is replaced as a whole or not at all, so a reader never leaves it half filled. An
    // empty array does replace it.
    std::vector<int> out;
    for (const auto& item : *j) {
        // Unlike the single int field, a fractional item drops the list without a note: [1, 2.5]
        // is ignored silently, and only whole numbers beyond the limit are noted.
        if (!item.is_number_integer()) {
            return;
        }
        if (!IsUsableInt(item)) {
            NoteOutOfRange(name);
            return;
        }
        out.push_back(static_cast<int>(item.get<std::int64_t>()));
    }
    value = std::move(out);
}

void JsonFieldReader::Field(const char* name, std::vector<float>& value) {
    const auto* j = Find(name);
    if (!j || !j->is_array()) {
        return;
    }
    std::vector<float> out;
    for (const auto& item : *j) {
        // Whole numbers count as well, so [1, 2.5] is read in full; the first item that is too
        // large gets the name noted once and ends the read.
        if (!item.is_number()) {
            return;
        }
        if (!IsUsableFloat(item)) {
            NoteOutOfRange(name);
            return;
        }
        out.push_back(static_cast<float>(item.get<double>()));
    }
    value = std::move(out);
}

void JsonFieldReader::Field(const char* name, std::vector<std::string>& value) {
    const auto* j = Find(name);
    if (!j || !j->is_array()) {
        return;
    }
    std::vector<std::string> out;
    for (const auto& item : *j) {
        // One item of another kind rejects the whole list: ["a", 1] leaves `value` as it was.
        if (!item.is_string()) {
            return;
        }
        out.push_back(item.get<std::string>());
    }
    value = std::move(out);
}

}  // namespace engine
