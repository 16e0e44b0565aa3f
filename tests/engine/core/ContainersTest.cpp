#include "engine/Containers.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Counted : Ref {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};
}  // namespace

TEST(IntDictionary, AscendingOrderAndReplaceReleasesOnce) {
    AutoreleasePool::Scope scope;
    int deaths = 0;
    auto* dict = IntDictionary::create();
    for (int key : {5, -3, 100, 0}) dict->set(key, Integer::create(key));
    std::vector<int> order;
    for (const auto& [key, value] : *dict) order.push_back(key);
    EXPECT_EQ(order, (std::vector<int>{-3, 0, 5, 100}));

    auto* old = new Counted(&deaths);
    dict->set(5, old);
    old->release();
    EXPECT_EQ(deaths, 0);
    dict->set(5, Integer::create(1));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(dict->get(7), nullptr);
    EXPECT_EQ(dict->count(), 4u);
}

TEST(OrderedDictionary, KeepsFirstInsertionOrder) {
    AutoreleasePool::Scope scope;
    auto* dict = OrderedDictionary<std::string>::create();
    dict->set("a", Integer::create(1));
    dict->set("b", Integer::create(2));
    dict->set("c", Integer::create(3));
    dict->set("a", Integer::create(9));
    std::vector<std::string> keys;
    for (const auto& [key, value] : *dict) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dict->getAs<Integer>("a")->getValue(), 9);
}

TEST(Array, OutOfRangeAndSnapshot) {
    AutoreleasePool::Scope scope;
    auto* array = Array::create();
    array->add(Integer::create(1));
    array->add(Integer::create(2));
    EXPECT_EQ(array->at(5), nullptr);
    auto snap = array->snapshot();
    array->removeAll();
    ASSERT_EQ(snap.size(), 2u);
    EXPECT_EQ(static_cast<Integer*>(snap[1].get())->getValue(), 2);
}

TEST(String, FormatHasNoLengthLimit) {
    AutoreleasePool::Scope scope;
    std::string big(5000, 'x');
    auto* s = String::createWithFormat("%s-%d", big.c_str(), 42);
    EXPECT_EQ(s->getString().size(), 5003u);
    EXPECT_TRUE(s->isEqual(String::create(big + "-42")));
}
