#include "engine/core/Ref.h"

#include <string>

void ThrowEmptyRef(std::source_location where) {
    // The function's name spells out the type that the link points to.
    throw NullReferenceError(std::string("empty link in ") + where.function_name());
}
