//! `rename_all` and `rename_all_fields` give serde's keys: the same bytes as
//! serde_json for every case rule, on fields and on variants, with an
//! explicit `rename` winning, raw names and names with digits.
use serde::{Deserialize, Serialize};
use std::fmt::Debug;
use tarnwick::{DeJson, SerJson};

fn same<T>(v: &T)
where
    T: Serialize + for<'de> Deserialize<'de> + SerJson + DeJson + PartialEq + Debug,
{
    let ours = v.serialize_json();
    assert_eq!(ours, serde_json::to_string(v).unwrap(), "{v:?}");
    assert_eq!(&T::deserialize_json(&ours).unwrap(), v);
    assert_eq!(&serde_json::from_str::<T>(&ours).unwrap(), v);
}

macro_rules! case_struct {
    ($name:ident, $rule:literal) => {
        #[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq, Default)]
        #[serde(rename_all = $rule)]
        #[twk(rename_all = $rule)]
        struct $name {
            plain: u8,
            two_words: u8,
            with_3_digits2: u8,
            r#type: u8,
            #[serde(rename = "kept")]
            #[twk(rename = "kept")]
            renamed: u8,
        }
    };
}

macro_rules! case_enum {
    ($name:ident, $rule:literal) => {
        #[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
        #[serde(rename_all = $rule)]
        #[twk(rename_all = $rule)]
        enum $name {
            Plain,
            TwoWords,
            HTTPServer,
            With3Digits,
            Data(u8, u8),
            Shape { side_len: u8 },
        }
    };
}

case_struct!(SLower, "lowercase");
case_struct!(SUpper, "UPPERCASE");
case_struct!(SPascal, "PascalCase");
case_struct!(SCamel, "camelCase");
case_struct!(SSnake, "snake_case");
case_struct!(SScreaming, "SCREAMING_SNAKE_CASE");
case_struct!(SKebab, "kebab-case");
case_struct!(SScreamingKebab, "SCREAMING-KEBAB-CASE");

case_enum!(ELower, "lowercase");
case_enum!(EUpper, "UPPERCASE");
case_enum!(EPascal, "PascalCase");
case_enum!(ECamel, "camelCase");
case_enum!(ESnake, "snake_case");
case_enum!(EScreaming, "SCREAMING_SNAKE_CASE");
case_enum!(EKebab, "kebab-case");
case_enum!(EScreamingKebab, "SCREAMING-KEBAB-CASE");

macro_rules! every_variant {
    ($($e:ident)*) => {$(
        for v in [
            $e::Plain,
            $e::TwoWords,
            $e::HTTPServer,
            $e::With3Digits,
            $e::Data(1, 2),
            $e::Shape { side_len: 3 },
        ] {
            same(&v);
        }
    )*};
}

#[test]
fn every_case_rule_on_fields_and_variants() {
    same(&SLower::default());
    same(&SUpper::default());
    same(&SPascal::default());
    same(&SCamel::default());
    same(&SSnake::default());
    same(&SScreaming::default());
    same(&SKebab::default());
    same(&SScreamingKebab::default());
    every_variant!(ELower EUpper EPascal ECamel ESnake EScreaming EKebab EScreamingKebab);
}

/// `rename_all_fields` renames the fields of every struct-like variant; a
/// variant's own `rename_all` wins for its fields.
#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
#[serde(rename_all = "snake_case", rename_all_fields = "camelCase")]
#[twk(rename_all = "snake_case", rename_all_fields = "camelCase")]
enum Event {
    UserCreated {
        user_id: u32,
        display_name: String,
    },
    #[serde(rename_all = "SCREAMING_SNAKE_CASE")]
    #[twk(rename_all = "SCREAMING_SNAKE_CASE")]
    UserDeleted {
        user_id: u32,
    },
}

#[test]
fn fields_of_variants() {
    same(&Event::UserCreated {
        user_id: 1,
        display_name: "a".into(),
    });
    same(&Event::UserDeleted { user_id: 2 });
    assert_eq!(
        Event::UserDeleted { user_id: 2 }.serialize_json(),
        r#"{"user_deleted":{"USER_ID":2}}"#
    );
}
