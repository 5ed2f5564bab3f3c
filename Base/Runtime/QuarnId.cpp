/*
 * Reads an id through the engine's string codec, so an id field is read just as a string field is.
 */
#include "Base/Runtime/QuarnId.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Base {

std::string ReadIdText(const engine::Json& j, engine::ReadContext& c) {
    std::string text;
    engine::FieldCodec<std::string>::Read(j, text, c);
    return text;
}

}  // namespace Quarn::Base
