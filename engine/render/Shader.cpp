/*
 * Takes over the name and both sources by move and stores an id drawn from NextResourceId.
 */
#include "engine/render/Shader.h"

#include "engine/render/detail/ResourceId.h"

namespace engine {

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)),
      vertex_(std::move(vertexSource)),
      fragment_(std::move(fragmentSource)),
      id_(detail::NextResourceId()) {}

}  // namespace engine
