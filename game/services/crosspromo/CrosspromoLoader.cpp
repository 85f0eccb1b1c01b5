/*
 * Fetches the links file when the surviving loader starts, parses the response and raises
 * DataLoadedEvent with the result. Awake settles which copy survives, and Start relies on that
 * choice. A failed request or unreadable file is only logged, and the event is not raised.
 */
#include "game/services/crosspromo/CrosspromoLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

engine::Ref<CrosspromoLoader> CrosspromoLoader::Instance;

ENGINE_REGISTER(CrosspromoLoader, "CrosspromoLoader") {
    r.Field("StorageLink", &CrosspromoLoader::StorageLink);
}

ENGINE_ON_TEST_RESET() {
    CrosspromoLoader::Instance.reset();
}

void CrosspromoLoader::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void CrosspromoLoader::Start() {
    // Only the copy that won in Awake may download, so a duplicate cannot start a second request.
    if (Instance.get() != this) return;
    // The response can arrive after this component is gone, so the callback holds a Ref and tests
    // it instead of using a bare this.
    engine::Ref<CrosspromoLoader> self(this);
    _request = engine::HttpRequest::Get(StorageLink, {}, [self](engine::HttpRequest& request) {
        if (self) self->OnResponse(request);
    });
}

void CrosspromoLoader::OnResponse(engine::HttpRequest& request) {
    if (!request.ok()) {
        engine::Debug::Log("network error");
        engine::Debug::Log("{}", request.error());
        return;
    }
    std::string error;
    auto data = CrosspromoResponseData::Parse(request.text(), error);
    if (!data) {
        engine::Debug::LogError("Response is broken.");
        engine::Debug::LogError("{}: links file {}", DebugPath(), error);
        return;
    }
    // The data is a local that ends with this call, so listeners must copy what they keep, and
    // must have subscribed before the response arrives.
    DataLoadedEvent.Invoke(*data);
    engine::Debug::Log("Crosspromo data loaded.");
}
