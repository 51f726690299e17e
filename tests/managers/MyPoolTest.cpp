/*
 * Exercises a pool that keeps a list per class, hands out a free object before making another, and
 * publishes itself through the static MyPool::pool. An object stays free until its setProperties()
 * clears isInPool; back2Pool() frees it again and hides it.
 */
#include "managers/MyPool.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

/// Takes itself out of the pool as every real pooled object must.
struct Token : PooledObject {
    void setProperties(double ax, double ay, DisplayContainer* par, const std::any&) override {
        setPosition(ax, ay);
        isInPool = false;
        setVisible(true);
        if (par != nullptr) {
            // shared_from_this() needs an owning shared_ptr, so the pool has to create its objects
            // under one.
            par->addChild(shared_from_this());
        }
    }
};

/// Forgets to take itself out of the pool.
struct CarelessToken : PooledObject {};

TEST(MyPool, ReusesGivenBackObjectsFirstCreatedFirst) {
    MyPool pool;
    EXPECT_EQ(MyPool::pool, &pool);
    const auto parent = std::make_shared<DisplayContainer>();
    const auto first = pool.getAPooledObject<Token>(1, 2, parent.get());
    const auto second = pool.getAPooledObject<Token>(3, 4);
    const auto third = pool.getAPooledObject<Token>(5, 6);
    EXPECT_EQ(pool.countOf<Token>(), 3);
    EXPECT_EQ(first->parent(), parent.get());
    EXPECT_EQ(first->x(), 1);

    third->back2Pool();
    first->back2Pool();
    EXPECT_FALSE(first->isVisible());
    // third went back before first, yet first comes out first: creation order decides, not the
    // order of return.
    EXPECT_EQ(pool.getAPooledObject<Token>(7, 8), first);
    EXPECT_EQ(pool.getAPooledObject<Token>(9, 10), third);
    EXPECT_EQ(pool.countOf<Token>(), 3);
    EXPECT_EQ(first->x(), 7);
    EXPECT_NE(second, nullptr);
}

TEST(MyPool, AnObjectLeftFreeIsHandedOutAgain) {
    MyPool pool;
    const auto object = pool.getAPooledObject<CarelessToken>(0, 0);
    EXPECT_EQ(pool.getAPooledObject<CarelessToken>(0, 0), object);
    EXPECT_EQ(pool.countOf<Token>(), 0) << "each class has its own list";
}

TEST(MyPool, ANewPoolTakesOverTheReference) {
    auto old = std::make_unique<MyPool>();
    MyPool replacement;
    // The old pool dies after the new one registered, so its end must leave the newer reference
    // alone.
    old.reset();
    EXPECT_EQ(MyPool::pool, &replacement);
}

} // namespace
} // namespace tally
