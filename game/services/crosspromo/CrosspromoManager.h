#pragma once
// Turns one promotion bundle (JSON text) into sprites by downloading its images, and announces once when
// every image has arrived. The first manager lives on across scene changes; later copies remove themselves.
// Images come from the network: each is fetched over http or https only, with the download's size and
// picture-size caps, and a failed one is logged and leaves the bundle unannounced.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/io/ImageDownload.h"
#include "engine/render/Sprite.h"
#include "game/services/crosspromo/CrosspromoBundle.h"

class CrosspromoManager : public engine::Behaviour {
    ENGINE_CLASS(CrosspromoManager, engine::Behaviour)

  public:
    static engine::Ref<CrosspromoManager> Instance;

    engine::Event<> BundleReadyEvent;

    bool IsReady() const { return _isReady; }
    // The sprites in arrival order (owned by the manager, which outlives the scenes showing them).
    std::vector<engine::Sprite*> CrosspromoImages() const;
    // The bundle's store or web link; empty without a bundle.
    std::string AppLink() const { return _bundle ? _bundle->AppLink : std::string(); }

    void SetBundleJson(std::string json) { _bundleJson = std::move(json); }
    // Converts the bundle text and starts its image downloads.
    void OnRemoteConfigFetched();

  protected:
    void Awake() override;

  private:
    void OnImage(engine::ImageDownload& download);
    void CheckReady();

    std::string _bundleJson;
    std::optional<CrosspromoBundle> _bundle;
    std::vector<std::unique_ptr<engine::Sprite>> _bundleImages;
    std::vector<engine::ImageDownloadPtr> _downloads;
    bool _isReady = false;
};
