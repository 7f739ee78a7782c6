//! Derives all six traits on a small inventory model and shows each format's
//! text or bytes and the value read back from them.
//!
//! Run with `cargo run -p tarnwick --example roundtrip`.

use std::collections::BTreeMap;

use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

// serde's attribute names: in JSON `{"state":"used","detail":{"wear":2}}`;
// RON and binary keep their own enum forms.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
#[twk(tag = "state", content = "detail", rename_all = "snake_case")]
enum Condition {
    New,
    Used { wear: u8 },
    Refurbished(String),
}

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
#[twk(rename_all = "camelCase")]
struct Item {
    sku: u32,
    name: String,
    #[twk(rename = "priceCents")]
    price: u64,
    #[twk(default, skip_serializing_if = "Vec::is_empty")]
    tags: Vec<String>,
    condition: Condition,
    discontinued: Option<bool>,
}

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
struct Inventory {
    warehouse: String,
    items: Vec<Item>,
    stock: BTreeMap<String, u32>,
}

fn sample() -> Inventory {
    let items = vec![
        Item {
            sku: 1001,
            name: "Brass telescope \"Mk II\"".into(),
            price: 12_999,
            tags: vec!["optics".into(), "outdoor".into()],
            condition: Condition::New,
            discontinued: None,
        },
        Item {
            sku: 1002,
            name: "Field notebook".into(),
            price: 850,
            tags: vec![],
            condition: Condition::Used { wear: 2 },
            discontinued: Some(false),
        },
        Item {
            sku: 1003,
            name: "Compass".into(),
            price: 2_400,
            tags: vec!["navigation".into()],
            condition: Condition::Refurbished("new needle".into()),
            discontinued: Some(true),
        },
    ];
    let stock = items
        .iter()
        .map(|i| (i.sku.to_string(), i.sku % 7))
        .collect();
    Inventory {
        warehouse: "Tarnwick North".into(),
        items,
        stock,
    }
}

fn main() -> Result<(), Box<dyn std::error::Error>> {
    let inventory = sample();
    println!(
        "An inventory of {} items, written in each format and read back.\n",
        inventory.items.len()
    );

    let json = inventory.serialize_json();
    println!("JSON, {} bytes (serialize_json):\n{json}", json.len());
    assert_eq!(Inventory::deserialize_json(&json)?, inventory);
    println!("read back with Inventory::deserialize_json: equal\n");

    let ron = inventory.serialize_ron();
    println!("RON, {} bytes (serialize_ron):\n{ron}", ron.len());
    assert_eq!(Inventory::deserialize_ron(&ron)?, inventory);
    println!("read back with Inventory::deserialize_ron: equal\n");

    let bin = inventory.serialize_bin();
    let preview: Vec<String> = bin.iter().take(32).map(|b| format!("{b:02x}")).collect();
    println!(
        "binary, {} bytes (serialize_bin), the first 32:\n{}",
        bin.len(),
        preview.join(" ")
    );
    assert_eq!(Inventory::deserialize_bin(&bin)?, inventory);
    println!("read back with Inventory::deserialize_bin: equal\n");

    println!("Bad input is an error that says what and where:");
    let negative = json.replacen("\"sku\":1002", "\"sku\":-1002", 1);
    match Inventory::deserialize_json(&negative) {
        Ok(_) => println!("  unexpectedly accepted a negative sku"),
        Err(e) => println!("  JSON with a negative sku: {e}"),
    }
    let unknown = ron.replacen("New", "Mint", 1);
    match Inventory::deserialize_ron(&unknown) {
        Ok(_) => println!("  unexpectedly accepted an unknown condition"),
        Err(e) => println!("  RON with an unknown condition: {e}"),
    }
    match Inventory::deserialize_bin(&bin[..bin.len() / 2]) {
        Ok(_) => println!("  unexpectedly accepted truncated bytes"),
        Err(e) => println!("  binary cut in half: {e}"),
    }
    Ok(())
}
