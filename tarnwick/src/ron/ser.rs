//! The RON writer: layout calls for generated code and the std types.

use super::SerRon;
use crate::text::escape::{push_ron_control, push_ron_str, ron_escape};
use crate::text::write::{push_debug_f32, push_debug_f64, push_i64, push_u128, push_u64};
use std::borrow::Cow;
use std::collections::{BTreeMap, BTreeSet, HashMap, HashSet, LinkedList, VecDeque};
use std::rc::Rc;
use std::sync::Arc;

/// The state of a RON writer: the text written so far.
///
/// Derived [`SerRon`] implementations write a struct as
/// `st_pre()`, then `field(d + 1, name)`, the value and `conl()` for each
/// field, then `st_post(d)`:
///
/// ```
/// use tarnwick::{SerRon, SerRonState};
///
/// let mut s = SerRonState::new();
/// s.st_pre();
/// s.field(1, "x");
/// 7u8.ser_ron(1, &mut s);
/// s.conl();
/// s.st_post(0);
/// assert_eq!(s.out, "(\n    x: 7,\n)");
/// ```
#[derive(Debug, Default, Clone)]
pub struct SerRonState {
    /// The text written so far.
    pub out: String,
}

const SPACES: &str = "                                                                ";

impl SerRonState {
    /// An empty writer.
    pub fn new() -> Self {
        SerRonState { out: String::new() }
    }

    /// Writes the indentation of depth `d`: four spaces a level.
    pub fn indent(&mut self, d: usize) {
        let mut n = d * 4;
        while n > 0 {
            let k = n.min(SPACES.len());
            self.out.push_str(&SPACES[..k]);
            n -= k;
        }
    }

    /// Opens a struct's field list.
    pub fn st_pre(&mut self) {
        self.out.push_str("(\n");
    }

    /// Closes a struct's field list opened at depth `d`; a list that got no
    /// field closes on the same line, as `()`.
    pub fn st_post(&mut self, d: usize) {
        if self.out.ends_with("(\n") {
            self.out.pop();
        } else {
            self.indent(d);
        }
        self.out.push(')');
    }

    /// Starts the field `name` on its own line at depth `d`. A name that is
    /// not a plain identifier is written raw (`r#name`) so that it reads back.
    pub fn field(&mut self, d: usize, name: &str) {
        self.indent(d);
        let b = name.as_bytes();
        let plain = !b.is_empty()
            && !b[0].is_ascii_digit()
            && b.iter()
                .all(|&c| c.is_ascii_alphanumeric() || c == b'_' || c >= 0x80);
        if !plain {
            self.out.push_str("r#");
        }
        self.out.push_str(name);
        self.out.push_str(": ");
    }

    /// Ends a field's line.
    pub fn conl(&mut self) {
        self.out.push_str(",\n");
    }

    /// Writes the items of a sequence as `[..]` (or the pairs of a map as
    /// `{k: v}`), one a line at depth `d + 1`.
    fn list<I: Iterator>(
        &mut self,
        d: usize,
        open: char,
        close: char,
        items: I,
        mut each: impl FnMut(&mut Self, I::Item),
    ) {
        self.out.push(open);
        let mut any = false;
        for x in items {
            if !any {
                self.out.push('\n');
                any = true;
            }
            self.indent(d + 1);
            each(self, x);
            self.out.push_str(",\n");
        }
        if any {
            self.indent(d);
        }
        self.out.push(close);
    }

    fn seq<'a, T: SerRon + 'a>(&mut self, d: usize, items: impl Iterator<Item = &'a T>) {
        self.list(d, '[', ']', items, |s, x| x.ser_ron(d + 1, s));
    }

    fn map<'a, K: SerRon + 'a, V: SerRon + 'a>(
        &mut self,
        d: usize,
        items: impl Iterator<Item = (&'a K, &'a V)>,
    ) {
        self.list(d, '{', '}', items, |s, (k, v)| {
            k.ser_ron(d + 1, s);
            s.out.push_str(": ");
            v.ser_ron(d + 1, s);
        });
    }
}

macro_rules! ser_unsigned {
    ($($t:ty),*) => {$(
        impl SerRon for $t {
            fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
                push_u64(&mut s.out, *self as u64);
            }
        }
    )*};
}
ser_unsigned!(u8, u16, u32, u64, usize);

