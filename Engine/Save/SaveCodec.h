// How a value is stored in a save file: SaveCodec<T> encodes to JSON and decodes strictly. Decoding
// throws SaveFormatError naming the field for malformed values (wrong type, integer out of range);
// a field missing from the stored record keeps the value it had, so a record decodes over its defaults.
//
// Supported: bool, integers, std::string, std::map<std::string, V>, and records that declare
//   static void SaveFields(engine::SaveFieldList<Record>& f) { f("Level", &Record::Level); ... }
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Save/SaveError.h"

namespace engine {

using SaveJson = nlohmann::json;

template <class T, class Enable = void>
struct SaveCodec;

// Throws SaveFormatError "<where>: <what>".
[[noreturn]] void FailSaveDecode(const std::string& where, std::string_view what);

template <class T>
class SaveFieldList {
public:
    struct Entry {
        std::string name;
        std::function<void(const T&, SaveJson&)> encode;
        std::function<void(const SaveJson&, T&, const std::string&)> decode;
    };

    template <class F, class C>
    SaveFieldList& operator()(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the record or one of its bases");
        entries.push_back({name,
                           [member](const T& record, SaveJson& out) { out = SaveCodec<F>::Encode(record.*member); },
                           [member](const SaveJson& j, T& record, const std::string& where) {
                               SaveCodec<F>::Decode(j, record.*member, where);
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
    static void Decode(const SaveJson& j, bool& out, const std::string& where) {
        if (!j.is_boolean()) FailSaveDecode(where, "expected true or false");
        out = j.get<bool>();
    }
};

template <class I>
struct SaveCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static SaveJson Encode(I v) { return v; }
    static void Decode(const SaveJson& j, I& out, const std::string& where) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) FailSaveDecode(where, "integer out of range");
            out = static_cast<I>(v);
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (!std::in_range<I>(v)) FailSaveDecode(where, "integer out of range");
            out = static_cast<I>(v);
        } else {
            FailSaveDecode(where, "expected an integer");
        }
    }
};

template <>
struct SaveCodec<std::string> {
    static SaveJson Encode(const std::string& v) { return v; }
    static void Decode(const SaveJson& j, std::string& out, const std::string& where) {
        if (!j.is_string()) FailSaveDecode(where, "expected a text");
        out = j.get<std::string>();
    }
};

template <class V>
struct SaveCodec<std::map<std::string, V>> {
    static SaveJson Encode(const std::map<std::string, V>& map) {
        SaveJson out = SaveJson::object();
        for (const auto& [key, value] : map) out[key] = SaveCodec<V>::Encode(value);
        return out;
    }
    // The stored map replaces the whole map: entries of the default do not survive.
    static void Decode(const SaveJson& j, std::map<std::string, V>& out, const std::string& where) {
        if (!j.is_object()) FailSaveDecode(where, "expected an object");
        std::map<std::string, V> decoded;
        for (auto it = j.begin(); it != j.end(); ++it)
            SaveCodec<V>::Decode(it.value(), decoded[it.key()], where + "[" + it.key() + "]");
        out = std::move(decoded);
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
    static void Decode(const SaveJson& j, R& record, const std::string& where) {
        if (!j.is_object()) FailSaveDecode(where, "expected an object");
        for (const auto& field : Fields().entries) {
            const auto it = j.find(field.name);
            if (it != j.end()) field.decode(*it, record, where + "." + field.name);
        }
    }
};

}  // namespace engine
