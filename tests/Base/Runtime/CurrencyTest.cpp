/*
 * Tests currency assets from loading to display: their ids, names, icons and emoji tags, and the
 * resource description made from an amount. One test reads the game's own currency files, while
 * the others that load assets write small ones to a temporary folder. Rejected files are checked
 * through a helper that looks for the file, the field and the reason in the error message. The
 * last test concerns a separate test variable and loads nothing.
 */
#include <string>

#include <gtest/gtest.h>

#include "Base/Runtime/BaseRuntimeClasses.h"
#include "Base/Runtime/Currency.h"
#include "Base/Runtime/TestVariable.h"
#include "Engine/Assets/AssetDatabase.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using Quarn::Base::Runtime::Currency;
using Quarn::Base::Runtime::CurrencyAmount;

namespace {

class CurrencyTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { Quarn::Base::RegisterBaseRuntimeClasses(); }
};

// Expects loading `path` to fail with a message that contains every part.
void ExpectLoadError(const std::string& path, std::initializer_list<const char*> parts) {
    // A load that succeeds is recorded as a failure without ending the test. Only an asset error
    // is caught here, so an exception of another type still fails the test. The parts may appear
    // in any order in the message.
    try {
        engine::AssetDatabase::Load<Currency>(path);
        ADD_FAILURE() << path << " loaded";
    } catch (const engine::AssetError& e) {
        for (const char* part : parts) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
}

TEST_F(CurrencyTest, TheGamesThreeCurrenciesLoad) {
    struct Case {
        const char* path;
        const char* id;
        const char* name;
        bool hasIcon;
    };
    // No temporary folder is set up here, so the paths resolve against the root chosen by the base
    // fixture. Token is the one case without an icon, which shows that an icon is optional.
    for (const Case& c : {Case{"Currencies/Gold", "gold", "Gold", true}, Case{"Currencies/Science", "science", "Science", true},
                          Case{"Currencies/Token", "token", "Token", false}}) {
        const Currency* currency = engine::AssetDatabase::Load<Currency>(c.path);
        EXPECT_EQ(currency->ID().Id(), c.id);
        EXPECT_EQ(currency->UIName(), c.name);
        EXPECT_EQ(static_cast<bool>(currency->Icon()), c.hasIcon) << c.path;
    }
}

TEST_F(CurrencyTest, EmojiIsTheSpriteTagOrNothing) {
    // Declared in the test body, and so after the fixture's SetUp has run; the loads below find
    // these files without a call to SetRoot.
    testing_support::TempAssets assets;
    assets.Write("Coin", R"({"type": "Quarn.Base.Runtime.Currency", "id": "coin", "emojiName": "coin"})");
    assets.Write("Plain", R"({"type": "Quarn.Base.Runtime.Currency", "id": "plain"})");
    EXPECT_EQ(engine::AssetDatabase::Load<Currency>("Coin")->GetEmoji(), "<sprite name=coin>");
    EXPECT_EQ(engine::AssetDatabase::Load<Currency>("Plain")->GetEmoji(), "");
}

TEST_F(CurrencyTest, AnAmountDescribesItsIconWithAnAllZeroTransform) {
    testing_support::TempAssets assets;
    // The channel values 1, 0.5 and 0 are exact in floating point, so the colour can be compared
    // for equality further down.
    assets.Write("Gold", R"({"type": "Quarn.Base.Runtime.Currency", "id": "gold", "backgroundColor": [1, 0.5, 0, 1]})");
    const Currency* gold = engine::AssetDatabase::Load<Currency>("Gold");
    const CurrencyAmount five = gold->CreateAmount(5);
    EXPECT_EQ(five.Currency, gold);
    const auto config = five.GetResourceConfig();
    EXPECT_EQ(config.Amount, 5);
    EXPECT_EQ(config.Icon, gold->Icon());
    EXPECT_EQ(config.BackgroundColor, (engine::Color{1.f, 0.5f, 0.f, 1.f}));
    EXPECT_EQ(config.TransformData, Quarn::Base::TransformData());
    // With all four parts zero this is not the identity rotation, whose w is 1, and the scale is 0
    // and not 1. The default transform is therefore not a neutral one, and whoever uses it must
    // not treat it as such.
    EXPECT_EQ(config.TransformData.Rotation, glm::quat(0.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(config.TransformData.Scale, glm::vec3(0.f));
}

TEST_F(CurrencyTest, AnAmountWithoutACurrencyReportsIt) {
    // A default amount refers to no currency, so there is nothing to take an icon or colour from.
    EXPECT_THROW(CurrencyAmount().GetResourceConfig(), engine::MissingReferenceError);
}

TEST_F(CurrencyTest, AnEmptyOrRepeatedIdIsRejectedNamingFileAndField) {
    testing_support::TempAssets assets;
    assets.Write("Nameless", R"({"type": "Quarn.Base.Runtime.Currency", "uiName": "Nameless"})");
    assets.Write("Empty", R"({"type": "Quarn.Base.Runtime.Currency", "id": ""})");
    assets.Write("Gold", R"({"type": "Quarn.Base.Runtime.Currency", "id": "gold"})");
    assets.Write("GoldAgain", R"({"type": "Quarn.Base.Runtime.Currency", "id": "gold"})");
    ExpectLoadError("Nameless", {"Assets/Nameless.json", "Quarn.Base.Runtime.Currency.id", "needs an id"});
    ExpectLoadError("Empty", {"Assets/Empty.json", "Quarn.Base.Runtime.Currency.id"});
    // Gold has to be loaded first, since the repeat is found against a currency that already holds
    // the id. The message then names both files, the one refused and the one that owns the id.
    engine::AssetDatabase::Load<Currency>("Gold");
    ExpectLoadError("GoldAgain", {"Assets/GoldAgain.json", "Quarn.Base.Runtime.Currency.id", "'gold'", "Assets/Gold.json"});
}

TEST_F(CurrencyTest, AnIdThatIsNotATextIsRejected) {
    testing_support::TempAssets assets;
    // The number is not converted to the text "5"; a value of the wrong type is an error.
    assets.Write("Bad", R"({"type": "Quarn.Base.Runtime.Currency", "id": 5})");
    ExpectLoadError("Bad", {"Assets/Bad.json", "Quarn.Base.Runtime.Currency.id", "expected a text"});
}

TEST_F(CurrencyTest, ATestVariableNeverChangesTheCallersValue) {
    Quarn::Base::Runtime::TestVariable<int> variable{true, 3};
    int value = 1;
    // Even with the flag true and 3 stored in the variable, the caller's 1 is left as it is.
    variable.GetTestValue(value);
    EXPECT_EQ(value, 1);
}

}  // namespace
