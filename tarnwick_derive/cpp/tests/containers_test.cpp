// The core's own containers: ownership, growth and the cases where an
// argument lives inside the container it is added to.
#include "token/containers.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/box.h"

namespace twk {

TEST(Containers, VecGrowsCopiesAndInserts) {
  Vec<std::string> v;
  for (int i = 0; i < 100; ++i) v.push_back(std::string(40, static_cast<char>('a' + i % 26)));
  ASSERT_EQ(v.size(), 100u);
  EXPECT_EQ(v[99], std::string(40, 'v'));

  // Adding an element of the vector itself while it grows.
  Vec<std::string> w = {"first"};
  for (int i = 0; i < 10; ++i) w.push_back(w[0]);
  for (int i = 0; i < 10; ++i) w.push_back(std::move(w.back()));
  // Each move leaves the old last element empty; the growth at 16 moves too.
  EXPECT_EQ(w.size(), 21u);
  EXPECT_EQ(w[9], "first");
  EXPECT_EQ(w[19], "");
  EXPECT_EQ(w[20], "first");

  Vec<std::string> copy = v;
  copy[0] = "changed";
  EXPECT_EQ(v[0], std::string(40, 'a'));
  Vec<std::string>& same = copy;
  copy = same;  // self-assignment keeps the contents
  EXPECT_EQ(copy[0], "changed");
  Vec<std::string> moved = std::move(copy);
  EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from vector is empty
  EXPECT_EQ(moved.size(), 100u);

  Vec<std::string> ins = {"a", "d"};
  Vec<std::string> mid = {"b", "c"};
  ins.insert(ins.begin() + 1, mid.begin(), mid.end());
  ins.insert(ins.end(), mid.begin(), mid.begin());
  EXPECT_EQ(ins, (Vec<std::string>{"a", "b", "c", "d"}));
  ins.pop_back();
  ins.clear();
  EXPECT_TRUE(ins.empty());
}

TEST(Containers, OptHoldsOrNot) {
  Opt<std::string> a;
  EXPECT_FALSE(a);
  EXPECT_TRUE(a == none);
  a = "x";
  EXPECT_TRUE(a == std::string("x"));
  EXPECT_EQ(a.value_or("y"), "x");
  a.reset();
  EXPECT_EQ(a.value_or("y"), "y");
  Opt<Opt<std::string>> nested = Opt<std::string>();
  EXPECT_TRUE(nested && !*nested);
  EXPECT_NE(nested, Opt<Opt<std::string>>());
}

TEST(Containers, BoxAndRcOwnTheirValue) {
  Box<std::string> b = std::string("boxed");
  Box<std::string> c = b;
  *c = "other";
  EXPECT_EQ(*b, "boxed");
  c.reset();
  EXPECT_FALSE(c);
  EXPECT_EQ(c.get(), nullptr);

  Rc<std::string> r(std::string("shared"));
  Rc<std::string> s = r;
  {
    Rc<std::string> t = s;
    t = Rc<std::string>();
  }
  EXPECT_EQ(&*r, &*s);
  r = Rc<std::string>();
  EXPECT_EQ(*s, "shared");
}

}  // namespace twk
