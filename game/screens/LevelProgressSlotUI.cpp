/*
 * Puts a sprite and a background colour on a level mark. The two images are handled apart: one
 * that is not assigned is reported by its field name, and the other is still updated.
 */
#include "game/screens/LevelProgressSlotUI.h"

#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(LevelProgressSlotUI, "LevelProgressSlotUI") {
    r.Field("image", &LevelProgressSlotUI::image);
    r.Field("bgImage", &LevelProgressSlotUI::bgImage);
}

void LevelProgressSlotUI::UpdateImage(engine::Sprite* sprite, engine::Color color) {
    if (engine::UIImage* picture = image.get())
        picture->SetSprite(sprite);
    else
        screens::ReportMissing(this, "image");
    if (engine::UIImage* background = bgImage.get())
        background->color = color;
    else
        screens::ReportMissing(this, "bgImage");
}
