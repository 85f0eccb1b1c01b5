#pragma once
// The class database: one registration per class, next to the class, naming its type, base, factory,
// content fields and bindable handlers. The content loader, the content checker, event lists and
// animation events all work from it.
//
//   class Spinner : public Behaviour {
//       ENGINE_CLASS(Spinner, Behaviour)
//   public:
//       float speed = 90;
//       void HandleReverse();
//   };
//   // Spinner.cpp
//   ENGINE_REGISTER(Spinner, "Spinner") {
//       r.Field("speed", &Spinner::speed);
//       r.Handler("HandleReverse", &Spinner::HandleReverse);
//   }

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Variant.h"

namespace engine {

class ClassInfo;
class ContentValue;
class LoadContext;
class CloneContext;
struct EnumInfo;

// What the loader knows about one value type: how to read it from content and copy it into a clone.
struct TypeOps {
    std::string (*name)();
    void (*load)(void* dst, const ContentValue& value, LoadContext& ctx);
    void (*copy)(void* dst, const void* src, CloneContext& ctx);
};

struct FieldInfo {
    std::string name;
    const TypeOps* type;
    // Address of the field inside an instance (an Object* for classes, the record itself for records).
    std::function<void*(void*)> address;
};

struct HandlerInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    const EnumInfo* enumInfo = nullptr;                    // for ArgKind::Enum
    std::function<bool(const Object*)> acceptsObject;      // for ArgKind::Object
    std::string objectTypeName;                            // for messages
    std::function<void(Object&, const Variant&)> invoke;  // calls the bound member function
};

// Per-frame callbacks a class overrides; the frame loop keeps lists only of components that need them.
enum CallbackBits : uint32_t {
    kUpdate = 1u << 0,
    kFixedUpdate = 1u << 1,
    kLateUpdate = 1u << 2,
};

class ClassInfo {
public:
    ClassInfo(std::string name, const ClassInfo* base);

    const std::string& name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    bool IsA(const ClassInfo& other) const;
    bool isAbstract() const { return !factory; }
    bool isRecord() const { return record; }

    // Field and handler lookup, searching base classes too.
    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;
    // All fields, base classes first.
    std::vector<const FieldInfo*> AllFields() const;

    const std::vector<FieldInfo>& ownFields() const { return fields; }
    const std::vector<HandlerInfo>& ownHandlers() const { return handlers; }
    const std::vector<const ClassInfo*>& derived() const { return derived_; }

    // Set by registration.
    std::unique_ptr<Object> (*factory)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    uint32_t callbacks = 0;
    int executionOrder = 0;
    bool record = false;
    bool isComponent = false;
    bool isAsset = false;

    // Per-type index of live components of exactly this class (see Component.cpp).
    std::vector<class Component*> instances;

private:
    friend class ClassDB;
    std::string name_;
    const ClassInfo* base_;
    std::vector<const ClassInfo*> derived_;
};

class ClassDB {
public:
    static const ClassInfo* Find(std::string_view name);
    static std::vector<const ClassInfo*> All();
    // Used by the registration macros.
    static ClassInfo& Create(std::string name, const ClassInfo* base);
};

}  // namespace engine
