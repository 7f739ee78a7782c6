//! What derived readers call for each field: one call per field instead of
//! the same few statements spelled out in every user's crate, for every
//! field of every type. `member` is not inlined: its copies in every
//! field made derived readers half again as large, and reading no faster.
//! (The writers' [`SerJsonState::member`] is always inlined: through a
//! call, writing ran 36% more instructions.)

use core::str::Chars;

use super::{DeJson, DeJsonErr, DeJsonState, SerJson, SerJsonState};

impl DeJsonState {
    /// Reads the colon after a member's key and its value into `slot`; a
    /// member given twice is an error, as serde_json's derived readers make it.
    #[doc(hidden)]
    #[inline(never)]
    pub fn member<T: DeJson>(
        &mut self,
        i: &mut Chars,
        slot: &mut Option<T>,
    ) -> Result<(), DeJsonErr> {
        if slot.is_some() {
            return Err(self.err_duplicate(&self.strbuf));
        }
        *slot = Some(T::de_json_member(self, i)?);
        Ok(())
    }

    /// Settles a field the object left out, once its members are read:
    /// unless an earlier field failed (`prev`), an empty `slot` takes what
    /// `T` reads as missing, or the error that it is. Derived readers pass
    /// the result from field to field and ask `?` once.
    #[doc(hidden)]
    pub fn settle<T: DeJson>(
        &self,
        slot: &mut Option<T>,
        name: &str,
        prev: Result<(), DeJsonErr>,
    ) -> Result<(), DeJsonErr> {
        if prev.is_ok() && slot.is_none() {
            *slot = Some(T::de_json_missing(self, name)?);
        }
        prev
    }

    /// [`settle`](Self::settle) for a field whose type is not read as
    /// itself (a proxy or a `with` function): missing, it is an error.
    #[doc(hidden)]
    pub fn require<T>(
        &self,
        slot: &Option<T>,
        name: &str,
        prev: Result<(), DeJsonErr>,
    ) -> Result<(), DeJsonErr> {
        if prev.is_ok() && slot.is_none() {
            return Err(self.err_nf(name));
        }
        prev
    }

    /// Reads the `{` of an externally tagged variant and its key, into
    /// [`strbuf`](Self::strbuf).
    #[doc(hidden)]
    pub fn variant_key(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        self.curly_open(i)?;
        self.string(i)
    }

    /// Reads what follows the key of a one-field tuple variant: the colon
    /// and `[value]`. One call where derived readers had five.
    #[doc(hidden)]
    pub fn newtype_variant<T: DeJson>(&mut self, i: &mut Chars) -> Result<T, DeJsonErr> {
        // Without `?` on the value: a smaller frame, on the stack for every
        // level of a recursive type.
        let v = match self.colon(i).and_then(|()| self.block_open(i)) {
            Ok(()) => T::de_json(self, i),
            Err(e) => Err(e),
        };
        match v {
            Ok(v) => match self.eat_comma_block(i).and_then(|()| self.block_close(i)) {
                Ok(()) => Ok(v),
                Err(e) => Err(e),
            },
            Err(e) => Err(e),
        }
    }
}

impl SerJsonState {
    /// Writes a one-field tuple variant at depth `d`: `{"V":[value]}`, laid
    /// out as [`variant_open`](Self::variant_open) and
    /// [`tuple_item`](Self::tuple_item) lay it out. One call where derived
    /// writers had six.
    #[doc(hidden)]
    #[inline]
    pub fn newtype_variant<T: SerJson + ?Sized>(&mut self, d: usize, key: &str, value: &T) {
        self.variant_open(d, key);
        self.out.push('[');
        self.tuple_item(d + 1, 0, false);
        value.ser_json(d + 2, self);
        self.tuple_close(d + 1);
        self.variant_close(d);
    }
}

