/*
 * Turns raw pointer positions and button states into enter, exit, press, drag, click and scroll
 * calls on UI components. Process is fed once per pointer update: it raycasts, compares the
 * hovered chain with the previous one, then acts on the change in the pressed state. State is kept
 * per pointer id between calls, so a release can be matched with its press. Scroll relies on the
 * hovered chain left by the last Process, and Release finishes a held press before forgetting the
 * pointer.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Objects are held as Refs because they may be destroyed between two updates; each is checked
// again before use.
struct PointerState {
    PointerEventData data;
    bool pressed = false;
    bool known = false;
    std::vector<Ref<GameObject>> hovered;  // the element under the pointer and its parents
    std::vector<Ref<GameObject>> scratch;  // next frame's hovered list, kept for its storage
    Ref<GameObject> clickTarget;
};

std::map<int, PointerState>& Pointers() {
    // References to map entries stay valid when other pointers are added, so Process can hold one
    // while handlers run.
    static std::map<int, PointerState> pointers;
    return pointers;
}

// The first component implementing I on `from` or up its parents; `owner` receives its object.
template <class I>
I* FindHandler(GameObject* from, GameObject** owner = nullptr) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            // A disabled component is passed over, so the search goes on to its siblings and then
            // to the parents.
            if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<I*>(c.get())) {
                if (owner) *owner = t->gameObject();
                return h;
            }
        }
    }
    return nullptr;
}

template <class F>
void Deliver(const char* what, F&& f);

// Press, release and click reach every handler on the object that takes them, in component order, so
// a colour effect and a button on one object both hear the press.
template <class I, class F>
void DeliverToAll(GameObject* owner, const char* what, F&& call) {
    if (!owner) return;
    const auto& comps = owner->components();
    // Goes by index and reads the size again on each pass, so a handler that adds a component to
    // this object does not upset the loop.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c)) Deliver(what, [&] { call(h); });
    }
}

template <class F>
void Deliver(const char* what, F&& f) {
    // A std::exception is logged and ends here, so one failing handler does not keep the event
    // from the others.
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError("{} handler failed: {}", what, e.what());
    }
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) {
    std::vector<RaycastResult> hits;
    RaycastAll(point, hits);
    return hits;
}

void EventSystem::RaycastAll(Vector2 point, std::vector<RaycastResult>& hits) {
    hits.clear();
    const auto& draws = UISystem::Rebuild();
    // Walks the draw lists backwards, because what is drawn last lies on top. The first hit is
    // therefore the topmost element, which Process relies on.
    for (auto it = draws.rbegin(); it != draws.rend(); ++it) {
        for (auto g = it->graphics.rbegin(); g != it->graphics.rend(); ++g) {
            Graphic* graphic = *g;
            if (!graphic->raycastTarget || !graphic->Raycast(point)) continue;
            // Masks hide what is outside them from pointers too.
            if (graphic->hasMask()) {
                Rect clip = graphic->clipRect();
                if (point.x < clip.xMin() || point.x > clip.xMax() || point.y < clip.yMin() ||
                    point.y > clip.yMax())
                    continue;
            }
            // Left until last because it climbs the whole parent chain; the cheaper tests have
            // already dropped most misses.
            if (!CanvasGroup::For(graphic->transform()).blocksRaycasts) continue;
            hits.push_back({graphic->gameObject(), graphic, it->canvas->sortingOrder, graphic->depth(),
                            graphic->gameObject()->layer()});
        }
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto& pointers = Pointers();
    auto it = pointers.find(pointerId);
    // Uses find so that asking about an unknown pointer creates no entry. An unknown pointer, an
    // empty chain or a front element that is gone all give false.
    return it != pointers.end() && !it->second.hovered.empty() && it->second.hovered.front();
}

void EventSystem::Process(int pointerId, Vector2 position, bool pressed) {
    PointerState& s = Pointers()[pointerId];
    PointerEventData& e = s.data;
    e.pointerId = pointerId;
    // The first update has no earlier position to compare with, so it reports no movement.
    e.delta = s.known ? position - e.position : Vector2{0, 0};
    e.position = position;
    s.known = true;

    // One buffer serves every pointer. That works because only the front hit is read, before any
    // handler runs.
    static std::vector<RaycastResult> hits;
    RaycastAll(position, hits);
    GameObject* over = hits.empty() ? nullptr : hits.front().gameObject;
    e.pointerEnter = over;

    // Enter and exit for the objects that came under or left the pointer (the element and its parents).
    std::vector<Ref<GameObject>>& chain = s.scratch;
    // The chain runs from the element under the pointer up to the root, so its front is the
    // element itself.
    chain.clear();
    for (Transform* t = over ? over->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(t->gameObject());
    // Exits run from the inside out, then enters from the outside in. Moving from button A to
    // button B in one panel sends exit to A and enter to B; the panel is in both chains and hears
    // nothing.
    for (const Ref<GameObject>& old : s.hovered)
        if (GameObject* go = old.get(); go && std::find(chain.begin(), chain.end(), old) == chain.end())
            for (const auto& c : go->components())
                if (auto* h = dynamic_cast<IPointerExitHandler*>(c.get()); h && c->isActiveAndEnabled())
                    Deliver("OnPointerExit", [&] { h->OnPointerExit(e); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* go = it->get();
            go && std::find(s.hovered.begin(), s.hovered.end(), *it) == s.hovered.end())
            for (const auto& c : go->components())
                if (auto* h = dynamic_cast<IPointerEnterHandler*>(c.get()); h && c->isActiveAndEnabled())
                    Deliver("OnPointerEnter", [&] { h->OnPointerEnter(e); });
    // Swapped only after both loops, which need the old and the new chain. The old list becomes
    // the next scratch buffer.
    std::swap(s.hovered, s.scratch);

    if (pressed && !s.pressed) {
        e.pressPosition = position;
        e.eligibleForClick = true;
        e.dragging = false;
        // Set before OnInitializePotentialDrag is delivered, so that a handler can turn the
        // threshold off for this press.
        e.useDragThreshold = true;
        GameObject* downOwner = nullptr;
        GameObject* clickOwner = nullptr;
        GameObject* dragOwner = nullptr;
        if (FindHandler<IPointerDownHandler>(over, &downOwner))
            DeliverToAll<IPointerDownHandler>(downOwner, "OnPointerDown",
                                              [&](IPointerDownHandler* h) { h->OnPointerDown(e); });
        FindHandler<IPointerClickHandler>(over, &clickOwner);
        FindHandler<IDragHandler>(over, &dragOwner);
        // Without a down handler the click owner counts as pressed, so it can still receive the
        // release.
        e.pointerPress = downOwner ? downOwner : clickOwner;
        // Kept apart from pointerPress, since the down handler may sit on a child of the object
        // that takes the click.
        s.clickTarget = clickOwner;
        e.pointerDrag = dragOwner;
        if (dragOwner)
            if (auto* h = FindHandler<IInitializePotentialDragHandler>(dragOwner))
                Deliver("OnInitializePotentialDrag", [&] { h->OnInitializePotentialDrag(e); });
    } else if (pressed && s.pressed) {
        GameObject* drag = e.pointerDrag.get();
        float moved = (position - e.pressPosition).magnitude();
        // Without the threshold any movement starts the drag, but a pointer that has not moved
        // since the press never does.
        if (drag && !e.dragging && (e.useDragThreshold ? moved > kDragThreshold : moved > 0)) {
            e.dragging = true;
            // Once a drag has begun, releasing over the same object no longer counts as a click.
            e.eligibleForClick = false;
            if (auto* h = FindHandler<IBeginDragHandler>(drag))
                Deliver("OnBeginDrag", [&] { h->OnBeginDrag(e); });
        }
        // Not an else branch: the update that begins a drag also delivers its first OnDrag.
        if (drag && e.dragging)
            if (auto* h = FindHandler<IDragHandler>(drag)) Deliver("OnDrag", [&] { h->OnDrag(e); });
    } else if (!pressed && s.pressed) {
        if (GameObject* press = e.pointerPress.get()) {
            GameObject* upOwner = nullptr;
            if (FindHandler<IPointerUpHandler>(press, &upOwner))
                DeliverToAll<IPointerUpHandler>(upOwner, "OnPointerUp",
                                                [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
        }
        GameObject* clickOwner = nullptr;
        auto* click = FindHandler<IPointerClickHandler>(over, &clickOwner);
        // Both ends must resolve to the same click owner. Pressing a button's label and releasing
        // on its background still clicks, as both lead up to the button; releasing on another
        // button does not.
        if (click && e.eligibleForClick && s.clickTarget && clickOwner == s.clickTarget.get()) {
            ++e.clickCount;
            DeliverToAll<IPointerClickHandler>(clickOwner, "OnPointerClick",
                                               [&](IPointerClickHandler* h) { h->OnPointerClick(e); });
        }
        if (e.dragging)
            if (GameObject* drag = e.pointerDrag.get())
                if (auto* h = FindHandler<IEndDragHandler>(drag))
                    Deliver("OnEndDrag", [&] { h->OnEndDrag(e); });
        // Cleared after the up, click and end-drag calls, whose handlers can still read them from
        // the event data.
        e.pointerPress.reset();
        e.pointerDrag.reset();
        e.dragging = false;
        s.clickTarget.reset();
    }
    s.pressed = pressed;
}

void EventSystem::Scroll(int pointerId, Vector2 delta) {
    auto& pointers = Pointers();
    auto it = pointers.find(pointerId);
    // Needs an earlier Process for this pointer; over empty space the scroll is dropped.
    if (it == pointers.end() || it->second.hovered.empty()) return;
    PointerEventData& e = it->second.data;
    e.scrollDelta = delta;
    if (auto* h = FindHandler<IScrollHandler>(it->second.hovered.front().get()))
        Deliver("OnScroll", [&] { h->OnScroll(e); });
    // The delta holds for this one call, so later events do not carry an old scroll.
    e.scrollDelta = {};
}

void EventSystem::Release(int pointerId) {
    auto& pointers = Pointers();
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) return;
    // Plays a final release at the last known position, so a held press gets its up call and a
    // running drag its end.
    if (it->second.pressed) Process(pointerId, it->second.data.position, false);
    pointers.erase(pointerId);
}

void EventSystem::Reset() {
    // Forgets all pointers at once without calling handlers, unlike Release.
    Pointers().clear();
}

}  // namespace engine

ENGINE_ON_TEST_RESET() {
    engine::EventSystem::Reset();
}
