#pragma once

#include <string>

#include "engine/core/Object.h"

namespace MonoBehaverExtension {

// A key for a timer of the component's own, which no other object will ever have.
inline std::string GetTimerKey(const Object& component) {
    return std::to_string(component.InstanceId());
}

}  // namespace MonoBehaverExtension
