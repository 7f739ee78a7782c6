// Dispatch: each derive number reaches its own format's generators, and a
// number the Rust face never sends is refused.
#include "derive.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"
#include "token/containers.h"

namespace twk {
namespace {

using test::header_of;
using test::lex_ok;
using test::panic_message;

TEST(Derive, EachNumberReachesItsGenerator) {
  struct Case {
    Derive derive;
    const char* trait;
  };
  const Case cases[] = {{Derive::SerBin, "SerBin"},   {Derive::DeBin, "DeBin"},
                        {Derive::SerRon, "SerRon"},   {Derive::DeRon, "DeRon"},
                        {Derive::SerJson, "SerJson"}, {Derive::DeJson, "DeJson"}};
  const char* const shapes[] = {"struct P { x: u8 }", "struct T(u8);", "enum E { A }",
                                "#[twk(proxy = \"W\")] struct S;"};
  for (const Case& c : cases) {
    for (const char* shape : shapes) {
      Vec<std::string> header = header_of(expand(c.derive, lex_ok(shape)));
      ASSERT_GE(header.size(), 2u) << c.trait << " on " << shape;
      EXPECT_EQ(header[0], "impl") << c.trait << " on " << shape;
      EXPECT_EQ(header[1], c.trait) << shape;
    }
  }
}

TEST(Derive, UnknownNumbersAreRefused) {
  TokenStream input = lex_ok("struct P;");
  for (std::uint32_t n : {0u, 7u, 0xFFFFFFFFu}) {
    EXPECT_EQ(panic_message([&] { expand(static_cast<Derive>(n), input); }),
              "unknown derive " + std::to_string(n));
  }
}

}  // namespace
}  // namespace twk
