/*
 * Checks that the icon, amount and colour given to Init come back through GetResourceConfig, with
 * an empty sprite staying empty and the transform data at its defaults.
 */
#include <gtest/gtest.h>

#include "Scripts/UI/UIResource.h"

TEST(UIResourceTest, DescribesItsIconColourAndAmountWithAnAllZeroTransform) {
    Quarn::Lumbrel::UIResource resource;
    resource.Init(engine::Sprite(), 7, engine::Color{0.f, 1.f, 0.f, 1.f});
    const auto config = resource.GetResourceConfig();
    EXPECT_EQ(resource.Amount(), 7);
    EXPECT_EQ(config.Amount, 7);
    EXPECT_FALSE(config.Icon);
    EXPECT_EQ(config.BackgroundColor, (engine::Color{0.f, 1.f, 0.f, 1.f}));
    EXPECT_EQ(config.TransformData, Quarn::Base::TransformData());
}
