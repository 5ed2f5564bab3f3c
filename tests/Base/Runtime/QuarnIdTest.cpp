/*
 * Checks that typed ids behave as plain text values: empty by default, equal and hashed by exact
 * text, ordered by bytes, and not comparable with ids of another family.
 */
#include <concepts>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "Base/Runtime/CurrencyID.h"

using Quarn::Base::QuarnId;
using Quarn::Base::Runtime::Currency;
using Quarn::Base::Runtime::CurrencyID;

namespace {

CurrencyID Id(const char* text) { return QuarnId<Currency>::Create<CurrencyID>(text); }

// Never defined: the tag serves just to make a separate family, so an incomplete type is enough.
struct OtherTag;
class OtherID : public QuarnId<OtherTag> {};

TEST(QuarnId, ANewCurrencyIdIsEmpty) {
    const CurrencyID id;
    EXPECT_TRUE(id.IsEmpty());
    EXPECT_EQ(id.Id(), "");
    EXPECT_TRUE(QuarnId<Currency>::IsNullOrEmpty(&id));
    EXPECT_TRUE(QuarnId<Currency>::IsNullOrEmpty(nullptr));
    // The cast turns the temporary into something whose address can be taken. It lives to the end
    // of the full expression, long enough for the call.
    EXPECT_FALSE(QuarnId<Currency>::IsNullOrEmpty(&static_cast<const CurrencyID&>(Id("gold"))));
}

TEST(QuarnId, EqualityHashAndTextFollowTheTextExactly) {
    EXPECT_EQ(Id("gold"), Id("gold"));
    EXPECT_TRUE(Id("gold").Equals(Id("gold")));
    EXPECT_EQ(Id("gold").GetHashCode(), Id("gold").GetHashCode());
    EXPECT_EQ(Id("gold").ToString(), "gold");
    EXPECT_EQ(static_cast<const std::string&>(Id("gold")), "gold");
    EXPECT_NE(Id("gold"), Id("Gold"));

    std::unordered_map<CurrencyID, int> balances;
    balances[Id("gold")] = 5;
    EXPECT_EQ(balances.at(Id("gold")), 5);
}

TEST(QuarnId, IdsOfDifferentFamiliesDoNotCompare) {
    static_assert(!std::equality_comparable_with<CurrencyID, OtherID>);
    static_assert(std::equality_comparable<CurrencyID>);
}

TEST(QuarnId, OrderIsByteWiseAndAgreesWithEquality) {
    struct Case {
        const char* a;
        const char* b;
        // Compared for equality with the result of CompareTo, so exactly -1, 0 or 1 is required
        // and not merely the sign. A prefix sorts first: "gold" before "golden".
        int order;
    };
    for (const Case& c : {Case{"gold", "gold", 0}, Case{"Gold", "gold", -1}, Case{"gold", "golden", -1},
                          Case{"science", "gold", 1}, Case{"", "a", -1}}) {
        EXPECT_EQ(Id(c.a).CompareTo(Id(c.b)), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(Id(c.a).CompareTo(Id(c.b)) == 0, Id(c.a) == Id(c.b));
        EXPECT_EQ(Id(c.a) < Id(c.b), c.order < 0);
    }
}

}  // namespace
