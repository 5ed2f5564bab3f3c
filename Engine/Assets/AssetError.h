// The error that loading designer data throws; its text names the file, the object path and the field.
#pragma once
#include <stdexcept>

namespace engine {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
