#pragma once

// Private to the engine's .cpp files: the JSON library stays out of every public header.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/fields/FieldVisitor.h"

namespace engine {

// Copies a component's fields into a JSON object. Floats that are not finite become 0 (and are
// counted), so neither a save nor a state dump ever holds NaN or infinity. A dump also holds
// the entities a component refers to and the fields shown in dumps only.
class JsonFieldWriter : public FieldVisitor {
public:
    explicit JsonFieldWriter(nlohmann::json& out, bool forDump = false);

    bool IsReading() const override { return false; }
    bool IsDump() const override { return forDump_; }
    void Field(const char* name, bool& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, double& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, std::vector<int>& value) override;
    void Field(const char* name, std::vector<float>& value) override;
    void Field(const char* name, std::vector<std::string>& value) override;
    void Entities(const char* name, const std::vector<Entity*>& entities) override;

    int NonFiniteCount() const { return nonFinite_; }

    // The dump of one entity: name, template, active flag, position and its components' fields.
    static nlohmann::json DumpEntity(Entity& entity);

private:
    double Finite(double v);

    nlohmann::json& out_;
    bool forDump_;
    int nonFinite_ = 0;
};

// Assigns fields from a JSON object; a field that is absent or of another type keeps its value.
// A number beyond what the game can count or add up keeps the field's value too, and its name is
// noted in `outOfRange` when given: a whole number may not pass a hundred million (a turn or a
// level that far on could still be stepped without overflowing), a float must be finite and
// within 1e30 (a stake's value, summed over every exit the game could make).
class JsonFieldReader : public FieldVisitor {
public:
    static constexpr std::int64_t kIntLimit = 100000000;
    static constexpr double kFloatLimit = 1.0e30;

    explicit JsonFieldReader(const nlohmann::json& in,
                             std::vector<std::string>* outOfRange = nullptr);

    bool IsReading() const override { return true; }
    void Field(const char* name, bool& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, double& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, std::vector<int>& value) override;
    void Field(const char* name, std::vector<float>& value) override;
    void Field(const char* name, std::vector<std::string>& value) override;

private:
    const nlohmann::json* Find(const char* name) const;
    void NoteOutOfRange(const char* name);

    const nlohmann::json& in_;
    std::vector<std::string>* outOfRange_;
};

}  // namespace engine
