#pragma once
// An on-screen log for development builds: lines logged "per frame" replace each other every frame (in
// dynamic mode), other lines pile up in the field.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

class DebugText : public engine::Behaviour {
    ENGINE_CLASS(DebugText, engine::Behaviour)

  public:
    // The latest one created.
    static engine::Ref<DebugText> Instance;

    // Content.
    bool _dynamicMode = false;
    engine::Ref<engine::Text> _textField;

    // With isFrame the line joins this frame's lines and the field shows them; without, it is appended to
    // whatever the field shows.
    void Log(const std::string& text, bool isFrame);

    const std::string& frameText() const { return _frameText; }

  protected:
    void Awake() override;
    // After the frame's updates: a new frame starts with no frame lines.
    void LateUpdate() override;

  private:
    std::string _frameText;
};
