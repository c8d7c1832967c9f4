#pragma once

#include <string>
#include <vector>

namespace engine {

class Entity;

// One walk over a component's named fields serves three purposes: writing a save, reading it
// back, and printing the headless driver's state. A component lists its fields once in
// VisitFields; a reader assigns them (leaving a field as it is when its name is absent), a
// writer copies them out.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual bool IsReading() const = 0;
    // The headless driver's state dump, which also shows what a save leaves out: what is on
    // screen, and fields drawn afresh whenever a game starts. A component lists those under
    // `if (v.IsDump())`, so that they never reach a saved entity.
    virtual bool IsDump() const { return false; }

    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, double& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, std::vector<int>& value) = 0;
    virtual void Field(const char* name, std::vector<float>& value) = 0;
    virtual void Field(const char* name, std::vector<std::string>& value) = 0;

    // Entities a component refers to, shown in state dumps with their components' fields. Saves
    // and readers ignore it: lists of entities are stored through the save store's own calls.
    virtual void Entities(const char* name, const std::vector<Entity*>& entities) {
        (void)name;
        (void)entities;
    }
};

}  // namespace engine
