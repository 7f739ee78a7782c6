//! Derives all six traits on a small inventory model and shows each format's
//! text or bytes and the value read back from them.
//!
//! Run with `cargo run -p tarnwick --example roundtrip`.

use std::collections::BTreeMap;

use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
enum Condition {
    New,
    Used { wear: u8 },
    Refurbished(String),
}

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
struct Item {
    sku: u32,
    name: String,
    #[twk(rename = "price_cents")]
    price: u64,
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
            price: 129_99,
            tags: vec!["optics".into(), "outdoor".into()],
            condition: Condition::New,
            discontinued: None,
        },
        Item {
            sku: 1002,
            name: "Field notebook".into(),
            price: 8_50,
            tags: vec![],
            condition: Condition::Used { wear: 2 },
            discontinued: Some(false),
        },
        Item {
            sku: 1003,
            name: "Compass".into(),
            price: 24_00,
            tags: vec!["navigation".into()],
            condition: Condition::Refurbished("new needle".into()),
            discontinued: Some(true),
        },
    ];
    let stock = items.iter().map(|i| (i.sku.to_string(), i.sku % 7)).collect();
    Inventory { warehouse: "Tarnwick North".into(), items, stock }
}

fn main() -> Result<(), Box<dyn std::error::Error>> {
    let inventory = sample();

    let json = inventory.serialize_json();
    println!("JSON ({} bytes):\n{json}\n", json.len());
    let from_json = Inventory::deserialize_json(&json)?;
    assert_eq!(from_json, inventory);
    println!("JSON round trip: ok\n");

    let ron = inventory.serialize_ron();
    println!("RON ({} bytes):\n{ron}\n", ron.len());
    let from_ron = Inventory::deserialize_ron(&ron)?;
    assert_eq!(from_ron, inventory);
    println!("RON round trip: ok\n");

    let bin = inventory.serialize_bin();
    let preview: Vec<String> = bin.iter().take(32).map(|b| format!("{b:02x}")).collect();
    println!("binary ({} bytes), first 32: {}", bin.len(), preview.join(" "));
    let from_bin = Inventory::deserialize_bin(&bin)?;
    assert_eq!(from_bin, inventory);
    println!("binary round trip: ok\n");

    // Errors say what went wrong and where.
    let broken = json.replacen("\"sku\":1002", "\"sku\":-1002", 1);
    match Inventory::deserialize_json(&broken) {
        Ok(_) => println!("unexpectedly accepted a negative sku"),
        Err(e) => println!("reading a broken document fails with: {e}"),
    }
    match Inventory::deserialize_bin(&bin[..bin.len() / 2]) {
        Ok(_) => println!("unexpectedly accepted truncated bytes"),
        Err(e) => println!("reading truncated bytes fails with: {e}"),
    }
    Ok(())
}
