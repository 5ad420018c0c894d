/*
 * Keeps the activated cameras in the order of their activation and lets the last one set the
 * drawing offset. Deactivating removes a camera wherever it stands, so the one before it takes
 * over.
 */
#include "engine/draw/Camera.h"

#include <vector>

#include "engine/core/Lasting.h"
#include "engine/scene/Node.h"

namespace {

struct RunningCameras {
    std::vector<Ref<Camera>> list;
};

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Lasting<RunningCameras>().list;
    return cameras.empty() ? nullptr : cameras.back().Get();
}

Vec2 Camera::Offset() {
    const Camera* camera = Main();
    return camera ? camera->node.LocalPosition() : Vec2{};
}

void Camera::OnActivated() {
    Lasting<RunningCameras>().list.push_back(this);
}

void Camera::OnDeactivated() {
    std::erase(Lasting<RunningCameras>().list, this);
}
