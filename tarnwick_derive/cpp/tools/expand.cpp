// expand: shows what the core makes of one declaration.
//
//   expand [--model | --derive NAME] [FILE]
//
// Reads the declaration from FILE, or from standard input, and lexes it as
// the compiler would hand it to a derive. --model (the default) prints the
// syntax model, the rendered type of every field and the impl-header lists
// for SerJson; --derive prints what that derive (SerBin, DeBin, SerRon,
// DeRon, SerJson or DeJson) generates. A panic prints its message to
// standard error and exits with status 1.
#include <cstdio>
#include <cstring>
#include <string>

#include "derive.h"
#include "parse/item.h"
#include "shared/bounds.h"
#include "token/containers.h"
#include "token/lexer.h"
#include "token/panic.h"

namespace {

using namespace twk;

// Runs one declaration through the core and prints the result. main reads the whole input into a
// string and lexes it, then hands the token stream either to parse_data, whose model the print_
// helpers walk, or to expand, whose generated stream is printed as text. Results go to standard
// output and errors to standard error. Exit status 2 means bad usage or unreadable input, and 1
// means the declaration did not lex or the core panicked.
void out(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

// fread returns 0 both at end of input and on failure, so ferror decides the result. On false,
// text may already hold part of the input.
bool read_all(std::FILE* f, std::string& text) {
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  return std::ferror(f) == 0;
}

template <class T>
std::string debug_list(const Vec<T>& items) {
  // Two items give "[a, b]" and an empty list gives "[]", because the separator goes before each
  // item but the first.
  std::string s = "[";
  for (std::size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + debug(items[i]);
  return s + "]";
}

std::string debug_enum(const Enum& e) {
  return "Enum { name: " + debug_str(e.name) + ", variants: " + debug_list(e.variants) +
         ", attributes: " + debug_list(e.attributes) + ", generics: " + debug_list(e.generics) +
         " }";
}

void print_type(const std::string& label, const Type& t) {
  out("  " + label + ": full " + debug_str(t.full()) + ", base " + debug_str(t.base()) + "\n");
}

void print_fields(const std::string& prefix, const Vec<Field>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    // An unnamed field is labelled by its position: with prefix "V." the second one prints as
    // "V.1".
    print_type(prefix + f.field_name.value_or(std::to_string(i)), f.ty);
  }
}

void print_generics(const Vec<Generic>& generics) {
  out("generics:\n");
  const Vec<std::string> extra{"tarnwick::SerJson"};
  for (const Generic& g : generics) {
    // A predicate on another type goes to the header's where clause as written.
    bool predicate = g.kind == Generic::Kind::WhereBounded;
    // A predicate is rendered with no extra bound, while other generics get the SerJson one added.
    out("  " + debug_str(g.ident_only()) + (predicate ? ": where " : ": bounded ") +
        debug_str(g.full_with_const(predicate ? Vec<std::string>{} : extra)) + "\n");
  }
}

void print_bounds(const ImplBounds& b) {
  out("impl header for SerJson:\n  bounded " + debug_str(b.bounded) + "\n  args " +
      debug_str(b.args) + "\n  where " + debug_str(b.where_clause) + "\n");
}

void print_model(const Data& data) {
  if (data.kind == Data::Kind::Struct) {
    const Struct& s = data.struct_;
    out(debug(s) + "\n\ntypes:\n");
    print_fields("", s.fields);
    print_generics(s.generics);
    print_bounds(bounds_strings(s.generics, "SerJson"));
    return;
  }
  const Enum& e = data.enum_;
  out(debug_enum(e) + "\n\ntypes:\n");
  for (const Field& v : e.variants) {
    const std::string name = v.field_name.value_or("?");
    print_type(name, v.ty);
    // A tuple variant V(A, B) prints V for the whole payload, then V.0 and V.1 for its items.
    if (v.ty.ident.kind == Category::Kind::Tuple) {
      const Vec<Type>& items = v.ty.ident.contents;
      for (std::size_t i = 0; i < items.size(); ++i) {
        print_type(name + "." + std::to_string(i), items[i]);
      }
    } else if (v.ty.ident.kind == Category::Kind::AnonymousStruct && v.ty.ident.struct_contents) {
      print_fields(name + ".", v.ty.ident.struct_contents->fields);
    }
  }
  print_generics(e.generics);
  print_bounds(bounds_strings(e.generics, "SerJson"));
}

bool derive_named(const char* name, Derive& d) {
  static const char* const names[] = {"SerBin", "DeBin", "SerRon", "DeRon", "SerJson", "DeJson"};
  for (std::uint32_t i = 0; i < 6; ++i) {
    if (std::strcmp(name, names[i]) == 0) {
      // The cast ties the order of names to the values of Derive, which count from 1: "SerBin" at
      // index 0 becomes 1 and "DeJson" becomes 6. Keep the two in step.
      d = static_cast<Derive>(i + 1);
      return true;
    }
  }
  return false;
}

int usage() {
  std::fputs("usage: expand [--model | --derive SerBin|DeBin|SerRon|DeRon|SerJson|DeJson] [FILE]\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool model = true;
  Derive derive = Derive::SerJson;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--model") == 0) {
      // The last mode option wins, so --model after --derive goes back to printing the model.
      model = true;
    } else if (std::strcmp(argv[i], "--derive") == 0) {
      if (i + 1 >= argc || !derive_named(argv[i + 1], derive)) return usage();
      model = false;
      // Steps over the derive's name so that the next turn does not take it for the file.
      ++i;
    } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
      return usage();
    } else if (path == nullptr) {
      path = argv[i];
    } else {
      return usage();
    }
  }

  std::string text;
  std::FILE* f = path != nullptr && std::strcmp(path, "-") != 0 ? std::fopen(path, "rb") : stdin;
  // Null can only come from a failed fopen, so path is set when the message prints it.
  if (f == nullptr) {
    std::fprintf(stderr, "expand: cannot open %s\n", path);
    return 2;
  }
  bool read = read_all(f, text);
  if (f != stdin) std::fclose(f);
  if (!read) {
    std::fputs("expand: read error\n", stderr);
    return 2;
  }

  LexResult lexed = lex(text);
  if (!lexed.ok) {
    std::fprintf(stderr, "expand: the declaration does not lex: %s\n",
                 lex_error_debug(lexed.error).c_str());
    return 1;
  }
  try {
    if (model) {
      print_model(parse_data(lexed.stream));
    } else {
      // The text is complete before out is called, so a panic while expanding leaves standard
      // output empty.
      out(print_stream(expand(derive, lexed.stream)) + "\n");
    }
  } catch (const Panic& p) {
    std::fprintf(stderr, "%s\n", p.message.c_str());
    return 1;
  }
  return 0;
}
