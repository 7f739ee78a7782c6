//! The core's lexer against the compiler's: each `lex_check!` lexes its text
//! both ways at build time and fails the build when the trees differ (kind,
//! delimiter, text and spacing of every tree).

use tarnwick_derive::lex_check;

// Lifetimes against char literals, and the spacing around them.
lex_check!(r#"'a 'static '_ <'a> &'a &&'a T:'a 'a: 'b"#);
lex_check!(r#"'a' '\'' '"' '\\' '\n' '\u{1F600}' 'é' b'x' b'\'' b'\\' b'\x7f' 'a'suffix"#);

// Strings of every kind.
lex_check!(
    r##""" "abc" "a\"b" "\u{1F600}" "é" "tab\there" "x"suf "a\
        b""##
);
lex_check!(r###"r"x" r#"x"# r##"a "# b"## br"y" br#"y"# b"z\xff" c"c" cr"c" cr#"c"#"###);

// Numbers: suffixes, exponents, bases, and where a dot stays outside.
lex_check!("1.0e-3f64 0x1F_u8 1..2 1..=2 1. 1.foo 1.0.1 1e10 2.5E+3 0b1010 0o17 1_000i64 0u8 1f32");
lex_check!("0. 1e3 1E3f32 0e0 1_u8 0_0 0x_1 0b_1 0x1e3 1.e3");
lex_check!("x.0.1 t.0 a[1..] 0.5 1_2.3_4e5_6");

// Identifiers, raw identifiers, keywords, non-ASCII names.
lex_check!("r#type r#match self Self _ __x café 変数 fn struct");

// Operators come out one character at a time, joint inside an operator.
lex_check!(":: -> => ..= ... <<= >>= != == && || += -= *= /= %= ^= &= |= ; , . @ # $ ? ~ ^ % |");
lex_check!("a::b::<C>() x->y +/* c */+ - -1 !x &mut *y a==b a= =b <T>>(); ;;");

// Comments, nested and doc; doc comments become #[doc = "..."].
lex_check!("/* /* nested */ */ x /**/ y /***/ z // line\n w //// not doc\n v");
lex_check!("/// doc\nstruct S;");
lex_check!("//! inner doc\n/** block */ /*! inner block */ x");
lex_check!(
    r#"/// it's "quoted" \ back	tab
x"#
);
lex_check!("///\n/**/\n/***/\n/** multi\n  line */ x");

// Doc comment text is escaped as the compiler escapes it, non-printable and
// combining characters included.
lex_check!("/// a\u{301} zero\u{200b}width nb\u{a0}sp \u{7f}\u{ad} \u{e000}\u{fe0f} é😀");
lex_check!("/** a /* b */ c */ x /*! */ /** */");
lex_check!(r#""zero\u{200b}width" "\u{a0}" "é😀" '\u{10FFFF}' "\0""#);
lex_check!("'r#a 'a'b");

// Line endings and white space the compiler reads specially.
lex_check!("// comment\r\n/// doc\r\nx \"a\r\nb\" r\"c\r\nd\"");
lex_check!("a\u{2028}b\u{85}c\u{200e}d");
lex_check!("#!/bin/sh\nx");
lex_check!("#! // c\n[a]");
lex_check!("#!\n[a] x #!y");
lex_check!("#! /// d\n[a]");

// Groups of every delimiter, attributes, a whole declaration.
lex_check!("#[derive(SerJson)] #![allow(x)] [a, (b, {c})] {} () []");
lex_check!(
    r#"
    #[twk(rename = "a b", default = 'x', proxy = "Vec<(u8, u16)>")]
    pub(crate) struct Foo<'a, T: Clone + 'a, const N: usize = 3>
    where
        T: Iterator<Item = u32>,
    {
        /// The first field.
        pub a: &'a [T; N],
        b: Option<Box<dyn Fn(u8) -> u16 + 'a>>,
        c: <T as Iterator>::Item,
        d: fn(&str) -> !,
        e: (u8, [u16; 4 * 2]),
    }
    "#
);

// Text as the generators write it.
lex_check!(
    r#"
    impl<T: tarnwick::SerJson> SerJson for P<T> {
        fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {
            s.out.push('{');
            if let Some(t) = &self.age { s.field(d + 1, "age"); t.ser_json(d + 1, s); }
            let r: core::result::Result<Self, tarnwick::DeJsonErr> = match s.tok {
                tarnwick::DeJsonTok::Str => Ok(Self { x: 1 }),
                _ => Err(s.err_token("x")?),
            };
        }
    }
    "#
);
