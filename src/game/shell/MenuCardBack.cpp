/*
 * Lets cardIndex decide which preview is active and whose texts the labels show. OnStart takes it
 * from the saves and IncreaseIndex steps it round the list; both then call ShowCurrent to bring
 * the previews and labels into line.
 */
#include "game/shell/MenuCardBack.h"

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "game/persistence/StoreAccess.h"
#include "game/shell/ItemCardBack.h"

namespace game {

void MenuCardBack::VisitFields(engine::FieldVisitor& v) {
    v.Field("cardIndex", cardIndex);
    if (v.IsDump()) {
        std::string title = titleText ? titleText->text : "";
        v.Field("titleText", title);
    }
}

void MenuCardBack::OnStart() {
    cardIndex = StoreAccess::Read(GetScene().Saves(), keys::CardIndex, 0);
    // A stored design this build does not have (a save from a build with more) shows the first.
    if (cardIndex < 0 || cardIndex >= static_cast<int>(menuItems.size())) {
        // Only the field is corrected; the stored value stays until the next step writes over it.
        cardIndex = 0;
    }
    ShowCurrent();
}

void MenuCardBack::ShowCurrent() {
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        if (menuItems[i]) {
            menuItems[i]->SetActive(static_cast<int>(i) == cardIndex);
        }
    }
    // With an empty menuItems, cardIndex is 0 and 0 >= 0 returns here, before the list is indexed.
    if (cardIndex < 0 || cardIndex >= static_cast<int>(menuItems.size())) {
        return;
    }
    engine::Entity* preview = menuItems[static_cast<std::size_t>(cardIndex)];
    const ItemCardBack* item = preview ? preview->GetComponent<ItemCardBack>() : nullptr;
    if (item && titleText) {
        titleText->text = item->itemTitle;
    }
    if (item && mainText) {
        mainText->text = item->itemDescription;
    }
}

void MenuCardBack::IncreaseIndex() {
    if (menuItems.empty()) {
        return;
    }
    ++cardIndex;
    // With five designs, 4 steps to 5 and wraps to 0.
    if (cardIndex >= static_cast<int>(menuItems.size())) {
        cardIndex = 0;
    }
    ShowCurrent();
    if (anim) {
        anim->SetTrigger("ChangeCard");
    }
    StoreAccess::Write(GetScene().Saves(), keys::CardIndex, cardIndex);
}

}  // namespace game
