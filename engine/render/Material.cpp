/*
 * Stores surface properties behind string names. _Color, _EmissionColor, _MainTex and _Glossiness
 * lead to typed members; other names that the colour and float setters accept go to a list, with
 * an entry added on the first set. Each entry holds a Vector4 and a flag for whether it was last
 * set as a colour or a float, and the getters honour that flag.
 */
#include "engine/render/Material.h"

#include "engine/log/Debug.h"

namespace engine {

Material::Material(MaterialShading s) : shading(s) {}

// The pointer leads into custom_, so adding a property can invalidate it.
Material::CustomProperty* Material::FindCustom(std::string_view property) {
    for (CustomProperty& p : custom_) {
        if (p.name == property) return &p;
    }
    return nullptr;
}

const Material::CustomProperty* Material::FindCustom(std::string_view property) const {
    // The other overload changes nothing, so the cast only saves writing the loop twice.
    return const_cast<Material*>(this)->FindCustom(property);
}

bool Material::SetColor(std::string_view property, Color value) {
    if (property == "_Color") {
        color = value;
    } else if (property == "_EmissionColor") {
        emission = value;
    } else if (property == "_MainTex" || property == "_Glossiness" || property == "_MainTex_ST") {
        Debug::LogError("material '{}': '{}' is not a colour property", name, property);
        return false;
    } else if (CustomProperty* p = FindCustom(property)) {
        p->value = {value.r, value.g, value.b, value.a};
        // The last setter decides the type: a property that held a float now reads as a colour,
        // and GetFloat gives 0 for it.
        p->isColor = true;
    } else {
        custom_.push_back({std::string(property), {value.r, value.g, value.b, value.a}, true});
    }
    return true;
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    if (property == "_EmissionColor") return emission;
    // A missing name and one last set as a float both end in black, so only HasProperty shows
    // whether the name exists.
    if (const CustomProperty* p = FindCustom(property); p && p->isColor)
        return {p->value.x, p->value.y, p->value.z, p->value.w};
    return Color::black();
}

bool Material::SetFloat(std::string_view property, float value) {
    if (property == "_Glossiness") {
        glossiness = value;
    } else if (property == "_Color" || property == "_EmissionColor" || property == "_MainTex") {
        Debug::LogError("material '{}': '{}' is not a float property", name, property);
        return false;
    } else if (CustomProperty* p = FindCustom(property)) {
        p->value = {value, 0, 0, 0};
        p->isColor = false;
    } else {
        custom_.push_back({std::string(property), {value, 0, 0, 0}, false});
    }
    return true;
}

float Material::GetFloat(std::string_view property) const {
    if (property == "_Glossiness") return glossiness;
    if (const CustomProperty* p = FindCustom(property); p && !p->isColor) return p->value.x;
    return 0.0f;
}

bool Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    if (property != "_MainTex") {
        Debug::LogError("material '{}': no texture property '{}' (only _MainTex)", name, property);
        return false;
    }
    // Null is accepted and leaves the material without a texture.
    mainTexture = std::move(texture);
    return true;
}

bool Material::HasProperty(std::string_view property) const {
    // Built-in names count even at their default values; a custom name counts once it has been
    // set.
    return property == "_Color" || property == "_EmissionColor" || property == "_MainTex" ||
           property == "_Glossiness" || property == "_MainTex_ST" || FindCustom(property) != nullptr;
}

}  // namespace engine
