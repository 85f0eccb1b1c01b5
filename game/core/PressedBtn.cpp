/*
 * Start gathers the child graphics into two lists, and each pointer handler then takes one colour
 * from the button and has Paint write it to both lists.
 */
#include "game/core/PressedBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER(PressedBtn, "PressedBtn") {
    r.Field("btn", &PressedBtn::btn);
    r.Field("myIcons", &PressedBtn::myIcons);
    r.Field("myTexts", &PressedBtn::myTexts);
}

using namespace engine;

void PressedBtn::Start() {
    FindButton();
    Transform* self = transform();
    // Without children the lists set by content are kept; with children they are cleared and
    // filled anew.
    if (self->childCount() == 0) return;
    myIcons.clear();
    myTexts.clear();
    for (int i = 0; i < self->childCount(); ++i) {
        // Searching from each child rather than from this object keeps the button's own graphic
        // out of the lists.
        GameObject* child = self->GetChild(i)->gameObject();
        for (UIImage* image : child->GetComponentsInChildren<UIImage>())
            myIcons.emplace_back(image);
        for (Text* text : child->GetComponentsInChildren<Text>())
            myTexts.emplace_back(text);
    }
}

engine::Button* PressedBtn::FindButton() {
    // Looks up only while `btn` is empty, so a button set by content is kept. The result is null
    // if none is found, and the handlers then paint nothing.
    if (!btn) btn = GetComponent<engine::Button>();
    return btn.get();
}

void PressedBtn::Paint(Color color) {
    // Each reference is resolved again at every paint, because a graphic may have been destroyed
    // since Start; such entries are skipped.
    for (const Ref<UIImage>& icon : myIcons)
        if (UIImage* image = icon.get()) image->color = color;
    for (const Ref<Text>& label : myTexts)
        if (Text* text = label.get()) text->color = color;
}

void PressedBtn::OnPointerEnter(PointerEventData&) {
    if (engine::Button* b = FindButton()) Paint(b->colors.highlightedColor);
}

void PressedBtn::OnPointerExit(PointerEventData&) {
    if (engine::Button* b = FindButton()) Paint(b->colors.normalColor);
}

void PressedBtn::OnPointerDown(PointerEventData&) {
    engine::Button* b = FindButton();
    if (!b) return;
    Paint(b->colors.pressedColor);
}

void PressedBtn::OnPointerUp(PointerEventData&) {
    engine::Button* b = FindButton();
    if (!b) return;
    Paint(b->colors.highlightedColor);
}
