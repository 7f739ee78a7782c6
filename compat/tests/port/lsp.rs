//! The Language Server Protocol's messages, from `lsp-types` 0.95.1 (MIT):
//! declarations as the crate has them, `#[twk(...)]` beside every
//! `#[serde(...)]`. Those that use `untagged`, `flatten` or `tag`, and
//! those holding one, are in `lsp_tagged.rs`.
//!
//! Stand-ins: `url::Url` is `String`; `serde_json::Value` is the local `Any`
//! and `serde_json::Map` a `BTreeMap` of it (serde_json's map is sorted).

#[cfg(test)]
use crate::port::support::check;
use crate::port::support::Any;
use serde::{Deserialize, Serialize};
use std::borrow::Cow;
use std::collections::BTreeMap;
use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

pub(super) type Url = String;
pub(super) type Value = Any;

// src/call_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CallHierarchyItem {
    pub name: String,
    pub kind: SymbolKind,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tags: Option<Vec<SymbolTag>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub detail: Option<String>,
    pub uri: Url,
    pub range: Range,
    pub selection_range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub data: Option<Value>,
}

// src/call_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CallHierarchyIncomingCall {
    pub from: CallHierarchyItem,
    pub from_ranges: Vec<Range>,
}

// src/call_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CallHierarchyOutgoingCall {
    pub to: CallHierarchyItem,
    pub from_ranges: Vec<Range>,
}

// src/call_hierarchy.rs
pub type CallHierarchyClientCapabilities = DynamicRegistrationClientCapabilities;

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeActionClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub code_action_literal_support: Option<CodeActionLiteralSupport>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub is_preferred_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub disabled_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub data_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resolve_support: Option<CodeActionCapabilityResolveSupport>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub honors_change_annotations: Option<bool>,
}

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeActionCapabilityResolveSupport {
    pub properties: Vec<String>,
}

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeActionLiteralSupport {
    pub code_action_kind: CodeActionKindLiteralSupport,
}

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeActionKindLiteralSupport {
    pub value_set: Vec<String>,
}

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
// serde writes a newtype struct as its field: `transparent` in tarnwick.
#[twk(transparent)]
pub struct CodeActionKind(Cow<'static, str>);

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeActionDisabled {
    pub reason: String,
}

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct CodeActionTriggerKind(i32);

// src/code_lens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeLensOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resolve_provider: Option<bool>,
}

// src/code_lens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeLens {
    pub range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub command: Option<Command>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub data: Option<Value>,
}

// src/code_lens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeLensWorkspaceClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub refresh_support: Option<bool>,
}

// src/code_lens.rs
pub type CodeLensClientCapabilities = DynamicRegistrationClientCapabilities;

// src/color.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ColorProviderOptions {}

// src/color.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct StaticTextDocumentColorProviderOptions {
    pub document_selector: Option<DocumentSelector>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub id: Option<String>,
}

// src/color.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ColorInformation {
    pub range: Range,
    pub color: Color,
}

// src/color.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Color {
    pub red: f32,
    pub green: f32,
    pub blue: f32,
    pub alpha: f32,
}

// src/color.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ColorPresentation {
    pub label: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub text_edit: Option<TextEdit>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub additional_text_edits: Option<Vec<TextEdit>>,
}

// src/color.rs
pub type DocumentColorClientCapabilities = DynamicRegistrationClientCapabilities;

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct InsertTextFormat(i32);

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct CompletionItemKind(i32);

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionItemCapability {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub snippet_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub commit_characters_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub documentation_format: Option<Vec<MarkupKind>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub deprecated_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub preselect_support: Option<bool>,
    #[serde(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "TagSupport::deserialize_compat"
    )]
    #[twk(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "twk_de::tag_support_compat"
    )]
    pub tag_support: Option<TagSupport<CompletionItemTag>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub insert_replace_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resolve_support: Option<CompletionItemCapabilityResolveSupport>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub insert_text_mode_support: Option<InsertTextModeSupport>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub label_details_support: Option<bool>,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionItemCapabilityResolveSupport {
    pub properties: Vec<String>,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InsertTextModeSupport {
    pub value_set: Vec<InsertTextMode>,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct InsertTextMode(i32);

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct CompletionItemTag(i32);

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionItemKindCapability {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub value_set: Option<Vec<CompletionItemKind>>,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionListCapability {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub item_defaults: Option<Vec<String>>,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub completion_item: Option<CompletionItemCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub completion_item_kind: Option<CompletionItemKindCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub context_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub insert_text_mode: Option<InsertTextMode>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub completion_list: Option<CompletionListCapability>,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InsertReplaceEdit {
    pub new_text: String,
    pub insert: Range,
    pub replace: Range,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionOptionsCompletionItem {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub label_details_support: Option<bool>,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionContext {
    pub trigger_kind: CompletionTriggerKind,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub trigger_character: Option<String>,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct CompletionTriggerKind(i32);

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionItemLabelDetails {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub detail: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub description: Option<String>,
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DiagnosticClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub related_document_support: Option<bool>,
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct UnchangedDocumentDiagnosticReport {
    pub result_id: String,
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DiagnosticServerCancellationData {
    pub retrigger_request: bool,
}

// src/document_highlight.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DocumentHighlight {
    pub range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub kind: Option<DocumentHighlightKind>,
}

// src/document_highlight.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct DocumentHighlightKind(i32);

// src/document_highlight.rs
pub type DocumentHighlightClientCapabilities = DynamicRegistrationClientCapabilities;

// src/document_link.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentLinkClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tooltip_support: Option<bool>,
}

// src/document_link.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DocumentLink {
    pub range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub target: Option<Url>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tooltip: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub data: Option<Value>,
}

// src/document_symbols.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentSymbolClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub symbol_kind: Option<SymbolKindCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub hierarchical_document_symbol_support: Option<bool>,
    #[serde(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "TagSupport::deserialize_compat"
    )]
    #[twk(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "twk_de::tag_support_compat"
    )]
    pub tag_support: Option<TagSupport<SymbolTag>>,
}

// src/document_symbols.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentSymbol {
    pub name: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub detail: Option<String>,
    pub kind: SymbolKind,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tags: Option<Vec<SymbolTag>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub deprecated: Option<bool>,
    pub range: Range,
    pub selection_range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub children: Option<Vec<DocumentSymbol>>,
}

// src/document_symbols.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SymbolInformation {
    pub name: String,
    pub kind: SymbolKind,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tags: Option<Vec<SymbolTag>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub deprecated: Option<bool>,
    pub location: Location,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub container_name: Option<String>,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceFileOperationsClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub did_create: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub will_create: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub did_rename: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub will_rename: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub did_delete: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub will_delete: Option<bool>,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceFileOperationsServerCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub did_create: Option<FileOperationRegistrationOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub will_create: Option<FileOperationRegistrationOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub did_rename: Option<FileOperationRegistrationOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub will_rename: Option<FileOperationRegistrationOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub did_delete: Option<FileOperationRegistrationOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub will_delete: Option<FileOperationRegistrationOptions>,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FileOperationRegistrationOptions {
    pub filters: Vec<FileOperationFilter>,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FileOperationFilter {
    pub scheme: Option<String>,
    pub pattern: FileOperationPattern,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "lowercase")]
