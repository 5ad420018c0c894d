#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// A template is a function that builds and wires a node with its components and children.
using Template = std::function<void(Node& root)>;

// The templates by resource path, such as "Dialog/ToastDialog".
namespace Templates {

// A later registration of a path replaces the earlier one.
void Register(std::string path, Template build);
const Template* Find(std::string_view path);

// A new node under `parent`, named after the path's last part. A missing template is a fault and gives null.
Node* Instantiate(std::string_view path, Node& parent = Node::Stage());

}  // namespace Templates
