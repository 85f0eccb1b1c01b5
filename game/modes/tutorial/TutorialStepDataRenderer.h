#pragma once
// The running task lines of a tutorial level on one label: each client (a task line of the level) owns one
// line. A replaced line keeps its place, a removed line frees it, and a new client takes the most recently
// freed place, else a place after the last. Lines of clients that no longer exist (a level that was left)
// are dropped at the next change.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TutorialStepDataRenderer : public engine::Behaviour {
    ENGINE_CLASS(TutorialStepDataRenderer, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Text> text;

    // Sets the client's line (adding it or replacing it in place).
    void AddDataForClient(const std::string& data, engine::Object* client);
    // Replaces the client's line; a client without a line is ignored.
    void UpdateDataForClient(const std::string& data, engine::Object* client);
    void RemoveDataForClient(engine::Object* client);

  private:
    struct Line {
        engine::Ref<engine::Object> client;
        std::string text;
        bool used = false;
    };

    Line* Find(const engine::Object* client);
    void Free(size_t position);
    void Render();

    std::vector<Line> _clientData;
    std::vector<size_t> _freed;  // most recently freed last
};
