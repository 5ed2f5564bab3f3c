// How a value is stored in a save file: SaveCodec<T> encodes to JSON and decodes strictly with the
// shared decoders. Decoding fails through the context (SaveDecodeContext: a SaveFormatError naming the
// field) for malformed values (wrong type, integer or float out of range); a field missing from the
// stored record keeps the value it had, so a record decodes over its defaults.
//
// Supported: bool, integers, floats, std::string, std::map<std::string, V>, and records that declare
//   static void SaveFields(engine::SaveFieldList<Record>& f) { f("Level", &Record::Level); ... }
#pragma once
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Json/Decoders.h"
#include "Engine/Save/SaveError.h"

namespace engine {

using SaveJson = Json;

template <class T, class Enable = void>
struct SaveCodec;

template <class T>
class SaveFieldList {
public:
    struct Entry {
        std::string name;
        std::function<void(const T&, SaveJson&)> encode;
        std::function<void(const SaveJson&, T&, DecodeContext&)> decode;
    };

    template <class F, class C>
    SaveFieldList& operator()(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the record or one of its bases");
        entries.push_back({name,
                           [member](const T& record, SaveJson& out) { out = SaveCodec<F>::Encode(record.*member); },
                           [member](const SaveJson& j, T& record, DecodeContext& c) {
                               SaveCodec<F>::Decode(j, record.*member, c);
                           }});
        return *this;
    }

    std::vector<Entry> entries;
};

template <class T>
concept HasSaveFields = requires(SaveFieldList<T>& f) { T::SaveFields(f); };

template <>
struct SaveCodec<bool> {
    static SaveJson Encode(bool v) { return v; }
    static void Decode(const SaveJson& j, bool& out, DecodeContext& c) { out = DecodeBool(j, c); }
};

template <class I>
struct SaveCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static SaveJson Encode(I v) { return v; }
    static void Decode(const SaveJson& j, I& out, DecodeContext& c) { out = DecodeInteger<I>(j, c); }
};

template <class F>
struct SaveCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static SaveJson Encode(F v) {
        // JSON has no infinity or NaN: the library would store null, which never reads back.
        if (!std::isfinite(v)) throw SaveError("Cannot encode a number that is not finite");
        return v;
    }
    static void Decode(const SaveJson& j, F& out, DecodeContext& c) { out = DecodeFloat<F>(j, c); }
};

template <>
struct SaveCodec<std::string> {
    static SaveJson Encode(const std::string& v) { return v; }
    static void Decode(const SaveJson& j, std::string& out, DecodeContext& c) { out = DecodeText(j, c); }
};

template <class V>
struct SaveCodec<std::map<std::string, V>> {
    static SaveJson Encode(const std::map<std::string, V>& map) {
        SaveJson out = SaveJson::object();
        for (const auto& [key, value] : map) out[key] = SaveCodec<V>::Encode(value);
        return out;
    }
    // The stored map replaces the whole map: entries of the default do not survive.
    static void Decode(const SaveJson& j, std::map<std::string, V>& out, DecodeContext& c) {
        DecodeMap(j, out, c, [&c](const SaveJson& value, V& decoded) { SaveCodec<V>::Decode(value, decoded, c); });
    }
};

template <HasSaveFields R>
struct SaveCodec<R> {
    static const SaveFieldList<R>& Fields() {
        static const SaveFieldList<R> list = [] {
            SaveFieldList<R> f;
            R::SaveFields(f);
            return f;
        }();
        return list;
    }
    static SaveJson Encode(const R& record) {
        SaveJson out = SaveJson::object();
        for (const auto& field : Fields().entries) field.encode(record, out[field.name]);
        return out;
    }
    // Keys the record does not declare are left alone, so a file written by a later version still loads.
    static void Decode(const SaveJson& j, R& record, DecodeContext& c) {
        RequireObject(j, c);
        for (const auto& field : Fields().entries) {
            const auto it = j.find(field.name);
            if (it != j.end()) DecodeMember(c, field.name, [&] { field.decode(*it, record, c); });
        }
    }
};

}  // namespace engine
