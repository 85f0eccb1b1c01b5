/*
 * Collects the views below it once, on Awake, and then picks among them by unique name. Views
 * added later are not in the list.
 */
#include "game/modes/story/ObjectsViewManager.h"

ENGINE_REGISTER(ObjectsViewManager, "ObjectsViewManager") {
    r.Handler("HideAll", &ObjectsViewManager::HideAll);
    r.Handler("ShowObjectView", &ObjectsViewManager::ShowObjectView);
}

void ObjectsViewManager::Awake() {
    views.clear();
    for (ObjectView* view : GetComponentsInChildren<ObjectView>(true))
        views.emplace_back(view);
}

void ObjectsViewManager::HideAll() {
    for (const auto& view : views)
        if (view) view->Show(false);
}

ObjectView* ObjectsViewManager::GetObjectView(const std::string& name) const {
    for (const auto& view : views)
        if (view && view->Carries(name)) return view.get();
    return nullptr;
}

void ObjectsViewManager::ShowObjectView(const std::string& name) {
    // Hiding has to come first, or it would undo the showing. An unknown name therefore leaves all
    // the views hidden.
    HideAll();
    for (const auto& view : views)
        if (view && view->Carries(name)) view->Show(true);
}
