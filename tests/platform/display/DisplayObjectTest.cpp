/*
 * Checks how display objects place themselves in their parents, measure themselves, convert points
 * between spaces and change owners. Small anchored images are put into containers, moved, scaled,
 * turned or hidden, and the results are compared with figures that can be worked out by hand.
 * Nothing is drawn, so neither a stage nor a backend is needed.
 */
#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "support/TestArt.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tally {
namespace {

std::shared_ptr<Image> box(double width, double height) {
    // Shared by all boxes: they differ only in the region and anchor of their own texture, and the
    // pixels are never looked at.
    static const auto atlas = std::make_shared<const Atlas>("art", Bitmap(8, 8), 1.0);
    auto texture = std::make_shared<Texture>(Texture{"box", atlas, {0, 0, width, height}, {width / 2, height}, {}});
    return std::make_shared<Image>(texture);
}

TEST(DisplayObject, ImagesTakeTheirAnchorFromTheArtAndBoundsFollowTransforms) {
    auto parent = std::make_shared<DisplayContainer>();
    auto image = box(4, 2); // anchored at its bottom middle
    parent->addChild(image);
    image->setPosition(10, 10);
    // The anchor (2, 2) lands on the position (10, 10), so the top left corner is at 10 - 2 = 8
    // both ways.
    EXPECT_EQ(image->bounds(parent.get()), (Rect{8, 8, 4, 2}));

    image->setScale(2);
    EXPECT_EQ(image->bounds(parent.get()), (Rect{6, 6, 8, 4}));
    image->setRotation(std::numbers::pi / 2);
    // About the anchor the scaled image spans -4..4 by -4..0. A quarter turn makes that 0..4 by
    // -4..4, hence 10..14 by 6..14, give or take rounding.
    const Rect turned = image->bounds(parent.get());
    EXPECT_NEAR(turned.x, 10, 1e-9);
    EXPECT_NEAR(turned.y, 6, 1e-9);
    EXPECT_NEAR(turned.width, 4, 1e-9);
    EXPECT_NEAR(turned.height, 8, 1e-9);
}

TEST(DisplayObject, ContainerSizeCountsOnlyVisibleChildrenAndSettingItScales) {
    auto container = std::make_shared<DisplayContainer>();
    auto a = box(4, 2);
    auto b = box(4, 2);
    a->setPosition(2, 2);
    b->setPosition(20, 12);
    container->addChild(a);
    container->addChild(b);
    // Box a covers 0..4 by 0..2 and b covers 18..22 by 10..12, so together they reach from 0 to 22
    // and from 0 to 12.
    EXPECT_EQ(container->width(), 22);
    EXPECT_EQ(container->height(), 12);

    b->setVisible(false);
    EXPECT_EQ(container->width(), 4);
    container->setWidth(12);
    // Only a counts now, 4 units wide, so a width of 12 takes a scale of 12 / 4 = 3.
    EXPECT_EQ(container->scaleX(), 3);
    EXPECT_EQ(container->width(), 12);

    auto empty = std::make_shared<DisplayContainer>();
    empty->setWidth(100); // nothing to stretch: the scale stays
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST(DisplayObject, PointsConvertBetweenNestedSpaces) {
    auto outer = std::make_shared<DisplayContainer>();
    auto inner = std::make_shared<DisplayContainer>();
    auto sibling = std::make_shared<DisplayContainer>();
    outer->addChild(inner);
    outer->addChild(sibling);
    outer->setPosition(100, 50);
    outer->setScale(2);
    inner->setPosition(10, 0);
    inner->setSkewX(0.3);
    sibling->setPosition(-5, 5);

    const Point global = inner->localToGlobal({3, 4});
    const Point back = inner->globalToLocal(global);
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 4, 1e-9);
    // The shared parent's position and scale cancel out: inner's origin (10, 0) less sibling's
    // (-5, 5) leaves (15, -5). Skew does not move an origin.
    const Point inSibling = inner->transformationMatrixTo(sibling.get()).apply({0, 0});
    EXPECT_NEAR(inSibling.x, 15, 1e-9);
    EXPECT_NEAR(inSibling.y, -5, 1e-9);

    inner->setScale(0);
    EXPECT_EQ(inner->globalToLocal({1, 1}), (Point{})) << "a squashed object maps everything to its origin";
}

TEST(DisplayObject, AChildHasOneParentAndOutlivesNoneOfItsOwners) {
    auto first = std::make_shared<DisplayContainer>();
    auto second = std::make_shared<DisplayContainer>();
    auto child = box(1, 1);
    first->addChild(child);
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(child->parent(), second.get());

    second->addChild(box(1, 1));
    // The child is already in this container, so it is moved, not added twice, and an index past
    // the end puts it last of the two.
    second->addChildAt(child, 5);
    EXPECT_EQ(second->childIndex(*child), 1);
    second.reset();
    EXPECT_EQ(child->parent(), nullptr);
}

} // namespace
} // namespace tally