#[twk(rename_all = "lowercase")]
pub enum FileOperationPatternKind {
    File,
    Folder,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FileOperationPatternOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub ignore_case: Option<bool>,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FileOperationPattern {
    pub glob: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub matches: Option<FileOperationPatternKind>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub options: Option<FileOperationPatternOptions>,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CreateFilesParams {
    pub files: Vec<FileCreate>,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FileCreate {
    pub uri: String,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct RenameFilesParams {
    pub files: Vec<FileRename>,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FileRename {
    pub old_uri: String,
    pub new_uri: String,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DeleteFilesParams {
    pub files: Vec<FileDelete>,
}

// src/file_operations.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FileDelete {
    pub uri: String,
}

// src/folding_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct FoldingProviderOptions {}

// src/folding_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FoldingRangeKindCapability {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub value_set: Option<Vec<FoldingRangeKind>>,
}

// src/folding_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FoldingRangeCapability {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub collapsed_text: Option<bool>,
}

// src/folding_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FoldingRangeClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub range_limit: Option<u32>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub line_folding_only: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub folding_range_kind: Option<FoldingRangeKindCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub folding_range: Option<FoldingRangeCapability>,
}

// src/folding_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "lowercase")]
#[twk(rename_all = "lowercase")]
pub enum FoldingRangeKind {
    Comment,
    Imports,
    Region,
}

// src/folding_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FoldingRange {
    pub start_line: u32,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub start_character: Option<u32>,
    pub end_line: u32,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub end_character: Option<u32>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub kind: Option<FoldingRangeKind>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub collapsed_text: Option<String>,
}

// src/formatting.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentOnTypeFormattingOptions {
    pub first_trigger_character: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub more_trigger_character: Option<Vec<String>>,
}

// src/formatting.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentOnTypeFormattingRegistrationOptions {
    pub document_selector: Option<DocumentSelector>,
    pub first_trigger_character: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub more_trigger_character: Option<Vec<String>>,
}

// src/formatting.rs
pub type DocumentFormattingClientCapabilities = DynamicRegistrationClientCapabilities;

// src/formatting.rs
pub type DocumentRangeFormattingClientCapabilities = DynamicRegistrationClientCapabilities;

// src/formatting.rs
pub type DocumentOnTypeFormattingClientCapabilities = DynamicRegistrationClientCapabilities;

// src/hover.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct HoverClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub content_format: Option<Vec<MarkupKind>>,
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlayHintClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resolve_support: Option<InlayHintResolveClientCapabilities>,
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct InlayHintKind(i32);

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlayHintResolveClientCapabilities {
    pub properties: Vec<String>,
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlayHintWorkspaceClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub refresh_support: Option<bool>,
}

// src/inline_completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlineCompletionClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
}

// src/inline_completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
// serde writes a newtype struct as its field: `transparent` in tarnwick.
#[twk(transparent)]
pub struct InlineCompletionTriggerKind(i32);

// src/inline_completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct SelectedCompletionInfo {
    pub range: Range,
    pub text: String,
}

// src/inline_completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlineCompletionContext {
    pub trigger_kind: InlineCompletionTriggerKind,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub selected_completion_info: Option<SelectedCompletionInfo>,
}

// src/inline_completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct InlineCompletionList {
    pub items: Vec<InlineCompletionItem>,
}

// src/inline_completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlineCompletionItem {
    pub insert_text: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub filter_text: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub range: Option<Range>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub command: Option<Command>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub insert_text_format: Option<InsertTextFormat>,
}

// src/inline_value.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlineValueContext {
    pub frame_id: i32,
    pub stopped_location: Range,
}

// src/inline_value.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct InlineValueText {
    pub range: Range,
    pub text: String,
}

// src/inline_value.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlineValueVariableLookup {
    pub range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub variable_name: Option<String>,
    pub case_sensitive_lookup: bool,
}

// src/inline_value.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlineValueEvaluatableExpression {
    pub range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub expression: Option<String>,
}

// src/inline_value.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlineValueWorkspaceClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub refresh_support: Option<bool>,
}

