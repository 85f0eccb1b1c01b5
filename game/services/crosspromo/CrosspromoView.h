#pragma once
// The menu's promotion banner: stays hidden until the manager has every image of its bundle, then shows the
// images in its widgets, points its button at the app's link and starts the parallax sweep.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"
#include "game/core/ui/OpenUrlButton.h"
#include "game/services/crosspromo/Parallacs.h"

class CrosspromoView : public engine::Behaviour {
    ENGINE_CLASS(CrosspromoView, engine::Behaviour)

  protected:
    void Start() override;

  private:
    void Show();

    engine::Ref<engine::GameObject> _view;
    engine::Ref<Parallacs> _parallacs;
    std::vector<engine::Ref<engine::UIImage>> _images;
    engine::Ref<OpenUrlButton> _openUrlButton;
};
