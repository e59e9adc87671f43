#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/sdl/GlDevice.h"

namespace engine::sdl {

/// Draws with the device's context, into its window or off screen.
std::unique_ptr<Renderer> makeGlRenderer(std::shared_ptr<Device> device, Size designSize);

}  // namespace engine::sdl
