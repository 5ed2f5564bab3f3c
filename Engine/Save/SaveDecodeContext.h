// Where a value of a save file is being decoded, "<file>: <key>.<field>[<map key>]": the save files'
// DecodeContext, whose failures are SaveFormatErrors naming that place.
#pragma once
#include <string>
#include <string_view>

#include "Engine/Json/DecodeContext.h"

namespace engine {

class SaveDecodeContext final : public DecodeContext {
public:
    SaveDecodeContext(std::string_view fileName, std::string_view key);

    // Throws SaveFormatError "<file>: <key><field path>: <what>".
    [[noreturn]] void Fail(std::string_view what) const override;

private:
    std::string fileAndKey_;
};

}  // namespace engine
