/*
 * Parses the stored bundle text when remote config arrives, starts one download per image link and
 * turns each usable picture into a sprite. Every finished download, good or bad, passes through
 * OnImage and then CheckReady, which compares the sprite count with the link count. The text must
 * be set before OnRemoteConfigFetched runs, as it is read only there.
 */
#include "game/services/crosspromo/CrosspromoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"

engine::Ref<CrosspromoManager> CrosspromoManager::Instance;

ENGINE_REGISTER(CrosspromoManager, "CrosspromoManager") {
    r.Field("_bundleJson", &CrosspromoManager::_bundleJson);
    r.Handler("OnRemoteConfigFetched", &CrosspromoManager::OnRemoteConfigFetched);
}

ENGINE_ON_TEST_RESET() {
    CrosspromoManager::Instance.reset();
}

void CrosspromoManager::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

// The pointers are borrowed from _bundleImages, so callers must not delete them. Called before the
// bundle is ready, this returns just the sprites that have arrived so far.
std::vector<engine::Sprite*> CrosspromoManager::CrosspromoImages() const {
    std::vector<engine::Sprite*> images;
    images.reserve(_bundleImages.size());
    for (const auto& sprite : _bundleImages)
        images.push_back(sprite.get());
    return images;
}

void CrosspromoManager::OnRemoteConfigFetched() {
    engine::Debug::Log("Raw json: \n {}", _bundleJson);
    std::string error;
    auto parsed = CrosspromoBundle::Parse(_bundleJson, error);
    if (!error.empty()) {
        // The bundle already converted (and its downloads) stay; fetching its images again would only
        // add duplicates.
        engine::Debug::LogError("{}: crosspromo bundle text is not a bundle: {}", DebugPath(), error);
        return;
    }
    // Blank text or a JSON null reaches this line without an error and replaces an earlier bundle
    // with none, after which CheckReady announces nothing.
    _bundle = std::move(parsed);
    if (!_bundle) {
        engine::Debug::LogError("Crosspromo bundle is null.");
        return;
    }
    engine::Debug::Log("Crosspromo bundle is converted.");
    engine::Ref<CrosspromoManager> self(this);
    // Each callback holds a Ref, so a picture arriving after the manager is gone is ignored.
    // _downloads keeps the handles, finished ones included.
    for (const std::string& link : _bundle->ImageLinks)
        _downloads.push_back(engine::ImageDownload::Get(link, {}, [self](engine::ImageDownload& download) {
            if (self) self->OnImage(download);
        }));
}

void CrosspromoManager::OnImage(engine::ImageDownload& download) {
    const engine::Image& image = download.image();
    if (!download.ok()) {
        engine::Debug::Log("{}", download.error());
    } else if (image.empty() || image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) {
        engine::Debug::Log("{}: the downloaded picture has no usable pixels", download.url());
    } else {
        auto texture = engine::Texture2D::FromImage(image);
        // Named before the next line moves the texture into the sprite, after which this pointer
        // is empty.
        texture->name = download.url();
        _bundleImages.push_back(engine::Sprite::Create(std::move(texture), {}, {0.5f, 0.5f}));
    }
    CheckReady();
}

void CrosspromoManager::CheckReady() {
    if (_isReady || !_bundle || _bundleImages.size() < _bundle->ImageLinks.size()) return;
    // Set before the event is raised, so listeners see IsReady() as true and a later picture
    // cannot announce again. For a first bundle of three links, the check above returns at one and
    // two sprites and lets the third through.
    _isReady = true;
    BundleReadyEvent.Invoke();
}
