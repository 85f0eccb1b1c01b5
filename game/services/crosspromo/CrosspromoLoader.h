#pragma once
// Downloads the cross-promotion links file once per run and hands its bundles to whoever listens. The first
// loader lives on across scene changes; later copies remove themselves.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/io/HttpRequest.h"
#include "game/services/crosspromo/CrosspromoResponseData.h"

class CrosspromoLoader : public engine::Behaviour {
    ENGINE_CLASS(CrosspromoLoader, engine::Behaviour)

  public:
    static engine::Ref<CrosspromoLoader> Instance;

    // Content: the address of the links file (host + "/links.txt"); only http and https are fetched.
    std::string StorageLink;

    engine::Event<const CrosspromoResponseData&> DataLoadedEvent;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void OnResponse(engine::HttpRequest& request);

    engine::HttpRequestPtr _request;
};
