// The shared decoders seen through both of their readers: designer data (ReadFields, AssetError) and
// save files (SaveFiles::Load, SaveFormatError) accept and refuse the same values, each naming the
// field in its own message form.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Assets/Fields.h"
#include "Engine/Save/SaveFiles.h"
#include "tests/Support/TempDataFolder.h"

using namespace engine;
using ::testing::StartsWith;

namespace {
// A codec that trusts its input: the JSON library's own error must still name the file and field.
struct Careless {
    std::string text;
    bool operator==(const Careless&) const = default;
};
}  // namespace

namespace engine {
// Both specialisations have to stand in the templates' own namespace and before Probe's fields are
// first decoded, or the general codec would be chosen for Careless.
template <>
struct FieldCodec<Careless> {
    // get<std::string>() throws the library's type error when the value is not a string. Nothing
    // is caught here and the context is not used, so the file and field in the message must come
    // from the reader around it.
    static void Read(const Json& j, Careless& out, ReadContext&) { out.text = j.get<std::string>(); }
};
template <>
struct SaveCodec<Careless> {
    static SaveJson Encode(const Careless& v) { return v.text; }
    static void Decode(const SaveJson& j, Careless& out, DecodeContext&) { out.text = j.get<std::string>(); }
};
}  // namespace engine

