/*
 * Turns a C++ class into a ClassInfo that can create instances, reach fields and call handlers by
 * name at run time. The static bool in ENGINE_REGISTER calls StaticClass during static
 * initialisation, which runs MakeClass once and keeps its result. MakeClass registers the base
 * first, fills in what the type itself reveals, then hands a ClassBuilder to the class's
 * EngineRegisterMembers. The builder stores type-erased closures that cast back to the exact
 * class, so later users need only an object pointer and, for handlers, a Variant.
 */
#pragma once
// The registration macros and ClassBuilder: see ClassInfo.h for how a class registers itself.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/ClassInfo.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/MathFields.h"

namespace engine {

// Declarations are enough here: is_base_of needs the derived type to be complete, not the base,
// and the member pointer type in CallbackMask needs no definition either.
class Component;
class ScriptableObject;
class Asset;

namespace detail {

// Finds which per-frame callbacks a class overrides, without creating an instance. The type of
// &Self::Update names the class that declares the function, so it stays void (Component::*)()
// until Self or a class between it and Component declares its own. A class that declares only
// FixedUpdate gets just kFixedUpdate, and a class derived from it gets the same bit.
template <class U, class F, class L>
uint32_t CallbackMask(U update, F fixedUpdate, L lateUpdate) {
    using Plain = void (Component::*)();
    (void)update;
    (void)fixedUpdate;
    (void)lateUpdate;
    uint32_t mask = 0;
    if (!std::is_same_v<U, Plain>) mask |= kUpdate;
    if (!std::is_same_v<F, Plain>) mask |= kFixedUpdate;
    if (!std::is_same_v<L, Plain>) mask |= kLateUpdate;
    return mask;
}

// A handler's parameter as the event list passes it.
template <class A>
struct HandlerArg {
    using V = std::remove_cvref_t<A>;
    static void Describe(HandlerInfo& h) {
        // Must come before the integral test, because bool is an integral type too and would be
        // described as Int.
        if constexpr (std::is_same_v<V, bool>) {
            h.arg = ArgKind::Bool;
        } else if constexpr (std::is_enum_v<V>) {
            h.arg = ArgKind::Enum;
            h.enumInfo = &EngineEnumInfo(V{});
        } else if constexpr (std::is_integral_v<V>) {
            h.arg = ArgKind::Int;
        } else if constexpr (std::is_floating_point_v<V>) {
            h.arg = ArgKind::Float;
        } else if constexpr (std::is_same_v<V, std::string>) {
            h.arg = ArgKind::String;
        } else if constexpr (std::is_pointer_v<V>) {
            using T = std::remove_pointer_t<V>;
            h.arg = ArgKind::Object;
            // The dynamic_cast accepts objects of derived classes as well and answers false for
            // null.
            h.acceptsObject = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
            h.objectTypeName = ClassNameOf<std::remove_cv_t<T>>();
        } else {
            // The condition depends on V so that it fails only when an unsupported parameter type
            // is really used.
            static_assert(sizeof(V) == 0, "handler parameters are bool, integers, enums, float, string or T*");
        }
    }
    // Unpacks the Variant into the handler's parameter type. A value of the wrong kind gives
    // false, zero, an empty string or null instead of throwing, so a handler still runs when its
    // stored argument does not match.
    static V From(const Variant& v) {
        if constexpr (std::is_same_v<V, bool>) {
            return std::holds_alternative<bool>(v) ? std::get<bool>(v) : false;
        } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
            return std::holds_alternative<int>(v) ? static_cast<V>(std::get<int>(v)) : V{};
        } else if constexpr (std::is_floating_point_v<V>) {
            if (std::holds_alternative<float>(v)) return std::get<float>(v);
            // An int is accepted for a float parameter, so 3 arrives as 3.0. The reverse does not
            // hold: a float given to an integer handler arrives as 0.
            if (std::holds_alternative<int>(v)) return V(std::get<int>(v));
            return V{};
        } else if constexpr (std::is_same_v<V, std::string>) {
            return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
        } else {
            using T = std::remove_pointer_t<V>;
            if (!std::holds_alternative<Ref<Object>>(v)) return nullptr;
            // Null when the object has been destroyed, since the Ref then reads as missing, or
            // when it is not a T. Handlers taking a pointer must expect null.
            return dynamic_cast<T*>(std::get<Ref<Object>>(v).get());
        }
    }
};

}  // namespace detail

