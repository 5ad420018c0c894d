#pragma once

// Marks a field that an editing tool shows but does not let anyone change.
struct ReadOnlyAttribute {};
