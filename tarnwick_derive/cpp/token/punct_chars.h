// The characters the language lexes as one-character punctuation trees; the
// lexer and the wire decoder must agree on them.
#pragma once

namespace twk {

// Operator and separator characters. The quote of a lifetime is one more
// punctuation tree, but it starts a lifetime or a literal in source text, so
// callers that see it as a tree add it themselves.
inline bool is_operator_char(char c) {
  switch (c) {
    case '=':
    case '<':
    case '>':
    case '!':
    case '~':
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '^':
    case '&':
    case '|':
    case '@':
    case '.':
    case ',':
    case ';':
    case ':':
    case '#':
    case '$':
    case '?': return true;
    default: return false;
  }
}

}  // namespace twk
