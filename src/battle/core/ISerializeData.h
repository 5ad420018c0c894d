#pragma once

// Something whose state is kept in a record of type T.
template <class T>
class ISerializeData {
public:
    virtual T& ToSerialData() const = 0;

protected:
    ~ISerializeData() = default;
};
