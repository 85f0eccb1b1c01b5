/*
 * Holds the process-wide list of registered classes and answers lookups over it. Registration
 * appends a ClassInfo and links it into its base's derived list; lookups then walk from a class up
 * its base_ chain. A class is identified by the address of its ClassInfo, so entries must stay
 * where they were created.
 */
#include "engine/core/ClassInfo.h"

#include <deque>
#include <map>

#include "engine/core/Object.h"

namespace engine {

namespace {
struct Registry {
    // A deque keeps its elements in place when it grows at the end, so the pointers in byName,
    // base_ and derived_ stay valid.
    std::deque<ClassInfo> classes;
    std::map<std::string, ClassInfo*, std::less<>> byName;
};
Registry& Reg() {
    // Built on the first call, so a Create during static initialisation finds it ready.
    static Registry r;
    return r;
}
}  // namespace

ClassInfo::ClassInfo(std::string name, const ClassInfo* base) : name_(std::move(name)), base_(base) {}

bool ClassInfo::IsA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == &other) return true;
    return false;
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    // The nearest class wins: a derived field hides a base field of the same name.
    for (const ClassInfo* c = this; c; c = c->base_)
        for (const FieldInfo& f : c->fields)
            if (f.name == name) return &f;
    return nullptr;
}

const HandlerInfo* ClassInfo::FindHandler(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        for (const HandlerInfo& h : c->handlers)
            if (h.name == name) return &h;
    return nullptr;
}

std::vector<const FieldInfo*> ClassInfo::AllFields() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->base_) chain.push_back(c);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields) out.push_back(&f);
    return out;
}

const ClassInfo* ClassDB::Find(std::string_view name) {
    auto& m = Reg().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassDB::All() {
    std::vector<const ClassInfo*> out;
    for (auto& c : Reg().classes) out.push_back(&c);
    return out;
}

ClassInfo& ClassDB::Create(std::string name, const ClassInfo* base) {
    Registry& r = Reg();
    // The name is copied here because it is moved into the map key below.
    ClassInfo& info = r.classes.emplace_back(name, base);
    if (base) const_cast<ClassInfo*>(base)->derived_.push_back(&info);
    // A second class claiming a name is a programming error; the first keeps it.
    r.byName.emplace(std::move(name), &info);
    return info;
}

const ClassInfo& Object::StaticClass() {
    static ClassInfo& info = ClassDB::Create("Object", nullptr);
    return info;
}

}  // namespace engine
