/*
 * Builds the store, mail and share texts and hands them to the platform services, doing nothing
 * when a service is absent. OnStart puts url together, so it has to run before RateMe or
 * ShareGameFromMenu uses it. SendFeedback builds its link afresh at each press, from the stored
 * count of advert presses.
 */
#include "game/shell/RateAndFeedback.h"

#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/services/Services.h"
#include "game/persistence/StoreAccess.h"

namespace game {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// A mail address of one local part and one domain, of the characters such addresses are
// written with; anything else (a second "?", a blank, a quote) is not an address we send to.
bool IsPlainMailAddress(const std::string& address) {
    const std::size_t at = address.find('@');
    // Refuses a missing @, one at either end and a second one: for "ab@", at is 2 and at + 1
    // equals the size, 3.
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() ||
        address.find('@', at + 1) != std::string::npos) {
        return false;
    }
    for (const char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        // The address goes into the link unescaped, so ?, & and % must not get through here.
        if (!IsUnreserved(c) && c != '@' && c != '+') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string RateAndFeedback::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Goes through unsigned char since a plain char may be signed: byte C3 would then widen to
        // FFFFFFC3 and print the wrong digits.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
            continue;
        }
        // Room for the percent sign, two hex digits and the closing zero: a blank becomes %20.
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned>(c));
        out += code;
    }
    return out;
}

std::string RateAndFeedback::MailLink(const std::string& address, const std::string& subject,
                                      const std::string& body) {
    if (!IsPlainMailAddress(address)) {
        return "";
    }
    return "mailto:" + address + "?subject=" + Escape(subject) + "&body=" + Escape(body);
}

std::string RateAndFeedback::FeedbackBody(int adPresses) {
    // Runs of blanks, not line breaks, set the questions apart; in the mail link each blank
    // becomes %20.
    return "Thank you for playing Capstake, please give feedback on: 1. How the game feels" +
           std::string(26, ' ') + "2. What you like and dislike about it," + std::string(10, ' ') +
           "3. Would you recommend a polished version of this game to a friend? Why?" +
           std::string(20, ' ') + "I pressed the Ad button " + std::to_string(adPresses);
}

void RateAndFeedback::VisitFields(engine::FieldVisitor& v) {
    v.Field("url", url);
    v.Field("shareMessage", shareMessage);
}

void RateAndFeedback::OnStart() {
    std::string path = storePath;
    const std::size_t slot = path.find("{0}");
    // The 3 is the length of "{0}", which storePath must contain: without it find gives npos and
    // replace throws.
    path.replace(slot, 3, Escape(GetScene().GetServices().appIdentifier));
    url = storeAddress + path;
}

void RateAndFeedback::RateMe() {
    if (engine::UrlOpener* opener = GetScene().GetServices().urlOpener) {
        opener->Open(url);
    }
}

void RateAndFeedback::SendFeedback() {
    const int adPresses = StoreAccess::Read(GetScene().Preferences(), keys::AdPresses);
    const std::string link = MailLink(feedbackAddress, feedbackSubject, FeedbackBody(adPresses));
    engine::UrlOpener* opener = GetScene().GetServices().urlOpener;
    // An address that fails the check yields an empty link, and then nothing is opened.
    if (opener && !link.empty()) {
        opener->Open(link);
    }
}

void RateAndFeedback::ShareGameFromMenu() {
    shareMessage = "I'ved launched my new Venture capital firm. You can too in Capstake! " + url;
    StartRoutine(Share());
}

engine::Routine RateAndFeedback::Share() {
    // The screen is fully drawn at the end of the frame.
    co_await engine::EndOfFrame{};
    const engine::Services& services = GetScene().GetServices();
    if (!services.screenCapture || !services.shareSheet) {
        co_return;
    }
    const std::string path = services.screenCapture->CapturePng(shareFile);
    // An empty path is taken to mean there is no picture, and then nothing is shared.
    if (!path.empty()) {
        services.shareSheet->Share(path, shareSubject, shareMessage);
    }
}

}  // namespace game