// The wrappers of enum payloads and the elements of tuples, so that the
// pretty layout is serde_json's `to_string_pretty` for every shape while the
// compact text keeps its bytes.
impl SerJsonState {
    /// Opens the object around a variant's payload at depth `d`: `{"V":`,
    /// or, pretty, `{`, a new line and `"V": `.
    #[doc(hidden)]
    #[inline]
    pub fn variant_open(&mut self, d: usize, key: &str) {
        self.out.push('{');
        if self.is_pretty() {
            self.newline(d + 1);
            self.label(key);
            self.out.push_str(": ");
        } else {
            self.label(key);
            self.out.push(':');
        }
    }

    /// Closes what [`variant_open`](Self::variant_open) opened at depth `d`.
    #[doc(hidden)]
    #[inline]
    pub fn variant_close(&mut self, d: usize) {
        if self.is_pretty() {
            self.newline(d);
        }
        self.out.push('}');
    }

    /// Starts element `n` of a tuple whose own depth is `d`: compact, a
    /// separator before all but the first (`", "` when `spaced`, as tuple
    /// structs are written); pretty, one element a line.
    #[doc(hidden)]
    #[inline]
    pub fn tuple_item(&mut self, d: usize, n: usize, spaced: bool) {
        if n > 0 {
            self.out.push(',');
        }
        if self.is_pretty() {
            self.newline(d + 1);
        } else if n > 0 && spaced {
            self.out.push(' ');
        }
    }

    /// Closes a tuple of at least one element whose own depth is `d`.
    #[doc(hidden)]
    #[inline]
    pub fn tuple_close(&mut self, d: usize) {
        if self.is_pretty() {
            self.newline(d);
        }
        self.out.push(']');
    }
}

/// Where a reader stood: its token and the input after it. Readers that
/// must look at an object before they know how to read it (a tag that may
/// come last, variants tried in turn, flattened fields) rewind to a mark
/// and read the text again instead of buffering it. A mark keeps the text
/// of the current token only (a string's, a number's): what `strbuf` held
/// from a token before it is not brought back.
#[doc(hidden)]
#[derive(Clone)]
pub struct JsonMark<'a> {
    state: super::de::Saved,
    rest: Chars<'a>,
}

impl DeJsonState {
    /// Marks where the reader stands; [`rewind`](Self::rewind) goes back.
    #[doc(hidden)]
    #[inline]
    pub fn mark<'a>(&self, i: &Chars<'a>) -> JsonMark<'a> {
        JsonMark {
            state: self.save(),
            rest: i.clone(),
        }
    }

    /// Goes back to `mark`: the same token, the same input after it.
    #[doc(hidden)]
    #[inline]
    pub fn rewind<'a>(&mut self, i: &mut Chars<'a>, mark: &JsonMark<'a>) {
        self.restore(&mark.state);
        *i = mark.rest.clone();
    }
}

impl SerJsonState {
    /// Writes what `write` writes at depth `d` as members of the object
    /// being written at depth `d`, after the members before it (`first`
    /// says whether there are any, as generated writers keep it): an object
    /// loses its braces, `{}` and `null` write nothing. Any other value
    /// cannot be spread, so it stays whole, as the member `key`, and nothing
    /// is lost. Flattened fields and the payloads of internally tagged
    /// variants are written this way.
    #[doc(hidden)]
    pub fn spread(&mut self, d: usize, first: &mut bool, key: &str, write: impl FnOnce(&mut Self)) {
        let start = self.out.len();
        write(self);
        let text = &self.out[start..];
        if text == "{}" || text == "null" {
            self.out.truncate(start);
        } else if text.starts_with('{') {
            self.out.pop();
            let end = self.out.trim_end_matches([' ', '\n']).len();
            self.out.truncate(end);
            if *first {
                self.out.replace_range(start..start + 1, ",");
            } else {
                self.out.remove(start);
            }
            *first = true;
        } else {
            let value = self.out.split_off(start);
            if *first {
                self.conl();
            }
            *first = true;
            self.field(d + 1, key);
            self.out.push_str(&value);
        }
    }
}
