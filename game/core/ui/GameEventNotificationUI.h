#pragma once
// Shows the text of a game event (bound in content to an event receiver) on a text block for a while,
// on real time, fading out in the second half when `_isBlink` is set. Disabling it hides the block.

#include "engine/core/Behaviour.h"
#include "game/core/ui/TextBlock.h"

class GameEventNotificationUI : public engine::Behaviour {
    ENGINE_CLASS(GameEventNotificationUI, engine::Behaviour)

  public:
    // Content.
    engine::Ref<TextBlock> _textBlock;
    float _showTime = 2;  // seconds
    bool _isBlink = false;

    // Shows a TextPayload's text; any other payload (or none) is reported and shows nothing.
    void HandleGameEvent(engine::Object* payload);

  protected:
    void OnDisable() override;
};
