//! What derived readers of tagged and untagged enums call: finding the tag
//! wherever it stands in its object, the content beside it, and trying the
//! variants of an untagged enum in turn. Nothing is buffered: a reader that
//! must look ahead marks where it stands, scans, and rewinds to read the
//! text again.

use crate::prelude::*;
use core::str::Chars;

use super::{DeJson, DeJsonErr, DeJsonState, DeJsonTok, JsonMark};

/// A variant reader of an untagged enum: it reads one value as its variant.
#[doc(hidden)]
pub type VariantReader<T> = fn(&mut DeJsonState, &mut Chars) -> Result<T, DeJsonErr>;

impl DeJsonState {
    /// At the `{` of an internally tagged enum `expecting` names ("internally
    /// tagged enum E"): finds the member `tag`, wherever it stands, leaves
    /// its value in `strbuf` and goes back to the `{`, so the variant it names
    /// reads the object (the tag then being one more member to pass over).
    #[doc(hidden)]
    pub fn find_tag(&mut self, i: &mut Chars, tag: &str, expecting: &str) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::CurlyOpen {
            return Err(self.err_token(expecting));
        }
        let mark = self.mark(i);
        self.curly_open(i)?;
        while self.tok == DeJsonTok::Str {
            let is_tag = self.strbuf == tag;
            self.next_colon(i)?;
            if is_tag {
                self.tag_value()?;
                let (value, at) = (core::mem::take(&mut self.strbuf), self.pos_before(i));
                self.rewind(i, &mark);
                self.strbuf = value;
                self.set_key_pos(at);
                return Ok(());
            }
            self.whole_field(i)?;
            self.eat_comma_curly(i)?;
        }
        self.curly_close(i)?;
        Err(self.err_nf(tag))
    }

    /// Checks that the current token, a tag's value, names a variant.
    fn tag_value(&self) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::Str {
            return Err(self.err_token("variant identifier"));
        }
        Ok(())
    }

    /// Reads the newtype payload of an internally tagged variant from the
    /// tagged object at hand, whose tag is `tag`. A payload that reads no
    /// object with a member it does not know (a map) is read from the object
    /// without its tag; one that writes no object was written whole, as the
    /// member `key`, and is read from there, or, written as `null`, left
    /// nothing beside the tag. The first error stands when none of these
    /// reads.
    #[doc(hidden)]
    pub fn spread_payload<T: DeJson>(
        &mut self,
        i: &mut Chars,
        tag: &str,
        key: &str,
    ) -> Result<T, DeJsonErr> {
        let mark = self.mark(i);
        let first = match T::de_json(self, i) {
            Ok(v) => return Ok(v),
            Err(e) => e,
        };
        self.rewind(i, &mark);
        // The object's members but the tag, as text, and the value of the
        // member `key`, each read on its own.
        let base = i.as_str();
        let mut rest = String::from("{");
        let mut whole = None;
        self.curly_open(i)?;
        while self.tok == DeJsonTok::Str {
            let start = base.len() - self.tok_rem();
            let (is_tag, is_key) = (self.strbuf == tag, self.strbuf == key);
            self.next_colon(i)?;
            let value = base.len() - self.tok_rem();
            self.whole_field(i)?;
            let end = base.len() - self.tok_rem();
            if is_key && whole.is_none() {
                whole = Some(&base[value..end]);
            }
            if !is_tag {
                if rest.len() > 1 {
                    rest.push(',');
                }
                rest.push_str(&base[start..end]);
            }
            self.eat_comma_curly(i)?;
        }
        self.curly_close(i)?;
        rest.push('}');
        let depth = self.max_depth().saturating_sub(self.depth());
        let read = |text: &str| {
            let mut s = DeJsonState::new().with_max_depth(depth);
            let mut j = text.chars();
            s.next_tok(&mut j)?;
            let v = T::de_json(&mut s, &mut j)?;
            s.eof().map(|()| v)
        };
        // A payload written as `null` left no member at all.
        let whole = whole.or((rest == "{}").then_some("null"));
        match read(&rest) {
            Ok(v) => Ok(v),
            Err(_) => whole.and_then(|text| read(text).ok()).ok_or(first),
        }
    }

    /// At the `{` of an adjacently tagged enum `expecting` names: reads the
    /// object up to the member `content`, leaving the value of the member
    /// `tag` in `strbuf`. Returns whether the content is there, the reader
    /// then standing on its key; else on the `}`. A content before the tag
    /// is passed over and then gone back to. Unknown members are passed
    /// over, or are an error when `deny`.
    #[doc(hidden)]
    pub fn adjacent_open<'a>(
        &mut self,
        i: &mut Chars<'a>,
        tag: &str,
        content: &str,
        deny: bool,
        expecting: &str,
    ) -> Result<bool, DeJsonErr> {
        if self.tok != DeJsonTok::CurlyOpen {
            return Err(self.err_token(expecting));
        }
        let mut found = None;
        let mut content_at: Option<JsonMark<'a>> = None;
        self.curly_open(i)?;
        while self.tok == DeJsonTok::Str {
            if self.strbuf == content {
                if found.is_some() {
                    break;
                }
                if content_at.is_some() {
                    return Err(self.err_duplicate(content));
                }
                content_at = Some(self.mark(i));
                self.skip_member(i)?;
            } else if self.strbuf == tag {
                if found.is_some() {
                    return Err(self.err_duplicate(tag));
                }
                self.next_colon(i)?;
                self.tag_value()?;
                found = Some((core::mem::take(&mut self.strbuf), self.pos_before(i)));
                if let Some(mark) = &content_at {
                    self.rewind(i, mark);
                    break;
                }
                self.next_tok(i)?;
            } else if deny {
                return Err(self.err_other_member(tag, content));
            } else {
                self.skip_member(i)?;
            }
            self.eat_comma_curly(i)?;
        }
        let Some((value, at)) = found else {
            self.curly_close(i)?;
            return Err(self.err_nf(tag));
        };
        let present = self.tok == DeJsonTok::Str;
        self.strbuf = value;
        self.set_key_pos(at);
        Ok(present)
    }

    /// The error for a key, the current token, beside the tag and the
    /// content of an enum that denies unknown fields, in serde's words.
    #[cold]
    fn err_other_member(&self, tag: &str, content: &str) -> DeJsonErr {
        let msg = format!(
            "invalid value: string {:?}, expected {tag:?} or {content:?}",
            self.strbuf
        );
        self.err_msg(&msg)
    }

    /// Steps to the content's value, which a variant with a payload needs:
    /// its absence is the error "missing field `key`".
    #[doc(hidden)]
    pub fn content(&mut self, i: &mut Chars, present: bool, key: &str) -> Result<(), DeJsonErr> {
        if !present {
            self.curly_close(i)?;
            return Err(self.err_nf(key));
        }
        self.next_colon(i)
    }

    /// Reads the content of a unit variant, if there is one: `null`.
    #[doc(hidden)]
    pub fn unit_content(&mut self, i: &mut Chars, present: bool) -> Result<(), DeJsonErr> {
        if present {
            self.next_colon(i)?;
            <()>::de_json(self, i)?;
        }
        Ok(())
    }

    /// Reads the rest of an adjacently tagged object after its content (or
    /// from its `}`): the tag again, where the content came first, and
    /// unknown members are passed over (unless `deny`); a second content is
    /// an error.
    #[doc(hidden)]
    pub fn adjacent_close(
        &mut self,
        i: &mut Chars,
        tag: &str,
        content: &str,
        deny: bool,
    ) -> Result<(), DeJsonErr> {
        loop {
            self.eat_comma_curly(i)?;
            if self.tok != DeJsonTok::Str {
                return self.curly_close(i);
            }
            if self.strbuf == content {
                return Err(self.err_duplicate(content));
            }
            if deny && self.strbuf != tag {
                return Err(self.err_other_member(tag, content));
            }
            self.skip_member(i)?;
        }
    }

    /// Reads the value ahead with each of `readers` in turn, from the same
    /// place, until one succeeds: an untagged enum `name`'s variants in their
    /// order, each with the token its value must start with, if its shape
    /// says (`null`, `{`, `[`), else `None`. When none reads it, the error
    /// is serde's, placed at the value's end, as serde_json places it inside
    /// a containing value.
    #[doc(hidden)]
    pub fn untagged<T>(
        &mut self,
        i: &mut Chars,
        name: &str,
        readers: &[(Option<DeJsonTok>, VariantReader<T>)],
    ) -> Result<T, DeJsonErr> {
        let mark = self.mark(i);
        // The errors of the variants tried are dropped: not worded at all.
        let quiet = core::mem::replace(&mut self.quiet, true);
        for (start, read) in readers {
            if start.as_ref().is_some_and(|t| *t != self.tok) {
                continue;
            }
            if let Ok(v) = read(self, i) {
                self.quiet = quiet;
                return Ok(v);
            }
            self.rewind(i, &mark);
        }
        self.quiet = quiet;
        // A value that is no JSON at all gets the syntax error.
        let end = self.skip_value(i)?;
        Err(self.err_at(
            format!("data did not match any variant of untagged enum {name}"),
            end,
        ))
    }
}
