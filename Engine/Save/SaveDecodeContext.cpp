/*
 * Turns a decoding failure into an exception whose text joins the file, the key and the base
 * context's field path.
 */
#include "Engine/Save/SaveDecodeContext.h"

#include "Engine/Save/SaveError.h"

namespace engine {

SaveDecodeContext::SaveDecodeContext(std::string_view fileName, std::string_view key)
    : fileAndKey_(std::string(fileName) + ": " + std::string(key)) {}

void SaveDecodeContext::Fail(std::string_view what) const {
    std::string where = fileAndKey_;
    // A part that opens with a bracket gets no dot: Stats then [hp] under "slot.json: slot" gives
    // "slot.json: slot.Stats[hp]".
    for (const std::string& part : fieldPath()) where += part.starts_with('[') ? part : "." + part;
    throw SaveFormatError(where + ": " + std::string(what));
}

}  // namespace engine
