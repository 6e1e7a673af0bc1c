#include "framework/core/ecs/system.h"

namespace vantoro {
namespace {

template <class... Systems>
std::vector<std::unique_ptr<ISystem>> InOrder() {
    std::vector<std::unique_ptr<ISystem>> systems;
    (systems.push_back(std::make_unique<Systems>()), ...);
    return systems;
}

}  // namespace

std::vector<std::unique_ptr<ISystem>> SystemFactory::GetSystems() {
    return InOrder<>();
}

}  // namespace vantoro
