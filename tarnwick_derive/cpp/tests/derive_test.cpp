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
using test::token_texts;

struct Case {
  Derive derive;
  // The trait's bare name, which the tests append to a runtime path to build the tokens they
  // expect in the impl header.
  const char* trait;
};

TEST(Derive, EachNumberReachesItsGenerator) {
  const Case cases[] = {{Derive::SerBin, "SerBin"},   {Derive::DeBin, "DeBin"},
                        {Derive::SerRon, "SerRon"},   {Derive::DeRon, "DeRon"},
                        {Derive::SerJson, "SerJson"}, {Derive::DeJson, "DeJson"}};
  // One shape for each form of input: named fields, a tuple struct, an enum, and a container that
  // is replaced by its proxy.
  const char* const shapes[] = {"struct P { x: u8 }", "struct T(u8);", "enum E { A }",
                                "#[twk(proxy = \"W\")] struct S;"};
  for (const Case& c : cases) {
    // The header, after the impl's allow, names the trait by its absolute path.
    Vec<std::string> want =
        token_texts(lex_ok(std::string("#[allow(deprecated)] impl ::tarnwick::") + c.trait));
    for (const char* shape : shapes) {
      Vec<std::string> header = header_of(expand(c.derive, lex_ok(shape)));
      // The range below takes `want.size()` elements from the header, so a shorter header must
      // stop the test first.
      ASSERT_GE(header.size(), want.size()) << c.trait << " on " << shape;
      Vec<std::string> start(header.begin(), header.begin() + want.size());
      EXPECT_EQ(start, want) << c.trait << " on " << shape;
    }
  }
}

// Whether `needle` occurs in `hay` as a run of tokens.
bool has_run(const Vec<std::string>& hay, const Vec<std::string>& needle) {
  // Adding to `at` instead of subtracting from the size avoids unsigned wraparound when the needle
  // is longer than the hay. With 5 tokens and a needle of 2, the starts tried are 0 to 3.
  for (std::size_t at = 0; at + needle.size() <= hay.size(); ++at) {
    std::size_t n = 0;
    while (n < needle.size() && hay[at + n] == needle[n]) ++n;
    if (n == needle.size()) return true;
  }
  return false;
}

// `crate = "path"` names the runtime wherever the default path would be.
TEST(Derive, CratePathReplacesTheRuntimePath) {
  const Case cases[] = {{Derive::SerBin, "SerBin"},   {Derive::DeBin, "DeBin"},
                        {Derive::SerRon, "SerRon"},   {Derive::DeRon, "DeRon"},
                        {Derive::SerJson, "SerJson"}, {Derive::DeJson, "DeJson"}};
  // The shapes mix generics, options, strings, proxies and enum payloads so that many kinds of
  // generated code have to use the replaced path.
  const char* const shapes[] = {
      R"(struct P<T> { x: u8, o: Option<T>, s: String, #[twk(proxy = "W")] p: u16 })",
      "struct T(u8, u16);",
      "enum E<T> { A, B(T, u8), C { x: Option<u8>, y: T } }",
      R"(#[twk(proxy = "W")] struct S;)",
  };
  for (const Case& c : cases) {
    for (const char* shape : shapes) {
      TokenStream out = expand(c.derive, lex_ok(std::string(R"(#[twk(crate = "::rt")] )") + shape));
      Vec<std::string> texts = token_texts(out);
      // This looks through the entire output, bodies included, since a default path left anywhere
      // would show up as this token.
      for (const std::string& t : texts) EXPECT_NE(t, "tarnwick") << c.trait << " on " << shape;
      // The trailing `for` ties the match to the trait being implemented; a bound on `T` can name
      // the same path but is not followed by `for`.
      EXPECT_TRUE(
          has_run(header_of(out), token_texts(lex_ok(std::string("::rt::") + c.trait + " for"))))
          << c.trait << " on " << shape;
    }
  }
}

TEST(Derive, UnknownNumbersAreRefused) {
  // The declaration is a valid one, so the panic can only come from the number.
  TokenStream input = lex_ok("struct P;");
  for (std::uint32_t n : {0u, 7u, 0xFFFFFFFFu}) {
    // The number is expected in unsigned decimal, so the last case must read 4294967295 and not
    // -1.
    EXPECT_EQ(panic_message([&] { expand(static_cast<Derive>(n), input); }),
              "unknown derive " + std::to_string(n));
  }
}

}  // namespace
}  // namespace twk
