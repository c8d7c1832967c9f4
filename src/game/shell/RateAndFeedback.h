#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// The menu's three outward buttons: rate the game on its store page, write feedback in the
// player's mail program with a prepared message, and share a screenshot with a line of text.
// Every piece of text that goes into an address is percent-escaped, so nothing typed, stored or
// counted can add a header, a recipient or a command to it.
class RateAndFeedback : public engine::Component {
public:
    static constexpr const char* storePath = "/store/apps/details?id={0}";
    static constexpr const char* feedbackSubject = "Feedback: Capstake";
    static constexpr const char* shareFile = "shared img.png";
    static constexpr const char* shareSubject = "I've got news!";

    // Settings of the build: the store's address (scheme and host) and where feedback goes.
    std::string storeAddress = "https://store.capstake.uk";
    std::string feedbackAddress = "feedback@capstake.uk";

    std::string url;
    std::string shareMessage;

    void VisitFields(engine::FieldVisitor& v) override;

    void RateMe();
    void SendFeedback();
    void ShareGameFromMenu();

    // Percent-escapes everything but letters, digits and "-._~", byte by byte (so UTF-8 text
    // comes out as its escaped bytes).
    static std::string Escape(const std::string& text);
    // "mailto:" + address + "?subject=" + subject + "&body=" + body, subject and body escaped;
    // empty when the address is not a plain mail address.
    static std::string MailLink(const std::string& address, const std::string& subject,
                                const std::string& body);
    // The prepared feedback message, ending with the number of adverts watched.
    static std::string FeedbackBody(int adPresses);

protected:
    void OnStart() override;

private:
    engine::Routine Share();
};

}  // namespace game
