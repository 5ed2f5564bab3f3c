// The errors of the save files: a format error when stored content cannot be read as the requested
// value, an I/O error for every other fault (reading, writing, copying, moving, deleting).
#pragma once
#include <stdexcept>

namespace engine {

class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveFormatError : public SaveError {
public:
    using SaveError::SaveError;
};

class SaveIoError : public SaveError {
public:
    using SaveError::SaveError;
};

}  // namespace engine
