#pragma once

// The one process-wide T: made on first use and never destroyed, so that neither start-up nor exit depends on the
// order of static objects. A service keeps its state in a file-local struct and reaches it through here.
template <class T>
T& Lasting() {
    static T* const instance = new T();
    return *instance;
}