namespace {
// One declaration of a record's fields serves both readers.
template <class T>
struct ReadByBoth {
    // T is still incomplete when this base is instantiated. That works because the body is
    // compiled only once it is used, when T is whole.
    static void Fields(FieldList<T>& f) { T::Declare(f); }
    static void SaveFields(SaveFieldList<T>& f) { T::Declare(f); }
    // The base has no data, but a derived class's defaulted comparison also compares its bases and
    // would be deleted without this one.
    bool operator==(const ReadByBoth&) const = default;
};

struct Inner : ReadByBoth<Inner> {
    bool flag = false;
    // A template because the list's type differs: one reader passes a FieldList, the other a
    // SaveFieldList.
    template <class List>
    static void Declare(List& f) {
        f("flag", &Inner::flag);
    }
    bool operator==(const Inner&) const = default;
};

// Brings together the kinds of value that both readers decode: integers of several widths,
// floating-point numbers, a flag, a text, a map, a nested record and a type with its own codec.
struct Probe : ReadByBoth<Probe> {
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0.f;
    double d = 0.0;
    bool b = false;
    std::string text;
    std::map<std::string, std::int16_t> counts;
    Inner inner;
    Careless careless;
    template <class List>
    static void Declare(List& f) {
        // Each call returns something that can be called again, which allows the chain. The names
        // are the JSON keys and also appear in error messages.
        f("i8", &Probe::i8)("u8", &Probe::u8)("i32", &Probe::i32)("u32", &Probe::u32);
        f("i64", &Probe::i64)("u64", &Probe::u64)("f", &Probe::f)("d", &Probe::d)("b", &Probe::b);
        f("text", &Probe::text)("counts", &Probe::counts)("inner", &Probe::inner)("careless", &Probe::careless);
    }
    bool operator==(const Probe&) const = default;
};

// The text of the Error that `read` throws, or "" when it reads.
template <class Error, class Read>
std::string RefusalOf(Read&& read) {
    // Only `Error` is caught. An exception of another class escapes and fails the test, so this
    // also checks that each reader throws its own error type.
    try {
        read();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

class SharedDecoders : public ::testing::Test {
protected:
    // Reads `json` as designer data over `probe`.
    static std::string ReadAsAsset(const char* json, Probe& probe) {
        // The context supplies the file name and the last argument of ReadFields the record's
        // name, which together begin a message such as "probe.json: Probe.i8: ".
        ReadContext context("probe.json");
        return RefusalOf<AssetError>([&] { ReadFields(probe, Json::parse(json), context, "Probe"); });
    }

    // Loads `json` stored under the key "probe" of a save file over `probe`.
    std::string ReadAsSave(const char* json, Probe& probe) const {
        // A save file is an object of keys, so {"b": 1} is stored as {"probe": {"b": 1}}.
        folder.Write("probe.json", std::string(R"({"probe": )") + json + "}");
        // `probe` is both the starting value and the target. If Load throws, the assignment never
        // happens and `probe` keeps what it had.
        return RefusalOf<SaveFormatError>([&] { probe = SaveFiles::Load("probe", "probe.json", probe); });
    }

    // gtest builds a new fixture for each test, so no save file carries over to the next one. What
    // is written here is found by SaveFiles::Load under the same relative name.
    testing_support::TempDataFolder folder;
};
}  // namespace

TEST_F(SharedDecoders, BothReadersRefuseTheSameValuesNamingTheField) {
    // The integer range cases lie just outside the type: 128 and -129 for i8, 2^32 for u32, 2^63
    // for i64. 3.5e38 exceeds the largest float, about 3.4028e38. 1.0 is refused for i32 although
    // its value is whole, because it is written as a fraction.
    const struct {
        const char* json;
        // The path below the record: a map entry is written counts[gold], a nested field
        // inner.flag.
        const char* field;
        const char* what;
    } cases[] = {
        {R"({"i8": 128})", "i8", "integer out of range"},
        {R"({"i8": -129})", "i8", "integer out of range"},
        {R"({"u8": 256})", "u8", "integer out of range"},
        {R"({"u8": -1})", "u8", "integer out of range"},
        {R"({"u32": 4294967296})", "u32", "integer out of range"},
        {R"({"u64": -1})", "u64", "integer out of range"},
        {R"({"i64": 9223372036854775808})", "i64", "integer out of range"},
        {R"({"i32": 1.0})", "i32", "expected an integer"},
        {R"({"i32": "1"})", "i32", "expected an integer"},
        {R"({"i32": true})", "i32", "expected an integer"},
        {R"({"f": 3.5e38})", "f", "number out of range"},
        {R"({"f": "1"})", "f", "expected a number"},
        {R"({"d": null})", "d", "expected a number"},
        {R"({"b": 1})", "b", "expected true or false"},
        {R"({"text": 5})", "text", "expected a text"},
        {R"({"counts": [1]})", "counts", "expected an object"},
        {R"({"counts": {"gold": 32768}})", "counts[gold]", "integer out of range"},
        {R"({"inner": 3})", "inner", "expected an object"},
        {R"({"inner": {"flag": "yes"}})", "inner.flag", "expected true or false"},
        {R"({"careless": 3})", "careless", "[json.exception.type_error.302]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Probe probe;
        // The two forms differ only in the record's name: the class name for designer data, the
        // stored key for a save file. Only the start is compared, because a library error goes on
        // in its own words.
        EXPECT_THAT(ReadAsAsset(c.json, probe), StartsWith(std::string("probe.json: Probe.") + c.field + ": " + c.what));
        EXPECT_THAT(ReadAsSave(c.json, probe), StartsWith(std::string("probe.json: probe.") + c.field + ": " + c.what));
    }
}

TEST_F(SharedDecoders, BothReadersAcceptEveryValueThatFitsItsTypeExactly) {
    // The integer fields each hold a limit of their type, and f lies just below the largest float.
    // "d": 2 shows that a whole number is accepted for a floating-point field, though not the
    // reverse.
    const char* json = R"({"i8": -128, "u8": 255, "i32": 2147483647, "u32": 4294967295,
        "i64": -9223372036854775808, "u64": 18446744073709551615, "f": 3.4e38, "d": 2, "b": true, "text": "x",
        "counts": {"gold": -32768}, "inner": {"flag": true}, "careless": "trusted"})";
    Probe expected;
    expected.i8 = -128;
    expected.u8 = 255;
    expected.i32 = std::numeric_limits<std::int32_t>::max();
    expected.u32 = std::numeric_limits<std::uint32_t>::max();
    expected.i64 = std::numeric_limits<std::int64_t>::min();
    expected.u64 = std::numeric_limits<std::uint64_t>::max();
    expected.f = static_cast<float>(3.4e38);
    expected.d = 2.0;
    expected.b = true;
    expected.text = "x";
    expected.counts = {{"gold", -32768}};
    expected.inner.flag = true;
    expected.careless.text = "trusted";

    Probe asset, save;
    EXPECT_EQ(ReadAsAsset(json, asset), "");
    EXPECT_EQ(ReadAsSave(json, save), "");
    EXPECT_TRUE(asset == expected);
    EXPECT_TRUE(save == expected);
}

TEST_F(SharedDecoders, AStoredMapReplacesTheWholeMapOnBothSides) {
    Probe asset, save;
    // A merge would leave both "old" and "new" in the map; a replacement leaves "new" alone.
    asset.counts = save.counts = {{"old", 1}};
    const char* json = R"({"counts": {"new": 2}})";
    EXPECT_EQ(ReadAsAsset(json, asset), "");
    EXPECT_EQ(ReadAsSave(json, save), "");
    const std::map<std::string, std::int16_t> replaced = {{"new", 2}};
    EXPECT_EQ(asset.counts, replaced);
    EXPECT_EQ(save.counts, replaced);
}

TEST_F(SharedDecoders, OnlyDesignerDataReadsANullTextAsEmpty) {
    Probe asset, save;
    // Starting from "old" tells a null that is read as empty from one that is merely skipped.
    asset.text = save.text = "old";
    EXPECT_EQ(ReadAsAsset(R"({"text": null})", asset), "");
    EXPECT_EQ(asset.text, "");
    // For a save file null is a wrong type like any other and gets the same words as the number 5
    // does above.
    EXPECT_EQ(ReadAsSave(R"({"text": null})", save), "probe.json: probe.text: expected a text");
}

TEST_F(SharedDecoders, AJsonLibraryErrorOfAWholeStoredValueNamesTheFileAndKey) {
    // Here the stored value itself has the wrong type, not a field within a record, so the path in
    // the message ends at the key.
    folder.Write("slot.json", R"({"slot": 3})");
    EXPECT_THAT(RefusalOf<SaveFormatError>([] { SaveFiles::Load("slot", "slot.json", Careless{}); }),
                StartsWith("slot.json: slot: [json.exception.type_error.302]"));
}

TEST_F(SharedDecoders, ASavedFloatRoundTripsAndOneThatIsNotFiniteIsRefusedBeforeWriting) {
    // The float is compared without tolerance, so its text in the file must carry enough digits to
    // restore it exactly.
    SaveFiles::Save("ratio", 0.1f, "slot.json");
    EXPECT_EQ(SaveFiles::Load("ratio", "slot.json", 0.f), 0.1f);
    // JSON has no notation for infinity or NaN, so such a value could not be read back.
    EXPECT_THROW(SaveFiles::Save("ratio", std::numeric_limits<float>::infinity(), "slot.json"), SaveError);
    EXPECT_THROW(SaveFiles::Save("ratio", std::nan(""), "slot.json"), SaveError);
    // Still 0.1: a refused save leaves the earlier value in place.
    EXPECT_EQ(SaveFiles::Load("ratio", "slot.json", 0.f), 0.1f);
}
