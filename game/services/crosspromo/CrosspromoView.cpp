/*
 * Fills the promotion banner from the manager's current bundle. Start either shows it at once or
 * waits for the bundle-ready event, and both routes end in Show, which reads the link and images
 * from the manager afresh.
 */
#include "game/services/crosspromo/CrosspromoView.h"

#include "game/services/crosspromo/CrosspromoManager.h"

ENGINE_REGISTER(CrosspromoView, "CrosspromoView") {
    r.Field("_view", &CrosspromoView::_view);
    r.Field("_parallacs", &CrosspromoView::_parallacs);
    r.Field("_images", &CrosspromoView::_images);
    r.Field("_openUrlButton", &CrosspromoView::_openUrlButton);
}

void CrosspromoView::Start() {
    CrosspromoManager* manager = CrosspromoManager::Instance.get();
    if (!manager) return;  // no cross-promotion in this run
    if (manager->IsReady()) {
        Show();
        return;
    }
    // Reached only when the bundle was not ready at Start.
    manager->BundleReadyEvent.Subscribe(this, [this] { Show(); });
}

void CrosspromoView::Show() {
    CrosspromoManager* manager = CrosspromoManager::Instance.get();
    if (!manager) return;
    if (_view) _view->SetActive(true);
    // The button itself refuses anything but web and store links when clicked.
    if (_openUrlButton) _openUrlButton->SetUrl(manager->AppLink());
    if (_parallacs) _parallacs->StartAnimation();
    // Sprites and widgets pair by index and the shorter list ends the loop: three sprites with two
    // widgets fill two.
    const std::vector<engine::Sprite*> sprites = manager->CrosspromoImages();
    for (size_t i = 0; i < sprites.size() && i < _images.size(); ++i) {
        if (!_images[i]) continue;
        _images[i]->gameObject()->SetActive(true);
        _images[i]->SetSprite(sprites[i]);
    }
}
