// A typed text id: compared by its text alone, with a family tag T that keeps ids of different
// families apart (a currency id is a QuarnId<Currency>; it never compares with another family's id).
// Order is ordinal (byte-wise), so it always agrees with equality. In data an id is a plain text.
#pragma once
#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "Engine/Assets/FieldList.h"

namespace Quarn::Base {

template <class T>
class QuarnId {
public:
    using Family = T;

    const std::string& Id() const { return id; }
    operator const std::string&() const { return id; }
    const std::string& ToString() const { return id; }
    bool IsEmpty() const { return id.empty(); }
    // True for no id and for an empty one.
    static bool IsNullOrEmpty(const QuarnId* id) { return !id || id->IsEmpty(); }

    bool Equals(const QuarnId& other) const { return id == other.id; }
    // Negative, zero or positive, byte-wise.
    int CompareTo(const QuarnId& other) const {
        const int order = id.compare(other.id);
        return (order > 0) - (order < 0);
    }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(id); }

    friend bool operator==(const QuarnId& a, const QuarnId& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const QuarnId& a, const QuarnId& b) { return a.id <=> b.id; }

    // A new D (an id class of this family) holding `text`.
    template <class D>
    static D Create(std::string text) {
        static_assert(std::is_base_of_v<QuarnId, D>);
        D made;
        static_cast<QuarnId&>(made).id = std::move(text);
        return made;
    }
    template <class D>
    static D Empty() {
        return D();
    }

protected:
    QuarnId() = default;
    explicit QuarnId(std::string id) : id(std::move(id)) {}
    QuarnId(const QuarnId&) = default;
    QuarnId& operator=(const QuarnId&) = default;
    ~QuarnId() = default;

private:
    std::string id;
};

template <class D>
concept QuarnIdClass = requires { typename D::Family; } && std::is_base_of_v<QuarnId<typename D::Family>, D>;

// Hashes an id by its text, for unordered containers keyed by ids.
struct QuarnIdHash {
    template <QuarnIdClass D>
    std::size_t operator()(const D& id) const {
        return id.GetHashCode();
    }
};

// The text of an id field in data.
std::string ReadIdText(const engine::Json& j, engine::ReadContext& c);

}  // namespace Quarn::Base

namespace engine {

template <class D>
struct FieldCodec<D, std::enable_if_t<Quarn::Base::QuarnIdClass<D>>> {
    static void Read(const Json& j, D& out, ReadContext& c) {
        out = Quarn::Base::QuarnId<typename D::Family>::template Create<D>(Quarn::Base::ReadIdText(j, c));
    }
};

}  // namespace engine