macro_rules! ser_signed {
    ($($t:ty),*) => {$(
        impl SerRon for $t {
            fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
                push_i64(&mut s.out, *self as i64);
            }
        }
    )*};
}
ser_signed!(i8, i16, i32, i64, isize);

impl SerRon for u128 {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_u128(&mut s.out, false, *self);
    }
}

impl SerRon for i128 {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_u128(&mut s.out, *self < 0, self.unsigned_abs());
    }
}

// Rust's `{:?}` form: the shortest text that reads back to the same value,
// always with a fraction or an exponent (`1.0`, `1e300`), or `NaN`, `inf`,
// `-inf`, all of which both readers take.
impl SerRon for f64 {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_debug_f64(&mut s.out, *self);
    }
}

impl SerRon for f32 {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_debug_f32(&mut s.out, *self);
    }
}

impl SerRon for bool {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        s.out.push_str(if *self { "true" } else { "false" });
    }
}

impl SerRon for str {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_ron_str(&mut s.out, self);
    }
}

impl SerRon for String {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_ron_str(&mut s.out, self);
    }
}

impl SerRon for char {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        s.out.push('\'');
        match u8::try_from(*self)
            .ok()
            .and_then(|c| ron_escape(c, b'\'').map(|e| (c, e)))
        {
            Some((c, "")) => push_ron_control(&mut s.out, c),
            Some((_, e)) => s.out.push_str(e),
            None => s.out.push(*self),
        }
        s.out.push('\'');
    }
}

impl<T: SerRon> SerRon for Option<T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        match self {
            Some(v) => {
                s.out.push_str("Some(");
                v.ser_ron(d, s);
                s.out.push(')');
            }
            None => s.out.push_str("None"),
        }
    }
}

impl<T: SerRon + ?Sized> SerRon for &T {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        (**self).ser_ron(d, s);
    }
}

macro_rules! ser_wrapper {
    ($($w:ident),*) => {$(
        impl<T: SerRon + ?Sized> SerRon for $w<T> {
            fn ser_ron(&self, d: usize, s: &mut SerRonState) {
                (**self).ser_ron(d, s);
            }
        }
    )*};
}
ser_wrapper!(Box, Rc, Arc);

impl<T: SerRon + ToOwned + ?Sized> SerRon for Cow<'_, T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        (**self).ser_ron(d, s);
    }
}

impl<T: ?Sized> SerRon for core::marker::PhantomData<T> {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        s.out.push_str("()");
    }
}

impl SerRon for () {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        s.out.push_str("()");
    }
}

impl<T: SerRon> SerRon for [T] {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

impl<T: SerRon> SerRon for Vec<T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

impl<T: SerRon> SerRon for VecDeque<T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

impl<T: SerRon> SerRon for LinkedList<T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

impl<T: SerRon, H> SerRon for HashSet<T, H> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

impl<T: SerRon> SerRon for BTreeSet<T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

impl<K: SerRon, V: SerRon, H> SerRon for HashMap<K, V, H> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.map(d, self.iter());
    }
}

impl<K: SerRon, V: SerRon> SerRon for BTreeMap<K, V> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.map(d, self.iter());
    }
}

// Fixed-size arrays are tuples in RON (as the `ron` crate writes them).
impl<T: SerRon, const N: usize> SerRon for [T; N] {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.out.push('(');
        for (n, x) in self.iter().enumerate() {
            if n > 0 {
                s.out.push_str(", ");
            }
            x.ser_ron(d, s);
        }
        s.out.push(')');
    }
}

macro_rules! ser_tuple {
    ($n0:tt $t0:ident $(, $n:tt $t:ident)*) => {
        impl<$t0: SerRon $(, $t: SerRon)*> SerRon for ($t0, $($t,)*) {
            fn ser_ron(&self, d: usize, s: &mut SerRonState) {
                s.out.push('(');
                self.$n0.ser_ron(d, s);
                $(
                    s.out.push_str(", ");
                    self.$n.ser_ron(d, s);
                )*
                s.out.push(')');
            }
        }
    };
}
ser_tuple!(0 A);
ser_tuple!(0 A, 1 B);
ser_tuple!(0 A, 1 B, 2 C);
ser_tuple!(0 A, 1 B, 2 C, 3 D);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K, 11 L);
