#pragma once

#include "app/serialize/Fields.h"

// A row of a configuration table. GameConfigBean shows the pattern.
template <class T>
concept IConfigBean = HasFields<T> && HasTypeName<T>;
