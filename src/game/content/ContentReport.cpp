/*
 * Keeps messages in the order they were reported and raises the matching severity count in the
 * same call, so the totals agree with the list without scanning it.
 */
#include "game/content/ContentReport.h"

#include <utility>

namespace game {

void ContentReport::AddError(std::string text) {
    messages.push_back({Severity::Error, std::move(text)});
    ++errors;
}

void ContentReport::AddWarning(std::string text) {
    messages.push_back({Severity::Warning, std::move(text)});
    ++warnings;
}

void ContentReport::Print(std::ostream& out) const {
    for (const Message& message : messages) {
        out << (message.severity == Severity::Error ? "error: " : "warning: ") << message.text
            << '\n';
    }
}

}  // namespace game
