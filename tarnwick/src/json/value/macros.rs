//! `json!`: a [`Value`](crate::json::Value) written as JSON text in Rust.

/// Builds a [`Value`](crate::json::Value) from JSON written in place, with
/// Rust expressions where values go.
///
/// ```
/// use tarnwick::json;
///
/// let n = 7u8;
/// let name = "tarn";
/// let v = json!({
///     "a": 1,
///     "b": [true, null, "x", -2, 1.5e3],
///     "c": {"d": 2.5, "e": {}},
///     "n": n,
///     "sum": n as u32 + 1,
///     name: [name, format!("{name}!")],
/// });
/// assert_eq!(
///     v.to_string(),
///     r#"{"a":1,"b":[true,null,"x",-2,1500.0],"c":{"d":2.5,"e":{}},"n":7,"sum":8,"tarn":["tarn","tarn!"]}"#
/// );
/// ```
///
/// # Grammar
///
/// - `null`, and arrays `[v, ...]` and objects `{k: v, ...}` of the forms
///   here, nested to any depth; a trailing comma is allowed.
/// - Any other value is a Rust expression whose type converts into a
///   `Value` (`From`): `true`, `-1`, `2.5`, `"text"`, `n`, `f(x, y)`,
///   `Some(3)`, `vec![1, 2]`, a `Value`. It is moved, not borrowed: pass
///   `&s` or `s.clone()` to keep a `String` `s`.
/// - A key is one token that converts into a `String`: a string literal, a
///   variable, or any expression in parentheses (`(format!("k{i}"))`). A
///   key given twice keeps its last value.
///
/// Limits, as for serde_json's `json!`: a value that is an array or object
/// literal followed by more (`[1, 2].len()`) is read as the Rust expression,
/// so put such values in parentheses when in doubt. An integer literal with
/// no suffix is an `i32`, so write `u64::MAX` or `18446744073709551615u64`
/// for larger ones. Arrays and objects whose elements are each a single
/// token (`1`, `"x"`, `n`, `[..]`, `{..}`) expand in one step; others take
/// one macro expansion per element, so a literal with more than about a
/// hundred such elements in one array or object needs a higher
/// `#![recursion_limit]`.
#[macro_export]
macro_rules! json {
    ($($json:tt)+) => {
        $crate::__json_value!($($json)+)
    };
}

/// One value of [`json!`].
#[doc(hidden)]
#[macro_export]
macro_rules! __json_value {
    (null) => {
        $crate::json::Value::Null
    };
    ([]) => {
        $crate::json::Value::Array($crate::__private::Vec::new())
    };
    // Elements of one token tree each: all in one expansion.
    ([ $($elem:tt),+ $(,)? ]) => {
        $crate::json::Value::Array(::core::convert::From::from([
            $($crate::__json_value!($elem)),+
        ]))
    };
    ([ $($tt:tt)+ ]) => {
        $crate::json::Value::Array($crate::__json_array!([] $($tt)+))
    };
    ({}) => {
        $crate::json::Value::Object($crate::json::Map::new())
    };
    // Keys and values of one token tree each: all in one expansion.
    ({ $($key:tt : $value:tt),+ $(,)? }) => {{
        let mut __map = $crate::json::Map::new();
        $(
            let _ = __map.insert($crate::__json_key!($key), $crate::__json_value!($value));
        )+
        $crate::json::Value::Object(__map)
    }};
    ({ $($tt:tt)+ }) => {{
        let mut __map = $crate::json::Map::new();
        $crate::__json_object!(__map () $($tt)+);
        $crate::json::Value::Object(__map)
    }};
    ($other:expr) => {
        <$crate::json::Value as ::core::convert::From<_>>::from($other)
    };
}

/// The elements of an array in [`json!`], one taken per expansion:
/// `[done exprs,] rest`.
#[doc(hidden)]
#[macro_export]
macro_rules! __json_array {
    ([$($done:expr,)*]) => {
        ::core::convert::From::from([$($done,)*])
    };
    // `null`, arrays and objects before expressions, which would read them
    // as a path, a Rust array or a block.
    ([$($done:expr,)*] null $(, $($rest:tt)*)?) => {
        $crate::__json_array!([$($done,)* $crate::json::Value::Null,] $($($rest)*)?)
    };
    ([$($done:expr,)*] [$($array:tt)*] $(, $($rest:tt)*)?) => {
        $crate::__json_array!([$($done,)* $crate::__json_value!([$($array)*]),] $($($rest)*)?)
    };
    ([$($done:expr,)*] {$($object:tt)*} $(, $($rest:tt)*)?) => {
        $crate::__json_array!([$($done,)* $crate::__json_value!({$($object)*}),] $($($rest)*)?)
    };
    ([$($done:expr,)*] $next:expr $(, $($rest:tt)*)?) => {
        $crate::__json_array!([$($done,)* $crate::__json_value!($next),] $($($rest)*)?)
    };
}

/// The members of an object in [`json!`], inserted into `$map`: the tokens
/// of a key are gathered up to its `:`, then its value is taken whole.
#[doc(hidden)]
#[macro_export]
macro_rules! __json_object {
    ($map:ident ()) => {};
    ($map:ident ($($key:tt)+) : null $(, $($rest:tt)*)?) => {
        let _ = $map.insert($crate::__json_key!($($key)+), $crate::json::Value::Null);
        $crate::__json_object!($map () $($($rest)*)?);
    };
    ($map:ident ($($key:tt)+) : [$($array:tt)*] $(, $($rest:tt)*)?) => {
        let _ = $map.insert($crate::__json_key!($($key)+), $crate::__json_value!([$($array)*]));
        $crate::__json_object!($map () $($($rest)*)?);
    };
    ($map:ident ($($key:tt)+) : {$($object:tt)*} $(, $($rest:tt)*)?) => {
        let _ = $map.insert($crate::__json_key!($($key)+), $crate::__json_value!({$($object)*}));
        $crate::__json_object!($map () $($($rest)*)?);
    };
    ($map:ident ($($key:tt)+) : $value:expr $(, $($rest:tt)*)?) => {
        let _ = $map.insert($crate::__json_key!($($key)+), $crate::__json_value!($value));
        $crate::__json_object!($map () $($($rest)*)?);
    };
    ($map:ident ($($key:tt)+)) => {
        ::core::compile_error!("json!: a key needs `: value` after it")
    };
    ($map:ident ($($key:tt)*) $next:tt $($rest:tt)*) => {
        $crate::__json_object!($map ($($key)* $next) $($rest)*)
    };
}

/// A key of an object in [`json!`], as a `String`.
#[doc(hidden)]
#[macro_export]
macro_rules! __json_key {
    ($key:expr) => {
        <$crate::__private::String as ::core::convert::From<_>>::from($key)
    };
}
