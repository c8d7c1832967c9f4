#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/economy/MoneyDisplay.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

// The banner that confirms an investment ("Acme Capstake invests £40K in Widgetly") or refuses
// one for lack of cash.
class UI_InvestmentNotice : public engine::Component {
public:
    static constexpr const char* noticeState = "UIInvestmentNotice";
    // The banner's motion leaves the screen on this state once the banner has been read.
    static constexpr const char* hiddenState = "UIInvestmentNoticeHidden";

    engine::Label* noticeText = nullptr;
    engine::Animator* anim = nullptr;
    std::string companyName;
    float value = 0.0f;
    std::string valueText;
    std::string firmName;
    float showSeconds = 2.5f;

    void VisitFields(engine::FieldVisitor& v) override;

    void LaunchNotice(const std::string& CompanyName, float Value);
    void InsufficientFunds();
    // Any other news for the banner (boosts granted from the keyboard).
    void Show(const std::string& text);

protected:
    void OnCreate() override;

private:
    engine::Routine HideLater(int shown);

    int shownCount_ = 0;

    MoneyDisplay amountDisplay_{MoneyVariant::InvestmentBanner};
};

}  // namespace game
