#include "game/core/events/EventReceiver.h"

#include "engine/log/Debug.h"
#include "game/core/events/EventManager.h"

ENGINE_REGISTER(EventReceiver, "EventReceiver") {
    r.Field("_actionInfos", &EventReceiver::_actionInfos);
}

namespace {
// Selected entry indices of the sends in progress, used as a stack by nested sends so a send allocates
// nothing once the buffer has grown.
std::vector<size_t>& SelectionBuffer() {
    static std::vector<size_t> buffer;
    return buffer;
}
}  // namespace

void EventReceiver::Awake() {
    for (size_t i = 0; i < _actionInfos.size(); ++i)
        if (!_actionInfos[i]._eventInfo)
            engine::Debug::LogError(
                "EventReceiver {}: entry {} of _actionInfos names no event; it never runs", DebugPath(), i);
}

void EventReceiver::OnEnable() {
    EventManager::GlobalSendEvent.Add(this, &EventReceiver::HandleGlobalSendEvent);
}

void EventReceiver::OnDisable() {
    EventManager::GlobalSendEvent.Remove(this, &EventReceiver::HandleGlobalSendEvent);
}

void EventReceiver::HandleGlobalSendEvent(EventInfo* eventInfo, engine::Object* payload) {
    if (!eventInfo) return;
    std::vector<size_t>& selection = SelectionBuffer();
    const size_t base = selection.size();
    const std::string& id = eventInfo->Id();
    for (size_t i = 0; i < _actionInfos.size(); ++i)
        if (_actionInfos[i].CompareId(id)) selection.push_back(i);
    const size_t end = selection.size();

    engine::Ref<EventReceiver> self(this);
    for (size_t k = base; k < end; ++k) {
        // A handler may destroy this receiver or change its list; the remaining entries then cannot run.
        if (!self) break;
        size_t index = selection[k];
        if (index < _actionInfos.size()) _actionInfos[index].DoAction(payload);
    }
    selection.resize(base);
}
