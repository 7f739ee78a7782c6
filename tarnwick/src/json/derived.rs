//! What derived readers call for each field: one call per field instead of
//! the same few statements spelled out in every user's crate, for every
//! field of every type. Inlined, they cost nothing at run time. (The
//! writers keep theirs spelled out: through a call, writing ran 36% more
//! instructions.)

use core::str::Chars;

use super::{DeJson, DeJsonErr, DeJsonState};

impl DeJsonState {
    /// Reads the colon after a member's key and its value into `slot`.
    #[doc(hidden)]
    #[inline]
    pub fn member<T: DeJson>(
        &mut self,
        i: &mut Chars,
        slot: &mut Option<T>,
    ) -> Result<(), DeJsonErr> {
        self.next_colon(i)?;
        *slot = Some(T::de_json(self, i)?);
        Ok(())
    }
}
