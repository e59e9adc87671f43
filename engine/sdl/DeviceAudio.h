#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// The backend that plays on the default sound device. Null, with a log line, when there is no such device.
std::unique_ptr<AudioBackend> openDeviceAudio();

}  // namespace engine
