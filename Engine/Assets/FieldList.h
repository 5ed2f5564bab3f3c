// What a header needs to declare a class's fields or a field codec without the JSON library:
//   static void Fields(engine::FieldList<Mine>& f);    // defined in Mine.cpp, which includes Fields.h
#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;

class ReadContext;

template <class T>
class FieldList;

// How a field type is read from data; specialised per type (see Fields.h).
template <class F, class Enable = void>
struct FieldCodec;

}  // namespace engine
