#pragma once
// A text sent as the payload of a game event (the event bus carries objects), for receivers that show
// messages, such as the notification label. The sender owns it; receivers read it during the send.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Registration.h"

class TextPayload final : public engine::Object {
    ENGINE_CLASS(TextPayload, engine::Object)

  public:
    TextPayload() = default;
    explicit TextPayload(std::string text) : _text(std::move(text)) {}

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The text doubles as the name, so logs that print an object print the message.
    const std::string& name() const override { return _text; }

  private:
    std::string _text;
};