// src/inline_value.rs
pub type InlineValueClientCapabilities = DynamicRegistrationClientCapabilities;

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Position {
    pub line: u32,
    pub character: u32,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Range {
    pub start: Position,
    pub end: Position,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Location {
    pub uri: Url,
    pub range: Range,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LocationLink {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub origin_selection_range: Option<Range>,
    pub target_uri: Url,
    pub target_range: Range,
    pub target_selection_range: Range,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
// serde writes a newtype struct as its field: `transparent` in tarnwick.
#[twk(transparent)]
pub struct PositionEncodingKind(std::borrow::Cow<'static, str>);

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeDescription {
    pub href: Url,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct DiagnosticSeverity(i32);

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DiagnosticRelatedInformation {
    pub location: Location,
    pub message: String,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct DiagnosticTag(i32);

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Command {
    pub title: String,
    pub command: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub arguments: Option<Vec<Value>>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TextEdit {
    pub range: Range,
    pub new_text: String,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ChangeAnnotation {
    pub label: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub needs_confirmation: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub description: Option<String>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ChangeAnnotationWorkspaceEditClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub groups_on_label: Option<bool>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CreateFileOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub overwrite: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub ignore_if_exists: Option<bool>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CreateFile {
    pub uri: Url,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub options: Option<CreateFileOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub annotation_id: Option<ChangeAnnotationIdentifier>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct RenameFileOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub overwrite: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub ignore_if_exists: Option<bool>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct RenameFile {
    pub old_uri: Url,
    pub new_uri: Url,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub options: Option<RenameFileOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub annotation_id: Option<ChangeAnnotationIdentifier>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DeleteFileOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub recursive: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub ignore_if_not_exists: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub annotation_id: Option<ChangeAnnotationIdentifier>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DeleteFile {
    pub uri: Url,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub options: Option<DeleteFileOptions>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ConfigurationParams {
    pub items: Vec<ConfigurationItem>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ConfigurationItem {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub scope_uri: Option<Url>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub section: Option<String>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct TextDocumentIdentifier {
    pub uri: Url,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TextDocumentItem {
    pub uri: Url,
    pub language_id: String,
    pub version: i32,
    pub text: String,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct VersionedTextDocumentIdentifier {
    pub uri: Url,
    pub version: i32,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct OptionalVersionedTextDocumentIdentifier {
    pub uri: Url,
    pub version: Option<i32>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TextDocumentPositionParams {
    pub text_document: TextDocumentIdentifier,
    pub position: Position,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DocumentFilter {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub language: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub scheme: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub pattern: Option<String>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ClientInfo {
    pub name: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub version: Option<String>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct InitializedParams {}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DynamicRegistrationClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct GotoCapability {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub link_support: Option<bool>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceEditClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub document_changes: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resource_operations: Option<Vec<ResourceOperationKind>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub failure_handling: Option<FailureHandlingKind>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub normalizes_line_endings: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub change_annotation_support: Option<ChangeAnnotationWorkspaceEditClientCapabilities>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "lowercase")]
#[twk(rename_all = "lowercase")]
pub enum ResourceOperationKind {
    Create,
    Rename,
    Delete,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub enum FailureHandlingKind {
    Abort,
    Transactional,
    TextOnlyTransactional,
    Undo,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct SymbolKind(i32);

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SymbolKindCapability {
    pub value_set: Option<Vec<SymbolKind>>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub apply_edit: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub workspace_edit: Option<WorkspaceEditClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub did_change_configuration: Option<DidChangeConfigurationClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub did_change_watched_files: Option<DidChangeWatchedFilesClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub symbol: Option<WorkspaceSymbolClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub execute_command: Option<ExecuteCommandClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub workspace_folders: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub configuration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub semantic_tokens: Option<SemanticTokensWorkspaceClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub code_lens: Option<CodeLensWorkspaceClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub file_operations: Option<WorkspaceFileOperationsClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub inline_value: Option<InlineValueWorkspaceClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub inlay_hint: Option<InlayHintWorkspaceClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub diagnostic: Option<DiagnosticWorkspaceClientCapabilities>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TextDocumentSyncClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub will_save: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub will_save_wait_until: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub did_save: Option<bool>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct PublishDiagnosticsClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub related_information: Option<bool>,
    #[serde(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "TagSupport::deserialize_compat"
    )]
    #[twk(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "twk_de::tag_support_compat"
    )]
    pub tag_support: Option<TagSupport<DiagnosticTag>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub version_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub code_description_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub data_support: Option<bool>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TagSupport<T> {
    pub value_set: Vec<T>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct GeneralClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub regular_expressions: Option<RegularExpressionsClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub markdown: Option<MarkdownClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub stale_request_support: Option<StaleRequestSupportClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub position_encodings: Option<Vec<PositionEncodingKind>>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct StaleRequestSupportClientCapabilities {
    pub cancel: bool,
    pub retry_on_content_modified: Vec<String>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct RegularExpressionsClientCapabilities {
    pub engine: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub version: Option<String>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct MarkdownClientCapabilities {
    pub parser: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub version: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub allowed_tags: Option<Vec<String>>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ServerInfo {
    pub name: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub version: Option<String>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct InitializeError {
    pub retry: bool,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct TextDocumentSyncKind(i32);

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SaveOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub include_text: Option<bool>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Registration {
    pub id: String,
    pub method: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub register_options: Option<Value>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct RegistrationParams {
    pub registrations: Vec<Registration>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TextDocumentRegistrationOptions {
    pub document_selector: Option<DocumentSelector>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct StaticRegistrationOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub id: Option<String>,
}

// src/progress.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkDoneProgressOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub work_done_progress: Option<bool>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct StaticTextDocumentRegistrationOptions {
    pub document_selector: Option<DocumentSelector>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub id: Option<String>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Unregistration {
    pub id: String,
    pub method: String,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct UnregistrationParams {
    pub unregisterations: Vec<Unregistration>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DidChangeConfigurationParams {
    pub settings: Value,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DidOpenTextDocumentParams {
    pub text_document: TextDocumentItem,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DidChangeTextDocumentParams {
    pub text_document: VersionedTextDocumentIdentifier,
    pub content_changes: Vec<TextDocumentContentChangeEvent>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TextDocumentContentChangeEvent {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub range: Option<Range>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub range_length: Option<u32>,
    pub text: String,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TextDocumentChangeRegistrationOptions {
    pub document_selector: Option<DocumentSelector>,
    pub sync_kind: i32,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WillSaveTextDocumentParams {
    pub text_document: TextDocumentIdentifier,
    pub reason: TextDocumentSaveReason,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct TextDocumentSaveReason(i32);

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DidCloseTextDocumentParams {
    pub text_document: TextDocumentIdentifier,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DidSaveTextDocumentParams {
    pub text_document: TextDocumentIdentifier,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub text: Option<String>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DidChangeWatchedFilesClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub relative_pattern_support: Option<bool>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DidChangeWatchedFilesParams {
    pub changes: Vec<FileEvent>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct FileChangeType(i32);

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct FileEvent {
    pub uri: Url,
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    pub typ: FileChangeType,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct LanguageString {
    pub language: String,
    pub value: String,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ApplyWorkspaceEditResponse {
    pub applied: bool,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub failure_reason: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub failed_change: Option<u32>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "lowercase")]
#[twk(rename_all = "lowercase")]
pub enum MarkupKind {
    PlainText,
    Markdown,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct MarkupContent {
    pub kind: MarkupKind,
    pub value: String,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct SymbolTag(i32);

// src/lib.rs
pub type LSPAny = Any;

// src/lib.rs
pub type LSPObject = BTreeMap<String, Any>;

// src/lib.rs
pub type LSPArray = Vec<Any>;

// src/lib.rs
pub type ChangeAnnotationIdentifier = String;

// src/lib.rs
pub type DidChangeConfigurationClientCapabilities = DynamicRegistrationClientCapabilities;

// src/lib.rs
pub type DocumentSelector = Vec<DocumentFilter>;

// src/lib.rs
pub type ExecuteCommandClientCapabilities = DynamicRegistrationClientCapabilities;

// src/lib.rs
pub type Pattern = String;

// src/linked_editing.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinkedEditingRanges {
    pub ranges: Vec<Range>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub word_pattern: Option<String>,
}

// src/linked_editing.rs
pub type LinkedEditingRangeClientCapabilities = DynamicRegistrationClientCapabilities;

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ToolInfo {
    pub name: String,
    #[serde(default = "Default::default")]
    #[twk(default_with = "Default::default")]
    #[serde(skip_serializing_if = "Vec::is_empty")]
    #[twk(skip_serializing_if = "Vec::is_empty")]
    pub args: Vec<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub version: Option<String>,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub enum Encoding {
    #[serde(rename = "utf-16")]
    #[twk(rename = "utf-16")]
    Utf16,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DefinitionTag {
    text: String,
    kind: SymbolKind,
    #[serde(default)]
    #[twk(default)]
    #[serde(skip_serializing_if = "std::ops::Not::not")]
    #[twk(skip_serializing_if = "std::ops::Not::not")]
    deprecated: bool,
    full_range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    detail: Option<String>,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DeclarationTag {
    text: String,
    kind: SymbolKind,
    #[serde(default)]
    #[twk(default)]
    deprecated: bool,
    full_range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    detail: Option<String>,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ReferenceTag {
    text: String,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct UnknownTag {
    text: String,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub enum EventKind {
    Begin,
    End,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub enum EventScope {
    Document,
    Project,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub enum ItemKind {
    Declarations,
    Definitions,
    References,
    ReferenceResults,
    ImplementationResults,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Document {
    pub uri: Url,
    pub language_id: String,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ResultSet {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub key: Option<String>,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Project {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resource: Option<Url>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub content: Option<String>,
    pub kind: String,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct MetaData {
    pub version: String,
    pub project_root: Url,
    pub position_encoding: Encoding,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tool_info: Option<ToolInfo>,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Repository {
    pub r#type: String,
    pub url: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub commit_id: Option<String>,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct PackageInformation {
    pub name: String,
    pub manager: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub uri: Option<Url>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub content: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub repository: Option<Repository>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub version: Option<String>,
}

// src/moniker.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub enum UniquenessLevel {
    Document,
    Project,
    Group,
    Scheme,
    Global,
}

// src/moniker.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub enum MonikerKind {
    Import,
    Export,
    Local,
}

// src/moniker.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Moniker {
    pub scheme: String,
    pub identifier: String,
    pub unique: UniquenessLevel,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub kind: Option<MonikerKind>,
}

// src/moniker.rs
pub type MonikerClientCapabilities = DynamicRegistrationClientCapabilities;

// src/progress.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkDoneProgressBegin {
    pub title: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub cancellable: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub message: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub percentage: Option<u32>,
}

// src/progress.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkDoneProgressReport {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub cancellable: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub message: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub percentage: Option<u32>,
}

// src/progress.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkDoneProgressEnd {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub message: Option<String>,
}

// src/references.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ReferenceContext {
    pub include_declaration: bool,
}

// src/references.rs
pub type ReferenceClientCapabilities = DynamicRegistrationClientCapabilities;

// src/rename.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct RenameClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub prepare_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub prepare_support_default_behavior: Option<PrepareSupportDefaultBehavior>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub honors_change_annotations: Option<bool>,
}

// src/rename.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct PrepareSupportDefaultBehavior(i32);

// src/selection_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SelectionRangeClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
}

// src/selection_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SelectionRange {
    pub range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub parent: Option<Box<SelectionRange>>,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
// serde writes a newtype struct as its field: `transparent` in tarnwick.
#[twk(transparent)]
pub struct SemanticTokenType(Cow<'static, str>);

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
// serde writes a newtype struct as its field: `transparent` in tarnwick.
#[twk(transparent)]
pub struct SemanticTokenModifier(Cow<'static, str>);

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
// serde writes a newtype struct as its field: `transparent` in tarnwick.
#[twk(transparent)]
pub struct TokenFormat(Cow<'static, str>);

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensLegend {
    pub token_types: Vec<SemanticTokenType>,
    pub token_modifiers: Vec<SemanticTokenModifier>,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokens {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub result_id: Option<String>,
    #[serde(
        deserialize_with = "SemanticToken::deserialize_tokens",
        serialize_with = "SemanticToken::serialize_tokens"
    )]
    #[twk(with = "semantic_tokens")]
    pub data: Vec<SemanticToken>,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensPartialResult {
    #[serde(
        deserialize_with = "SemanticToken::deserialize_tokens",
        serialize_with = "SemanticToken::serialize_tokens"
    )]
    #[twk(with = "semantic_tokens")]
    pub data: Vec<SemanticToken>,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensEdit {
    pub start: u32,
    pub delete_count: u32,
    #[serde(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "SemanticToken::deserialize_tokens_opt",
        serialize_with = "SemanticToken::serialize_tokens_opt"
    )]
    #[twk(
        default,
        skip_serializing_if = "Option::is_none",
        with = "semantic_tokens_opt"
    )]
    pub data: Option<Vec<SemanticToken>>,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensDelta {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub result_id: Option<String>,
    pub edits: Vec<SemanticTokensEdit>,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensWorkspaceClientCapabilities {
    pub refresh_support: Option<bool>,
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SignatureInformationSettings {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub documentation_format: Option<Vec<MarkupKind>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub parameter_information: Option<ParameterInformationSettings>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub active_parameter_support: Option<bool>,
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ParameterInformationSettings {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub label_offset_support: Option<bool>,
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SignatureHelpClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub signature_information: Option<SignatureInformationSettings>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub context_support: Option<bool>,
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct SignatureHelpTriggerKind(i32);

// src/trace.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct SetTraceParams {
    pub value: TraceValue,
}

// src/trace.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub enum TraceValue {
    Off,
    Messages,
    Verbose,
}

// src/trace.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LogTraceParams {
    pub message: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub verbose: Option<String>,
}

// src/type_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TypeHierarchyItem {
    pub name: String,
    pub kind: SymbolKind,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tags: Option<SymbolTag>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub detail: Option<String>,
    pub uri: Url,
    pub range: Range,
    pub selection_range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub data: Option<LSPAny>,
}

// src/type_hierarchy.rs
pub type TypeHierarchyClientCapabilities = DynamicRegistrationClientCapabilities;

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct MessageType(i32);

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WindowClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub work_done_progress: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub show_message: Option<ShowMessageRequestClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub show_document: Option<ShowDocumentClientCapabilities>,
}

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ShowMessageRequestClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub message_action_item: Option<MessageActionItemCapabilities>,
}

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct MessageActionItemCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub additional_properties_support: Option<bool>,
}

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct LogMessageParams {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    pub typ: MessageType,
    pub message: String,
}

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ShowMessageParams {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    pub typ: MessageType,
    pub message: String,
}

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ShowDocumentClientCapabilities {
    pub support: bool,
}

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ShowDocumentParams {
    pub uri: Url,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub external: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub take_focus: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub selection: Option<Range>,
}

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ShowDocumentResult {
    pub success: bool,
}

// src/workspace_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DiagnosticWorkspaceClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub refresh_support: Option<bool>,
}

// src/workspace_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct PreviousResultId {
    pub uri: Url,
    pub value: String,
}

// src/workspace_folders.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceFolder {
    pub uri: Url,
    pub name: String,
}

// src/workspace_folders.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DidChangeWorkspaceFoldersParams {
    pub event: WorkspaceFoldersChangeEvent,
}

// src/workspace_folders.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceFoldersChangeEvent {
    pub added: Vec<WorkspaceFolder>,
    pub removed: Vec<WorkspaceFolder>,
}

// src/workspace_symbols.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceSymbolClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub symbol_kind: Option<SymbolKindCapability>,
    #[serde(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "TagSupport::deserialize_compat"
    )]
    #[twk(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "twk_de::tag_support_compat"
    )]
    pub tag_support: Option<TagSupport<SymbolTag>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resolve_support: Option<WorkspaceSymbolResolveSupportCapability>,
}

// src/workspace_symbols.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct WorkspaceSymbolResolveSupportCapability {
    pub properties: Vec<String>,
}

// src/workspace_symbols.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct WorkspaceLocation {
    pub uri: Url,
}

// src/semantic_tokens.rs: no serde derives upstream; written as five
// numbers each in a flat array.
#[derive(Debug, Eq, PartialEq, Copy, Clone, Default)]
pub struct SemanticToken {
    pub delta_line: u32,
    pub delta_start: u32,
    pub length: u32,
    pub token_type: u32,
    pub token_modifiers_bitset: u32,
}

// Upstream's serde functions.
impl SemanticToken {
    fn from_flat(data: &[u32]) -> Result<Vec<SemanticToken>, &'static str> {
        let chunks = data.chunks_exact(5);
        if !chunks.remainder().is_empty() {
            return Err("Length is not divisible by 5");
        }
        Ok(chunks
            .map(|c| SemanticToken {
                delta_line: c[0],
                delta_start: c[1],
                length: c[2],
                token_type: c[3],
                token_modifiers_bitset: c[4],
            })
            .collect())
    }

    fn flat(tokens: &[SemanticToken]) -> Vec<u32> {
        let each = |t: &SemanticToken| {
            [
                t.delta_line,
                t.delta_start,
                t.length,
                t.token_type,
                t.token_modifiers_bitset,
            ]
        };
        tokens.iter().flat_map(each).collect()
    }

    fn deserialize_tokens<'de, D: serde::Deserializer<'de>>(
        d: D,
    ) -> Result<Vec<SemanticToken>, D::Error> {
        let data = Vec::<u32>::deserialize(d)?;
        Self::from_flat(&data).map_err(serde::de::Error::custom)
    }

    fn serialize_tokens<S: serde::Serializer>(
        tokens: &[SemanticToken],
        s: S,
    ) -> Result<S::Ok, S::Error> {
        Self::flat(tokens).serialize(s)
    }

    fn deserialize_tokens_opt<'de, D: serde::Deserializer<'de>>(
        d: D,
    ) -> Result<Option<Vec<SemanticToken>>, D::Error> {
        match Option::<Vec<u32>>::deserialize(d)? {
            Some(data) => Self::from_flat(&data)
                .map(Some)
                .map_err(serde::de::Error::custom),
            None => Ok(None),
        }
    }

    fn serialize_tokens_opt<S: serde::Serializer>(
        data: &Option<Vec<SemanticToken>>,
        s: S,
    ) -> Result<S::Ok, S::Error> {
        data.as_deref().map(Self::flat).serialize(s)
    }
}

/// The tokens for tarnwick, in every format: a `with` module, since its
/// `serialize_with` functions take each format's own state.
mod semantic_tokens {
    use super::SemanticToken;
    use core::str::Chars;
    use tarnwick::{
        DeBin, DeBinErr, DeJson, DeJsonErr, DeJsonState, DeRon, DeRonErr, DeRonState, SerBin,
        SerJson, SerJsonState, SerRon, SerRonState,
    };

    type Tokens = Vec<SemanticToken>;

    pub fn ser_json(v: &Tokens, d: usize, s: &mut SerJsonState) {
        SemanticToken::flat(v).ser_json(d, s)
    }
    pub fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Tokens, DeJsonErr> {
        let data = Vec::<u32>::de_json(s, i)?;
        SemanticToken::from_flat(&data).map_err(|e| s.err_msg(e))
    }
    pub fn ser_ron(v: &Tokens, d: usize, s: &mut SerRonState) {
        SemanticToken::flat(v).ser_ron(d, s)
    }
    pub fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Tokens, DeRonErr> {
        let data = Vec::<u32>::de_ron(s, i)?;
        SemanticToken::from_flat(&data)
            .map_err(|e| DeRonErr::io(std::io::Error::new(std::io::ErrorKind::InvalidData, e)))
    }
    pub fn ser_bin(v: &Tokens, s: &mut Vec<u8>) {
        SemanticToken::flat(v).ser_bin(s)
    }
    pub fn de_bin(o: &mut usize, d: &[u8]) -> Result<Tokens, DeBinErr> {
        let data = Vec::<u32>::de_bin(o, d)?;
        SemanticToken::from_flat(&data).map_err(|e| DeBinErr::custom(e, *o, d.len()))
    }
}

/// The same around an `Option`.
mod semantic_tokens_opt {
    use super::{semantic_tokens as each, SemanticToken};
    use core::str::Chars;
    use tarnwick::{
        DeBin, DeBinErr, DeJsonErr, DeJsonState, DeRonErr, DeRonState, SerJsonState, SerRonState,
    };

    type Tokens = Option<Vec<SemanticToken>>;

    pub fn ser_json(v: &Tokens, d: usize, s: &mut SerJsonState) {
        match v {
            Some(v) => each::ser_json(v, d, s),
            None => s.out.push_str("null"),
        }
    }
    pub fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Tokens, DeJsonErr> {
        // A null reads as None as it does for any Option.
        if s.tok == tarnwick::DeJsonTok::Null {
            return Option::<u8>::de_json(s, i).map(|_| None);
        }
        each::de_json(s, i).map(Some)
    }
    pub fn ser_ron(v: &Tokens, d: usize, s: &mut SerRonState) {
        match v {
            Some(v) => each::ser_ron(v, d, s),
            None => s.out.push_str("None"),
        }
    }
    pub fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Tokens, DeRonErr> {
        each::de_ron(s, i).map(Some)
    }
    pub fn ser_bin(v: &Tokens, s: &mut Vec<u8>) {
        v.is_some().ser_bin(s);
        if let Some(v) = v {
            each::ser_bin(v, s)
        }
    }
    pub fn de_bin(o: &mut usize, d: &[u8]) -> Result<Tokens, DeBinErr> {
        if bool::de_bin(o, d)? {
            each::de_bin(o, d).map(Some)
        } else {
            Ok(None)
        }
    }
    use tarnwick::{DeJson, SerBin};
}

// src/lib.rs: upstream's reader of a tag support that older clients give
// as a bare boolean.
impl<T> TagSupport<T> {
    fn deserialize_compat<'de, S>(serializer: S) -> Result<Option<TagSupport<T>>, S::Error>
    where
        S: serde::Deserializer<'de>,
        T: serde::Deserialize<'de>,
    {
        Ok(
            match Option::<serde_json::Value>::deserialize(serializer)
                .map_err(serde::de::Error::custom)?
            {
                Some(serde_json::Value::Bool(false)) => None,
                Some(serde_json::Value::Bool(true)) => Some(TagSupport { value_set: vec![] }),
                Some(other) => {
                    Some(TagSupport::<T>::deserialize(other).map_err(serde::de::Error::custom)?)
                }
                None => None,
            },
        )
    }
}

/// A `TagSupport` that JSON may give as a boolean (tarnwick's writers give
/// the object).
#[derive(Debug, Clone, PartialEq)]
struct TagSupportCompat<T>(Option<TagSupport<T>>);

impl<T: DeJson> DeJson for TagSupportCompat<T> {
    fn de_json(
        s: &mut tarnwick::DeJsonState,
        i: &mut core::str::Chars,
    ) -> Result<Self, tarnwick::DeJsonErr> {
        // The reader has the value's first token in hand.
        if let tarnwick::DeJsonTok::Bool(b) = s.tok {
            bool::de_json(s, i)?;
            return Ok(TagSupportCompat(
                b.then(|| TagSupport { value_set: vec![] }),
            ));
        }
        Option::<TagSupport<T>>::de_json(s, i).map(TagSupportCompat)
    }
}

impl<T: DeRon> DeRon for TagSupportCompat<T> {
    fn de_ron(
        s: &mut tarnwick::DeRonState,
        i: &mut core::str::Chars,
    ) -> Result<Self, tarnwick::DeRonErr> {
        Option::<TagSupport<T>>::de_ron(s, i).map(TagSupportCompat)
    }
}

impl<T: DeBin> DeBin for TagSupportCompat<T> {
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, tarnwick::DeBinErr> {
        Option::<TagSupport<T>>::de_bin(o, d).map(TagSupportCompat)
    }
}

mod twk_de {
    use super::{TagSupport, TagSupportCompat};
    use crate::port::support::Reader;
    use tarnwick::{DeBin, DeJson, DeRon};

    pub fn tag_support_compat<T: DeBin + DeJson + DeRon, R: Reader<I>, I>(
        r: &mut R,
        i: I,
    ) -> Result<Option<TagSupport<T>>, R::Err> {
        r.read::<TagSupportCompat<T>>(i).map(|c| c.0)
    }
}

#[test]
fn basic_structures() {
    crate::docs! { check_lossless:
        Position, Same => r#"{"line":5,"character":23}"#;
        Range, Same => r#"{"start":{"line":0,"character":0},"end":{"line":1,"character":4}}"#;
        Location, Same => r#"{"uri":"file:///home/u/a.rs","range":{"start":{"line":2,"character":1},"end":{"line":2,"character":9}}}"#;
        LocationLink, Same => r#"{"originSelectionRange":{"start":{"line":1,"character":1},"end":{"line":1,"character":3}},"targetUri":"file:///b.rs","targetRange":{"start":{"line":9,"character":0},"end":{"line":12,"character":1}},"targetSelectionRange":{"start":{"line":9,"character":4},"end":{"line":9,"character":7}}}"#;
        TextEdit, Same => r#"{"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":3}},"newText":"let \"x\" = \u00e9;\n"}"#;
        Command, Same => r#"{"title":"Run test","command":"rust-analyzer.runSingle","arguments":[{"label":"t","args":[1,2.5,true,null]},"x"]}"#;
        Command, Same => r#"{"title":"t","command":"c"}"#;
        CodeDescription, Same => r#"{"href":"https://doc.rust-lang.org/error_codes/E0308.html"}"#;
        DiagnosticRelatedInformation, Same => r#"{"location":{"uri":"file:///a.rs","range":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}}},"message":"first borrow here"}"#;
        TextDocumentIdentifier, Same => r#"{"uri":"file:///a.rs"}"#;
        TextDocumentItem, Same => r#"{"uri":"file:///a.rs","languageId":"rust","version":7,"text":"fn main() {}\n"}"#;
        VersionedTextDocumentIdentifier, Same => r#"{"uri":"file:///a.rs","version":8}"#;
        // serde_json writes the missing version as null: no skip_serializing_if upstream.
        OptionalVersionedTextDocumentIdentifier, Same => r#"{"uri":"file:///a.rs","version":3}"#;
        OptionalVersionedTextDocumentIdentifier, SameWithoutNulls => r#"{"uri":"file:///a.rs","version":null}"#;
        TextDocumentPositionParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"position":{"line":3,"character":14}}"#;
        MarkupContent, Same => r#"{"kind":"markdown","value":"```rust\nfn f()\n```"}"#;
        MarkupContent, Same => r#"{"kind":"plaintext","value":"text"}"#;
        ChangeAnnotation, Same => r#"{"label":"Rename","needsConfirmation":true,"description":"renames x"}"#;
        CreateFile, Same => r#"{"uri":"file:///new.rs","options":{"overwrite":false,"ignoreIfExists":true},"annotationId":"a1"}"#;
        RenameFile, Same => r#"{"oldUri":"file:///a.rs","newUri":"file:///b.rs","options":{"overwrite":true}}"#;
        DeleteFile, Same => r#"{"uri":"file:///dir","options":{"recursive":true,"ignoreIfNotExists":true}}"#;
        WorkspaceFolder, Same => r#"{"uri":"file:///work","name":"work"}"#;
        DocumentFilter, Same => r#"{"language":"rust","scheme":"file","pattern":"**/*.rs"}"#;
        LanguageString, Same => r#"{"language":"rust","value":"struct S;"}"#;
        InsertReplaceEdit, Same => r#"{"newText":"println!","insert":{"start":{"line":1,"character":4},"end":{"line":1,"character":6}},"replace":{"start":{"line":1,"character":4},"end":{"line":1,"character":9}}}"#;
    }
}

#[test]
fn notifications() {
    crate::docs! { check_lossless:
        DidOpenTextDocumentParams, Same => r#"{"textDocument":{"uri":"file:///a.rs","languageId":"rust","version":1,"text":"fn main() {}"}}"#;
        DidChangeTextDocumentParams, Same => r#"{"textDocument":{"uri":"file:///a.rs","version":2},"contentChanges":[{"range":{"start":{"line":0,"character":3},"end":{"line":0,"character":7}},"rangeLength":4,"text":"start"},{"text":"whole document"}]}"#;
        WillSaveTextDocumentParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"reason":1}"#;
        DidSaveTextDocumentParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"text":"saved"}"#;
        DidCloseTextDocumentParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"}}"#;
        DidChangeWatchedFilesParams, Same => r#"{"changes":[{"uri":"file:///Cargo.toml","type":2},{"uri":"file:///new.rs","type":1},{"uri":"file:///old.rs","type":3}]}"#;
        DidChangeConfigurationParams, Same => r#"{"settings":{"rust-analyzer":{"checkOnSave":true,"cargo":{"features":["a","b"]}}}}"#;
        DidChangeWorkspaceFoldersParams, Same => r#"{"event":{"added":[{"uri":"file:///b","name":"b"}],"removed":[]}}"#;
        LogMessageParams, Same => r#"{"type":3,"message":"indexing done"}"#;
        ShowMessageParams, Same => r#"{"type":1,"message":"rust-analyzer failed to load workspace"}"#;
        LogTraceParams, Same => r#"{"message":"request","verbose":"params: {}"}"#;
        SetTraceParams, Same => r#"{"value":"verbose"}"#;
        SetTraceParams, Same => r#"{"value":"off"}"#;
        CreateFilesParams, Same => r#"{"files":[{"uri":"file:///x.rs"}]}"#;
        RenameFilesParams, Same => r#"{"files":[{"oldUri":"file:///x.rs","newUri":"file:///y.rs"}]}"#;
        DeleteFilesParams, Same => r#"{"files":[{"uri":"file:///y.rs"}]}"#;
        RegistrationParams, Same => r#"{"registrations":[{"id":"79eee87c","method":"textDocument/willSaveWaitUntil","registerOptions":{"documentSelector":[{"language":"javascript"}]}}]}"#;
        UnregistrationParams, Same => r#"{"unregisterations":[{"id":"79eee87c","method":"textDocument/willSaveWaitUntil"}]}"#;
        InitializedParams, Same => "{}";
        ConfigurationParams, Same => r#"{"items":[{"scopeUri":"file:///work","section":"rust-analyzer"},{}]}"#;
        ShowDocumentParams, Same => r#"{"uri":"https://example.com","external":true,"takeFocus":false,"selection":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}}}"#;
        ShowDocumentResult, Same => r#"{"success":true}"#;
        ApplyWorkspaceEditResponse, Same => r#"{"applied":false,"failureReason":"stale","failedChange":2}"#;
        WorkDoneProgressBegin, Same => r#"{"title":"Indexing","cancellable":false,"message":"3/10","percentage":30}"#;
        WorkDoneProgressReport, Same => r#"{"cancellable":true,"message":"4/10","percentage":40}"#;
        WorkDoneProgressEnd, Same => r#"{"message":"done"}"#;
    }
}

#[test]
fn results() {
    crate::docs! { check_lossless:
        DocumentHighlight, Same => r#"{"range":{"start":{"line":1,"character":4},"end":{"line":1,"character":5}},"kind":3}"#;
        DocumentLink, Same => r#"{"range":{"start":{"line":0,"character":8},"end":{"line":0,"character":20}},"target":"file:///lib.rs","tooltip":"open","data":[1]}"#;
        DocumentSymbol, Same => r#"{"name":"main","detail":"fn()","kind":12,"tags":[1],"deprecated":true,"range":{"start":{"line":0,"character":0},"end":{"line":3,"character":1}},"selectionRange":{"start":{"line":0,"character":3},"end":{"line":0,"character":7}},"children":[{"name":"x","kind":13,"range":{"start":{"line":1,"character":4},"end":{"line":1,"character":14}},"selectionRange":{"start":{"line":1,"character":8},"end":{"line":1,"character":9}}}]}"#;
        SymbolInformation, Same => r#"{"name":"Foo","kind":23,"location":{"uri":"file:///a.rs","range":{"start":{"line":4,"character":0},"end":{"line":9,"character":1}}},"containerName":"m"}"#;
        FoldingRange, Same => r#"{"startLine":2,"startCharacter":10,"endLine":8,"endCharacter":1,"kind":"region","collapsedText":"..."}"#;
        FoldingRange, Same => r#"{"startLine":0,"endLine":4,"kind":"imports"}"#;
        SelectionRange, Same => r#"{"range":{"start":{"line":1,"character":2},"end":{"line":1,"character":3}},"parent":{"range":{"start":{"line":1,"character":0},"end":{"line":1,"character":9}},"parent":{"range":{"start":{"line":0,"character":0},"end":{"line":2,"character":0}}}}}"#;
        ColorInformation, Same => r#"{"range":{"start":{"line":0,"character":7},"end":{"line":0,"character":14}},"color":{"red":1.0,"green":0.5,"blue":0.25,"alpha":1.0}}"#;
        ColorPresentation, Same => r##"{"label":"#ff8040","textEdit":{"range":{"start":{"line":0,"character":7},"end":{"line":0,"character":14}},"newText":"#ff8040"},"additionalTextEdits":[]}"##;
        CodeLens, Same => r#"{"range":{"start":{"line":4,"character":0},"end":{"line":4,"character":6}},"command":{"title":"▶ Run","command":"run"},"data":{"id":7}}"#;
        Moniker, Same => r#"{"scheme":"rust-analyzer","identifier":"core::option::Option","unique":"scheme","kind":"import"}"#;
        CallHierarchyItem, Same => r#"{"name":"f","kind":12,"tags":[1],"detail":"fn f()","uri":"file:///a.rs","range":{"start":{"line":0,"character":0},"end":{"line":2,"character":1}},"selectionRange":{"start":{"line":0,"character":3},"end":{"line":0,"character":4}},"data":"opaque"}"#;
        CallHierarchyIncomingCall, Same => r#"{"from":{"name":"g","kind":12,"uri":"file:///b.rs","range":{"start":{"line":0,"character":0},"end":{"line":1,"character":1}},"selectionRange":{"start":{"line":0,"character":3},"end":{"line":0,"character":4}}},"fromRanges":[{"start":{"line":0,"character":8},"end":{"line":0,"character":9}}]}"#;
        CallHierarchyOutgoingCall, Same => r#"{"to":{"name":"h","kind":6,"uri":"file:///c.rs","range":{"start":{"line":0,"character":0},"end":{"line":1,"character":1}},"selectionRange":{"start":{"line":0,"character":3},"end":{"line":0,"character":4}}},"fromRanges":[]}"#;
        TypeHierarchyItem, Same => r#"{"name":"Base","kind":5,"tags":1,"uri":"file:///a.ts","range":{"start":{"line":0,"character":0},"end":{"line":9,"character":1}},"selectionRange":{"start":{"line":0,"character":6},"end":{"line":0,"character":10}},"data":{"k":[null]}}"#;
        LinkedEditingRanges, Same => r#"{"ranges":[{"start":{"line":0,"character":1},"end":{"line":0,"character":4}},{"start":{"line":2,"character":2},"end":{"line":2,"character":5}}],"wordPattern":"[a-z]+"}"#;
        SemanticTokensLegend, Same => r#"{"tokenTypes":["namespace","type","function"],"tokenModifiers":["declaration","static"]}"#;
        SemanticTokens, Same => r#"{"resultId":"7","data":[0,3,4,2,1,1,4,5,0,0]}"#;
        SemanticTokensPartialResult, Same => r#"{"data":[]}"#;
        SemanticTokensDelta, Same => r#"{"resultId":"8","edits":[{"start":0,"deleteCount":5,"data":[2,0,3,1,0]},{"start":10,"deleteCount":5}]}"#;
        InlineValueText, Same => r#"{"range":{"start":{"line":3,"character":0},"end":{"line":3,"character":8}},"text":"x = 3"}"#;
        InlineValueVariableLookup, Same => r#"{"range":{"start":{"line":3,"character":4},"end":{"line":3,"character":5}},"variableName":"x","caseSensitiveLookup":true}"#;
        InlineValueEvaluatableExpression, Same => r#"{"range":{"start":{"line":3,"character":4},"end":{"line":3,"character":9}},"expression":"a + b"}"#;
        InlineValueContext, Same => r#"{"frameId":1,"stoppedLocation":{"start":{"line":3,"character":0},"end":{"line":3,"character":0}}}"#;
        InlineCompletionList, Same => r#"{"items":[{"insertText":"println!(\"{}\", x);","filterText":"pr","range":{"start":{"line":1,"character":4},"end":{"line":1,"character":6}},"insertTextFormat":2,"command":{"title":"t","command":"accepted"}}]}"#;
        InlineCompletionContext, Same => r#"{"triggerKind":1,"selectedCompletionInfo":{"range":{"start":{"line":1,"character":4},"end":{"line":1,"character":6}},"text":"print"}}"#;
        CompletionContext, Same => r#"{"triggerKind":2,"triggerCharacter":"."}"#;
        CompletionItemLabelDetails, Same => r#"{"detail":"(x: i32)","description":"fn"}"#;
        UnchangedDocumentDiagnosticReport, Same => r#"{"resultId":"r1"}"#;
        DiagnosticServerCancellationData, Same => r#"{"retriggerRequest":true}"#;
        InitializeError, Same => r#"{"retry":false}"#;
        ServerInfo, Same => r#"{"name":"rust-analyzer","version":"0.3.1"}"#;
        ClientInfo, Same => r#"{"name":"Visual Studio Code"}"#;
        ReferenceContext, Same => r#"{"includeDeclaration":true}"#;
        PreviousResultId, Same => r#"{"uri":"file:///a.rs","value":"r3"}"#;
        WorkspaceLocation, Same => r#"{"uri":"file:///a.rs"}"#;
        FileOperationRegistrationOptions, Same => r#"{"filters":[{"scheme":"file","pattern":{"glob":"**/*.rs","matches":"file","options":{"ignoreCase":true}}}]}"#;
        TextDocumentChangeRegistrationOptions, Same => r#"{"documentSelector":[{"language":"rust"}],"syncKind":2}"#;
        DocumentOnTypeFormattingRegistrationOptions, SameWithoutNulls => r#"{"documentSelector":null,"firstTriggerCharacter":"}","moreTriggerCharacter":[";"]}"#;
        StaticTextDocumentColorProviderOptions, Same => r#"{"documentSelector":[{"pattern":"*.css"}],"id":"c"}"#;
    }
}

// A client's workspace capabilities as VS Code sends them in `initialize`,
// shortened.
const WORKSPACE_CAPABILITIES: &str = r#"{
  "applyEdit": true,
  "workspaceEdit": {
    "documentChanges": true,
    "resourceOperations": ["create", "rename", "delete"],
    "failureHandling": "textOnlyTransactional",
    "normalizesLineEndings": true,
    "changeAnnotationSupport": {"groupsOnLabel": true}
  },
  "didChangeConfiguration": {"dynamicRegistration": true},
  "didChangeWatchedFiles": {"dynamicRegistration": true, "relativePatternSupport": true},
  "symbol": {
    "dynamicRegistration": true,
    "symbolKind": {"valueSet": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26]},
    "tagSupport": {"valueSet": [1]},
    "resolveSupport": {"properties": ["location.range"]}
  },
  "executeCommand": {"dynamicRegistration": true},
  "workspaceFolders": true,
  "configuration": true,
  "semanticTokens": {"refreshSupport": true},
  "codeLens": {"refreshSupport": true},
  "fileOperations": {"dynamicRegistration": true, "didCreate": true, "willCreate": true, "didRename": true, "willRename": true, "didDelete": true, "willDelete": true},
  "inlineValue": {"refreshSupport": true},
  "inlayHint": {"refreshSupport": true}
}"#;

#[test]
fn client_capabilities() {
    crate::docs! { check_lossless:
        WorkspaceClientCapabilities, Same => WORKSPACE_CAPABILITIES;
        WorkspaceClientCapabilities, Same => "{}";
        GeneralClientCapabilities, Same => r#"{"staleRequestSupport":{"cancel":true,"retryOnContentModified":["textDocument/semanticTokens/full"]},"regularExpressions":{"engine":"ECMAScript","version":"ES2020"},"markdown":{"parser":"marked","version":"1.1.0","allowedTags":["ul","li"]},"positionEncodings":["utf-16"]}"#;
        WindowClientCapabilities, Same => r#"{"showMessage":{"messageActionItem":{"additionalPropertiesSupport":true}},"showDocument":{"support":true},"workDoneProgress":true}"#;
        TextDocumentSyncClientCapabilities, Same => r#"{"dynamicRegistration":true,"willSave":true,"willSaveWaitUntil":true,"didSave":true}"#;
        CompletionClientCapabilities, Same => r#"{"dynamicRegistration":true,"contextSupport":true,"completionItem":{"snippetSupport":true,"commitCharactersSupport":true,"documentationFormat":["markdown","plaintext"],"deprecatedSupport":true,"preselectSupport":true,"tagSupport":{"valueSet":[1]},"insertReplaceSupport":true,"resolveSupport":{"properties":["documentation","detail","additionalTextEdits"]},"insertTextModeSupport":{"valueSet":[1,2]},"labelDetailsSupport":true},"insertTextMode":2,"completionItemKind":{"valueSet":[1,2,3,25]},"completionList":{"itemDefaults":["commitCharacters","editRange","insertTextFormat","insertTextMode"]}}"#;
        HoverClientCapabilities, Same => r#"{"dynamicRegistration":true,"contentFormat":["markdown","plaintext"]}"#;
        SignatureHelpClientCapabilities, Same => r#"{"dynamicRegistration":true,"signatureInformation":{"documentationFormat":["markdown"],"parameterInformation":{"labelOffsetSupport":true},"activeParameterSupport":true},"contextSupport":true}"#;
        GotoCapability, Same => r#"{"dynamicRegistration":true,"linkSupport":true}"#;
        DocumentSymbolClientCapabilities, Same => r#"{"dynamicRegistration":true,"symbolKind":{"valueSet":[1,2,3]},"hierarchicalDocumentSymbolSupport":true,"tagSupport":{"valueSet":[1]}}"#;
        CodeActionClientCapabilities, Same => r#"{"dynamicRegistration":true,"isPreferredSupport":true,"disabledSupport":true,"dataSupport":true,"resolveSupport":{"properties":["edit"]},"codeActionLiteralSupport":{"codeActionKind":{"valueSet":["","quickfix","refactor","refactor.extract","source.organizeImports"]}},"honorsChangeAnnotations":false}"#;
        DocumentLinkClientCapabilities, Same => r#"{"dynamicRegistration":true,"tooltipSupport":true}"#;
        RenameClientCapabilities, Same => r#"{"dynamicRegistration":true,"prepareSupport":true,"prepareSupportDefaultBehavior":1,"honorsChangeAnnotations":true}"#;
        PublishDiagnosticsClientCapabilities, Same => r#"{"relatedInformation":true,"versionSupport":false,"tagSupport":{"valueSet":[1,2]},"codeDescriptionSupport":true,"dataSupport":true}"#;
        FoldingRangeClientCapabilities, Same => r#"{"dynamicRegistration":true,"rangeLimit":5000,"lineFoldingOnly":true,"foldingRangeKind":{"valueSet":["comment","imports","region"]},"foldingRange":{"collapsedText":false}}"#;
        SelectionRangeClientCapabilities, Same => r#"{"dynamicRegistration":true}"#;
        InlayHintClientCapabilities, Same => r#"{"dynamicRegistration":true,"resolveSupport":{"properties":["tooltip","textEdits","label.tooltip","label.location","label.command"]}}"#;
        DiagnosticClientCapabilities, Same => r#"{"dynamicRegistration":true,"relatedDocumentSupport":false}"#;
        InlineCompletionClientCapabilities, Same => r#"{"dynamicRegistration":true}"#;
        DynamicRegistrationClientCapabilities, Same => r#"{"dynamicRegistration":false}"#;
        WorkspaceFileOperationsServerCapabilities, Same => r#"{"willRename":{"filters":[{"scheme":"file","pattern":{"glob":"**/*.rs","matches":"file"}},{"scheme":"file","pattern":{"glob":"**","matches":"folder"}}]}}"#;
        CodeLensOptions, Same => r#"{"resolveProvider":true}"#;
        DocumentOnTypeFormattingOptions, Same => r#"{"firstTriggerCharacter":"=","moreTriggerCharacter":[".",">","{"]}"#;
        CompletionOptionsCompletionItem, Same => r#"{"labelDetailsSupport":true}"#;
        SaveOptions, Same => r#"{"includeText":false}"#;
        WorkDoneProgressOptions, Same => r#"{"workDoneProgress":true}"#;
        StaticRegistrationOptions, Same => r#"{"id":"x"}"#;
        TextDocumentRegistrationOptions, Same => r#"{"documentSelector":[{"language":"toml","pattern":"**/Cargo.toml"}]}"#;
        CodeActionDisabled, Same => r#"{"reason":"no selection"}"#;
    }
    // What serde_json writes for a missing value set and a null selector.
    crate::docs! {
        SymbolKindCapability, SameWithoutNulls => "{}";
        TextDocumentRegistrationOptions, SameWithoutNulls => r#"{"documentSelector":null}"#;
        SemanticTokensWorkspaceClientCapabilities, SameWithoutNulls => "{}";
    }
}

#[test]
fn tag_support_given_as_a_boolean() {
    // Older clients send `true` or `false`; both libraries read them alike.
    for (doc, tags) in [
        (r#"{"tagSupport":true}"#, Some(vec![])),
        (r#"{"tagSupport":false}"#, None),
        (r#"{"tagSupport":null}"#, None),
        (
            r#"{"tagSupport":{"valueSet":[2]}}"#,
            Some(vec![DiagnosticTag(2)]),
        ),
        ("{}", None),
    ] {
        let (v, _) = check::<PublishDiagnosticsClientCapabilities>(doc);
        assert_eq!(v.tag_support.map(|t| t.value_set), tags, "{doc}");
    }
    let e = tarnwick::json::from_str::<PublishDiagnosticsClientCapabilities>(r#"{"tagSupport":1}"#);
    assert!(e.is_err());
}

#[test]
fn semantic_tokens_are_five_numbers_each() {
    let (t, _) = check::<SemanticTokens>(r#"{"data":[1,2,3,4,5]}"#);
    assert_eq!(
        t.data,
        [SemanticToken {
            delta_line: 1,
            delta_start: 2,
            length: 3,
            token_type: 4,
            token_modifiers_bitset: 5
        }]
    );
    let doc = r#"{"data":[1,2,3]}"#;
    let serde = serde_json::from_str::<SemanticTokens>(doc)
        .unwrap_err()
        .to_string();
    let ours = tarnwick::json::from_str::<SemanticTokens>(doc)
        .unwrap_err()
        .to_string();
    assert!(serde.starts_with("Length is not divisible by 5"), "{serde}");
    assert!(ours.starts_with("Length is not divisible by 5"), "{ours}");
    let e = SemanticTokens::deserialize_ron("(data: [1, 2])").unwrap_err();
    assert!(
        e.to_string().contains("Length is not divisible by 5"),
        "{e}"
    );
}

#[test]
fn lsif_graph_elements() {
    crate::docs! { check_lossless:
        MetaData, Same => r#"{"version":"0.6.0","projectRoot":"file:///work","positionEncoding":"utf-16","toolInfo":{"name":"rust-analyzer","args":["lsif","."],"version":"0.3"}}"#;
        ToolInfo, Same => r#"{"name":"t"}"#;
        Document, Same => r#"{"uri":"file:///work/src/lib.rs","languageId":"rust"}"#;
        Project, Same => r#"{"resource":"file:///work/Cargo.toml","kind":"rust"}"#;
        ResultSet, Same => r#"{"key":"k"}"#;
        ResultSet, Same => "{}";
        PackageInformation, Same => r#"{"name":"tarnwick","manager":"cargo","version":"0.1.0","repository":{"type":"git","url":"https://example.com/tarnwick.git","commitId":"b39e9ac"}}"#;
        DefinitionTag, Same => r#"{"text":"main","kind":12,"fullRange":{"start":{"line":0,"character":0},"end":{"line":2,"character":1}},"detail":"fn main()"}"#;
        DefinitionTag, Same => r#"{"text":"old","kind":12,"deprecated":true,"fullRange":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}}}"#;
        DeclarationTag, Same => r#"{"text":"x","kind":13,"deprecated":false,"fullRange":{"start":{"line":1,"character":4},"end":{"line":1,"character":5}}}"#;
        ReferenceTag, Same => r#"{"text":"x"}"#;
        UnknownTag, Same => r#"{"text":"?"}"#;
    }
    // The unit-only enums, each variant, as their names.
    crate::docs! { check_lossless:
        Vec<EventKind>, Same => r#"["begin","end"]"#;
        Vec<EventScope>, Same => r#"["document","project"]"#;
        Vec<ItemKind>, Same => r#"["declarations","definitions","references","referenceResults","implementationResults"]"#;
        Vec<UniquenessLevel>, Same => r#"["document","project","group","scheme","global"]"#;
        Vec<MonikerKind>, Same => r#"["import","export","local"]"#;
        Vec<TraceValue>, Same => r#"["off","messages","verbose"]"#;
        Vec<MarkupKind>, Same => r#"["plaintext","markdown"]"#;
        Vec<ResourceOperationKind>, Same => r#"["create","rename","delete"]"#;
        Vec<FailureHandlingKind>, Same => r#"["abort","transactional","textOnlyTransactional","undo"]"#;
        Vec<Encoding>, Same => r#"["utf-16"]"#;
    }
}

#[test]
fn kinds_options_and_aliases() {
    crate::docs! { check_lossless:
        // Numbers and strings in newtypes, written as their field.
        Vec<DiagnosticSeverity>, Same => "[1,2,3,4]";
        Vec<TextDocumentSyncKind>, Same => "[0,1,2]";
        Vec<InlayHintKind>, Same => "[1,2]";
        Vec<SignatureHelpTriggerKind>, Same => "[1,2,3]";
        Vec<CodeActionTriggerKind>, Same => "[1,2]";
        Vec<CodeActionKind>, Same => r#"["quickfix","refactor.rewrite","source.fixAll"]"#;
        Vec<TokenFormat>, Same => r#"["relative"]"#;
        Vec<Pattern>, Same => r#"["**/*.rs"]"#;
        // Options without members are `{}` in both.
        ColorProviderOptions, Same => "{}";
        FoldingProviderOptions, Same => "{}";
        StaticTextDocumentRegistrationOptions, Same => r#"{"documentSelector":[{"scheme":"untitled"}],"id":"s"}"#;
        InlineValueClientCapabilities, Same => r#"{"dynamicRegistration":true}"#;
        DiagnosticWorkspaceClientCapabilities, Same => r#"{"refreshSupport":false}"#;
        LSPObject, Same => r#"{"a":{"b":[1,"two",3.5,false,null,{}]},"c":-7}"#;
        LSPArray, Same => r#"[[],{},"x",1e100]"#;
        // Every client capability that is only a dynamic registration flag.
        (CallHierarchyClientCapabilities, CodeLensClientCapabilities, DocumentColorClientCapabilities), Same => r#"[{"dynamicRegistration":true},{},{"dynamicRegistration":false}]"#;
        (DocumentHighlightClientCapabilities, DocumentFormattingClientCapabilities, DocumentRangeFormattingClientCapabilities), Same => r#"[{},{},{}]"#;
        (DocumentOnTypeFormattingClientCapabilities, LinkedEditingRangeClientCapabilities, MonikerClientCapabilities), Same => r#"[{},{},{}]"#;
        (ReferenceClientCapabilities, TypeHierarchyClientCapabilities), Same => r#"[{"dynamicRegistration":true},{}]"#;
    }
}
