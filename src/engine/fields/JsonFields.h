#pragma once

// Private to the engine's .cpp files: the JSON library stays out of every public header.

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
class JsonFieldReader : public FieldVisitor {
public:
    explicit JsonFieldReader(const nlohmann::json& in);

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

    const nlohmann::json& in_;
};

}  // namespace engine
