#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace game {

// What loading the content found wrong. Errors are faults the game must not ship with (the entry
// was skipped, or a list the game draws from is empty); warnings are likely slips that still
// load, such as a misspelt optional field.
class ContentReport {
public:
    enum class Severity { Error, Warning };

    struct Message {
        Severity severity = Severity::Error;
        std::string text;
    };

    void AddError(std::string text);
    void AddWarning(std::string text);
    void CountSkippedEntry() { ++skippedEntries; }

    const std::vector<Message>& Messages() const { return messages; }
    int ErrorCount() const { return errors; }
    int WarningCount() const { return warnings; }
    int SkippedEntries() const { return skippedEntries; }
    bool HasErrors() const { return errors > 0; }

    // One line per message, "error: " or "warning: " first.
    void Print(std::ostream& out) const;

private:
    std::vector<Message> messages;
    int errors = 0;
    int warnings = 0;
    int skippedEntries = 0;
};

}  // namespace game
