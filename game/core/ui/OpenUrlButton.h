#pragma once
// A button that opens a web or store link in the user's browser or store app. Any other address (a file,
// a script, a mistyped link) is refused with an error and nothing is started.

#include <string>

#include "game/core/ui/MyButton.h"

class OpenUrlButton : public MyButton {
    ENGINE_CLASS(OpenUrlButton, MyButton)

  public:
    // Content.
    std::string _url;

    void SetUrl(const std::string& url) { _url = url; }
    void OnClick() override;
};
