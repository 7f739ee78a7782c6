//! Writes the declarations of `tests/wide.rs`: structs of more fields, and
//! an enum of more variants, than anyone would type, so that the derives' readers for very wide types are
//! compiled and checked against serde's.
use std::fmt::Write;
use std::{env, fs, path::Path};

/// `name` with `count` fields of mixed types, a few with attributes, and
/// the container attributes `attrs`.
fn declare(out: &mut String, name: &str, count: usize, attrs: &str) {
    let types = ["u32", "String", "Option<u64>", "Vec<u8>", "bool", "f64"];
    out.push_str("#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Serialize, Deserialize, Debug, Default, PartialEq)]\n");
    out.push_str(attrs);
    writeln!(out, "pub struct {name} {{").unwrap();
    for n in 0..count {
        let attrs = match n % 100 {
            17 => "#[twk(rename = \"r\")] #[serde(rename = \"r\")]",
            29 => "#[twk(alias = \"a\")] #[serde(alias = \"a\")]",
            31 => "#[twk(default)] #[serde(default)]",
            37 => "#[twk(skip_serializing, skip_deserializing)] #[serde(skip)]",
            _ => "",
        };
        let attrs = attrs
            .replace("\"r\"", &format!("\"renamed{n}\""))
            .replace("\"a\"", &format!("\"old{n}\""));
        writeln!(out, "    {attrs} pub f{n}: {},", types[n % types.len()]).unwrap();
    }
    out.push_str("}\n");
}

/// `name` with `count` variants of every shape.
fn declare_enum(out: &mut String, name: &str, count: usize) {
    out.push_str("#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Serialize, Deserialize, Debug, PartialEq)]\n");
    writeln!(out, "pub enum {name} {{").unwrap();
    for n in 0..count {
        let shape = match n % 4 {
            0 => "",
            1 => "(u32)",
            2 => "{ a: String, b: Option<u8> }",
            _ => "(u8, String)",
        };
        writeln!(out, "    V{n}{shape},").unwrap();
    }
    out.push_str("}\n");
}

fn main() {
    let mut out = String::new();
    declare(&mut out, "Medium", 40, "");
    declare(
        &mut out,
        "Wide",
        1030,
        "#[twk(deny_unknown_fields)] #[serde(deny_unknown_fields)]\n",
    );
    declare_enum(&mut out, "Many", 300);
    // A whole piece of skipped fields, which then holds no slots.
    out.push_str("#[derive(SerJson, DeJson, SerRon, DeRon, Debug, Default, PartialEq)]\n");
    out.push_str("pub struct Sparse {\n");
    for n in 0..801 {
        let skip = if (64..128).contains(&n) {
            "#[twk(skip)]"
        } else {
            ""
        };
        writeln!(out, "    {skip} pub f{n}: u8,").unwrap();
    }
    out.push_str("}\n");
    let path = Path::new(&env::var_os("OUT_DIR").unwrap()).join("wide_types.rs");
    fs::write(path, out).unwrap();
    println!("cargo:rerun-if-changed=build.rs");
}
