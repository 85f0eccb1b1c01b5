/*
 * Joins the task lines of several clients into one text. Lines live in slots of _clientData, whose
 * order is the display order, and _freed lists the empty slots. Adding, updating and removing
 * change a slot and then call Render, which rebuilds the whole label.
 */
#include "game/modes/tutorial/TutorialStepDataRenderer.h"

#include <algorithm>

#include "engine/log/Debug.h"

ENGINE_REGISTER(TutorialStepDataRenderer, "TutorialStepDataRenderer") {
    r.Field("text", &TutorialStepDataRenderer::text);
}

TutorialStepDataRenderer::Line* TutorialStepDataRenderer::Find(const engine::Object* client) {
    if (!client) return nullptr;
    // The pointer returned leads into the vector, so it must not be kept across an added line,
    // which can move the storage.
    for (Line& line : _clientData)
        if (line.used && line.client.get() == client) return &line;
    return nullptr;
}

void TutorialStepDataRenderer::Free(size_t position) {
    // The slot is emptied rather than erased, so that the other lines and the positions in _freed
    // stay valid.
    _clientData[position] = Line{};
    _freed.push_back(position);
}

void TutorialStepDataRenderer::AddDataForClient(const std::string& data, engine::Object* client) {
    engine::Debug::Log("Added {} | {}", client ? client->name() : std::string("null"), data);
    if (!client) {
        engine::Debug::LogError(
            "TutorialStepDataRenderer '{}': a task line came without its owner; it is not shown",
            gameObject()->name());
        return;
    }
    if (Line* line = Find(client)) {
        line->text = data;
    } else {
        size_t position = _clientData.size();
        // If slots 0 and then 1 were freed, the next new client takes 1 and the one after it 0. A
        // popped position is used only if it is in range and still empty; otherwise the search
        // goes on.
        while (!_freed.empty()) {
            const size_t freed = _freed.back();
            _freed.pop_back();
            if (freed < _clientData.size() && !_clientData[freed].used) {
                position = freed;
                break;
            }
        }
        // The position still equals the size only when no freed slot was taken, so the list grows
        // by one.
        if (position == _clientData.size()) _clientData.emplace_back();
        _clientData[position] = Line{engine::Ref<engine::Object>(client), data, true};
    }
    Render();
}

void TutorialStepDataRenderer::UpdateDataForClient(const std::string& data, engine::Object* client) {
    Line* line = Find(client);
    if (!line) return;
    line->text = data;
    Render();
}

void TutorialStepDataRenderer::RemoveDataForClient(engine::Object* client) {
    // Subtracting the start of the vector turns the line's address back into its slot number.
    if (Line* line = Find(client)) Free(size_t(line - _clientData.data()));
    Render();
}

void TutorialStepDataRenderer::Render() {
    // A used slot with an empty reference belonged to a client that is gone. It is freed before
    // the text is built, so that its line disappears and its place can be reused.
    for (size_t i = 0; i < _clientData.size(); ++i)
        if (_clientData[i].used && !_clientData[i].client) Free(i);
    std::string rendered;
    for (const Line& line : _clientData)
        if (line.used) rendered += line.text + "\n";
    if (engine::Text* label = text.get())
        label->SetText(std::move(rendered));
    else
        engine::Debug::LogError("TutorialStepDataRenderer '{}': text is missing", gameObject()->name());
}
