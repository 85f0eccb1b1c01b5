#pragma once
// How a surface looks: colour, texture, lit or unlit, opaque or transparent. Materials are shared between
// renderers until one asks for its own copy (Clone) to change, say, its colour alone.
// Properties are addressed by the names content and game code use: "_Color", "_EmissionColor",
// "_MainTex", "_Glossiness"; any other name is kept for custom shaders.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Shader;
class Texture2D;

enum class MaterialShading { Lit, Unlit };
enum class CullMode { Back, Front, Off };

class Material {
  public:
    explicit Material(MaterialShading shading = MaterialShading::Lit);

    // A copy with the same properties, for one renderer to change on its own.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    MaterialShading shading = MaterialShading::Lit;
    bool transparent = false;  // alpha blended, drawn after opaque geometry from back to front
    CullMode cull = CullMode::Back;
    int renderQueue = 0;             // later queues draw later within the opaque or transparent pass
    std::shared_ptr<Shader> shader;  // replaces the built-in shader when set

    Color color = Color::white();                // "_Color"
    Color emission = Color::black();             // "_EmissionColor"
    std::shared_ptr<Texture2D> mainTexture;      // "_MainTex"
    Vector4 mainTextureScaleOffset{1, 1, 0, 0};  // "_MainTex_ST": scale xy, offset zw
    float glossiness = 0.3f;                     // "_Glossiness"

    // By property name; false (and logged) for a colour set on a float property and the like.
    bool SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    bool SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    bool SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    bool HasProperty(std::string_view property) const;

    struct CustomProperty {
        std::string name;
        Vector4 value;
        bool isColor;
    };
    const std::vector<CustomProperty>& customProperties() const { return custom_; }

  private:
    CustomProperty* FindCustom(std::string_view property);
    const CustomProperty* FindCustom(std::string_view property) const;

    std::vector<CustomProperty> custom_;
};

}  // namespace engine