// Passed to EngineRegisterMembers to add fields and handlers to one ClassInfo. Each call returns
// the builder so that calls can be chained, and entries keep the order in which they were added.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // C is the class that declares the member, which may be a base of T, so an inherited field can
    // be registered by a derived class.
    template <class V, class C>
    ClassBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the class or a base");
        FieldInfo f;
        f.name = std::move(name);
        f.type = &TypeOf<V>();
        // For Object classes the void* must have been made from an Object*, and for records from a
        // T*. Going through the right type first matters because a base may sit at a non-zero
        // offset inside T; casting straight to C would then give a wrong address.
        if constexpr (std::is_base_of_v<Object, T>)
            f.address = [member](void* self) -> void* {
                return &(static_cast<C&>(static_cast<T&>(*static_cast<Object*>(self))).*member);
            };
        else
            f.address = [member](void* self) -> void* { return &(static_cast<C*>(static_cast<T*>(self))->*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class C>
    ClassBuilder& Handler(std::string name, R (C::*fn)()) {
        HandlerInfo h;
        h.name = std::move(name);
        // The Variant is ignored and the handler's return value dropped. The static_cast is
        // unchecked, so the object passed in must really be a T.
        h.invoke = [fn](Object& o, const Variant&) { (static_cast<C&>(static_cast<T&>(o)).*fn)(); };
        info_.handlers.push_back(std::move(h));
        return *this;
    }

    template <class R, class C, class A>
    ClassBuilder& Handler(std::string name, R (C::*fn)(A)) {
        HandlerInfo h;
        h.name = std::move(name);
        detail::HandlerArg<A>::Describe(h);
        h.invoke = [fn](Object& o, const Variant& v) {
            (static_cast<C&>(static_cast<T&>(o)).*fn)(detail::HandlerArg<A>::From(v));
        };
        info_.handlers.push_back(std::move(h));
        return *this;
    }

    // Lower values run earlier in each per-frame phase; the default is 0.
    ClassBuilder& ExecutionOrder(int order) {
        // Replaces the order MakeClass copied from the base, because member registration runs
        // after that copy.
        info_.executionOrder = order;
        return *this;
    }

private:
    ClassInfo& info_;
};

namespace detail {

// Builds the ClassInfo for T. It runs inside the initialiser of the static in T::StaticClass, so
// EngineRegisterMembers must not call StaticClass of the same class: that would re-enter an
// initialisation still in progress.
template <class T>
ClassInfo& MakeClass(const char* name) {
    const ClassInfo* base = nullptr;
    // Asking the base for its class registers it if needed, so the order in which .cpp files are
    // initialised does not matter.
    if constexpr (requires { typename T::Super; }) base = &T::Super::StaticClass();
    ClassInfo& info = ClassDB::Create(name, base);
    if constexpr (std::is_base_of_v<Object, T>) {
        // Abstract classes and those without an accessible default constructor get no factory
        // here.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.factory = [] { return std::unique_ptr<Object>(new T()); };
        // Holds only when the class or a base has an Update member, as the constraint in
        // ENGINE_CLASS demands; otherwise callbacks is left as Create returned it.
        if constexpr (requires { T::template EngineCallbackMask<T>(); }) info.callbacks = T::template EngineCallbackMask<T>();
        info.isComponent = std::is_base_of_v<Component, T>;
        info.isAsset = std::is_base_of_v<ScriptableObject, T> || std::is_base_of_v<Asset, T>;
        if (base) info.executionOrder = base->executionOrder;
    } else {
        info.record = true;
    }
    ClassBuilder<T> builder(info);
    T::EngineRegisterMembers(builder);
    return info;
}

}  // namespace detail
}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

// In the class body of every registered Object class (components, assets).
#define ENGINE_CLASS(T, BaseT)                                                      \
public:                                                                             \
    using Super = BaseT;                                                            \
    static const ::engine::ClassInfo& StaticClass();                                \
    const ::engine::ClassInfo& GetClass() const override { return StaticClass(); }  \
    static void EngineRegisterMembers(::engine::ClassBuilder<T>& r);                \
    template <class Self>                                                           \
    static uint32_t EngineCallbackMask()                                            \
        requires requires { &Self::Update; }                                        \
    {                                                                               \
        return ::engine::detail::CallbackMask(&Self::Update, &Self::FixedUpdate, &Self::LateUpdate); \
    }                                                                               \
                                                                                    \
private:

// In the body of a plain serialisable struct used as a field (a record).
#define ENGINE_RECORD(T)                                             \
public:                                                              \
    using EngineRecordTag = void;                                    \
    static const ::engine::ClassInfo& StaticClass();                 \
    static void EngineRegisterMembers(::engine::ClassBuilder<T>& r);

// In the class's .cpp file, followed by the body that registers fields and handlers through `r`.
#define ENGINE_REGISTER(T, NAME)                                                                    \
    const ::engine::ClassInfo& T::StaticClass() {                                                   \
        static ::engine::ClassInfo& info = ::engine::detail::MakeClass<T>(NAME);                    \
        return info;                                                                                \
    }                                                                                               \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engine_registered_, __LINE__) = (T::StaticClass(), true); \
    void T::EngineRegisterMembers([[maybe_unused]] ::engine::ClassBuilder<T>& r)

#define ENGINE_REGISTER_RECORD(T, NAME) ENGINE_REGISTER(T, NAME)
