#pragma once
// Pointer events of the user interface and the handler interfaces components implement to receive them.
// A handler is looked up on the element under the pointer and then up its parents, so a button receives
// clicks on its label.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, 0.. touches
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Ref<GameObject> pointerEnter;  // the element under the pointer
    Ref<GameObject> pointerPress;  // the element that took the press
    Ref<GameObject> pointerDrag;   // the element being dragged
    bool dragging = false;
    bool eligibleForClick = false;
    // Drags start only after the press moved kDragThreshold pixels; a handler may switch that off when
    // the press could become a drag (sliders follow the pointer at once).
    bool useDragThreshold = true;
    Vector2 scrollDelta;
    int clickCount = 0;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace engine
