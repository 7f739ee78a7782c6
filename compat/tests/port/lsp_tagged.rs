//! The declarations of `lsp-types` 0.95.1 (MIT) that use `untagged`,
//! `flatten` or `tag`, and those that hold one of them.

use super::lsp::*;
use crate::port::support::Any;
use serde::{Deserialize, Serialize};
use std::collections::HashMap;
use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

// Stand-in: upstream's `WatchKind` is a `bitflags` type written as its bits.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    Serialize,
    Deserialize,
    SerBin,
    DeBin,
    SerJson,
    DeJson,
    SerRon,
    DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct WatchKind(u8);

// src/call_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CallHierarchyOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/call_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum CallHierarchyServerCapability {
    Simple(bool),
    Options(CallHierarchyOptions),
}

// src/call_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CallHierarchyPrepareParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position_params: TextDocumentPositionParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
}

// src/call_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CallHierarchyIncomingCallsParams {
    pub item: CallHierarchyItem,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/call_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CallHierarchyOutgoingCallsParams {
    pub item: CallHierarchyItem,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum CodeActionProviderCapability {
    Simple(bool),
    Options(CodeActionOptions),
}

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeActionParams {
    pub text_document: TextDocumentIdentifier,
    pub range: Range,
    pub context: CodeActionContext,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum CodeActionOrCommand {
    Command(Command),
    CodeAction(CodeAction),
}

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeAction {
    pub title: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub kind: Option<CodeActionKind>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub diagnostics: Option<Vec<Diagnostic>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub edit: Option<WorkspaceEdit>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub command: Option<Command>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub is_preferred: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub disabled: Option<CodeActionDisabled>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub data: Option<Value>,
}

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeActionContext {
    pub diagnostics: Vec<Diagnostic>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub only: Option<Vec<CodeActionKind>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub trigger_kind: Option<CodeActionTriggerKind>,
}

// src/code_action.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeActionOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub code_action_kinds: Option<Vec<CodeActionKind>>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resolve_provider: Option<bool>,
}

// src/code_action.rs
pub type CodeActionResponse = Vec<CodeActionOrCommand>;

// src/code_lens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CodeLensParams {
    pub text_document: TextDocumentIdentifier,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/color.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum ColorProviderCapability {
    Simple(bool),
    ColorProvider(ColorProviderOptions),
    Options(StaticTextDocumentColorProviderOptions),
}

// src/color.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentColorParams {
    pub text_document: TextDocumentIdentifier,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/color.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ColorPresentationParams {
    pub text_document: TextDocumentIdentifier,
    pub color: Color,
    pub range: Range,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum CompletionTextEdit {
    Edit(TextEdit),
    InsertAndReplace(InsertReplaceEdit),
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resolve_provider: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub trigger_characters: Option<Vec<String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub all_commit_characters: Option<Vec<String>>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub completion_item: Option<CompletionOptionsCompletionItem>,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct CompletionRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub completion_options: CompletionOptions,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum CompletionResponse {
    Array(Vec<CompletionItem>),
    List(CompletionList),
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position: TextDocumentPositionParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub context: Option<CompletionContext>,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionList {
    pub is_incomplete: bool,
    pub items: Vec<CompletionItem>,
}

// src/completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct CompletionItem {
    pub label: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub label_details: Option<CompletionItemLabelDetails>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub kind: Option<CompletionItemKind>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub detail: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub documentation: Option<Documentation>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub deprecated: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub preselect: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub sort_text: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub filter_text: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub insert_text: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub insert_text_format: Option<InsertTextFormat>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub insert_text_mode: Option<InsertTextMode>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub text_edit: Option<CompletionTextEdit>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub additional_text_edits: Option<Vec<TextEdit>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub command: Option<Command>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub commit_characters: Option<Vec<String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub data: Option<Value>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tags: Option<Vec<CompletionItemTag>>,
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DiagnosticOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub identifier: Option<String>,
    pub inter_file_dependencies: bool,
    pub workspace_diagnostics: bool,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DiagnosticRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub diagnostic_options: DiagnosticOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub static_registration_options: StaticRegistrationOptions,
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum DiagnosticServerCapabilities {
    Options(DiagnosticOptions),
    RegistrationOptions(DiagnosticRegistrationOptions),
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentDiagnosticParams {
    pub text_document: TextDocumentIdentifier,
    pub identifier: Option<String>,
    pub previous_result_id: Option<String>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FullDocumentDiagnosticReport {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub result_id: Option<String>,
    pub items: Vec<Diagnostic>,
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(tag = "kind", rename_all = "lowercase")]
#[twk(tag = "kind", rename_all = "lowercase")]
pub enum DocumentDiagnosticReportKind {
    Full(FullDocumentDiagnosticReport),
    Unchanged(UnchangedDocumentDiagnosticReport),
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct RelatedFullDocumentDiagnosticReport {
    #[serde(with = "url_map")]
    #[twk(with = "url_map")]
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    #[serde(default)]
    #[twk(default)]
    pub related_documents: Option<HashMap<Url, DocumentDiagnosticReportKind>>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub full_document_diagnostic_report: FullDocumentDiagnosticReport,
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct RelatedUnchangedDocumentDiagnosticReport {
    #[serde(with = "url_map")]
    #[twk(with = "url_map")]
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    #[serde(default)]
    #[twk(default)]
    pub related_documents: Option<HashMap<Url, DocumentDiagnosticReportKind>>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub unchanged_document_diagnostic_report: UnchangedDocumentDiagnosticReport,
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(tag = "kind", rename_all = "lowercase")]
#[twk(tag = "kind", rename_all = "lowercase")]
pub enum DocumentDiagnosticReport {
    Full(RelatedFullDocumentDiagnosticReport),
    Unchanged(RelatedUnchangedDocumentDiagnosticReport),
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentDiagnosticReportPartialResult {
    #[serde(with = "url_map")]
    #[twk(with = "url_map")]
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    #[serde(default)]
    #[twk(default)]
    pub related_documents: Option<HashMap<Url, DocumentDiagnosticReportKind>>,
}

// src/document_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum DocumentDiagnosticReportResult {
    Report(DocumentDiagnosticReport),
    Partial(DocumentDiagnosticReportPartialResult),
}

// src/document_highlight.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentHighlightParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position_params: TextDocumentPositionParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/document_link.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentLinkOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resolve_provider: Option<bool>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/document_link.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentLinkParams {
    pub text_document: TextDocumentIdentifier,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/document_symbols.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum DocumentSymbolResponse {
    Flat(Vec<SymbolInformation>),
    Nested(Vec<DocumentSymbol>),
}

// src/document_symbols.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentSymbolParams {
    pub text_document: TextDocumentIdentifier,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/folding_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FoldingRangeParams {
    pub text_document: TextDocumentIdentifier,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/folding_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum FoldingRangeProviderCapability {
    Simple(bool),
    FoldingProvider(FoldingProviderOptions),
    Options(StaticTextDocumentColorProviderOptions),
}

// src/formatting.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentFormattingParams {
    pub text_document: TextDocumentIdentifier,
    pub options: FormattingOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
}

// src/formatting.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FormattingOptions {
    pub tab_size: u32,
    pub insert_spaces: bool,
    #[serde(flatten)]
    #[twk(flatten)]
    pub properties: HashMap<String, FormattingProperty>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub trim_trailing_whitespace: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub insert_final_newline: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub trim_final_newlines: Option<bool>,
}

// src/formatting.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum FormattingProperty {
    Bool(bool),
    Number(i32),
    String(String),
}

// src/formatting.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentRangeFormattingParams {
    pub text_document: TextDocumentIdentifier,
    pub range: Range,
    pub options: FormattingOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
}

// src/formatting.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentOnTypeFormattingParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position: TextDocumentPositionParams,
    pub ch: String,
    pub options: FormattingOptions,
}

// src/hover.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct HoverOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/hover.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct HoverRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub hover_options: HoverOptions,
}

// src/hover.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum HoverProviderCapability {
    Simple(bool),
    Options(HoverOptions),
}

// src/hover.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct HoverParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position_params: TextDocumentPositionParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
}

// src/hover.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Hover {
    pub contents: HoverContents,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub range: Option<Range>,
}

// src/hover.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum HoverContents {
    Scalar(MarkedString),
    Array(Vec<MarkedString>),
    Markup(MarkupContent),
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
#[serde(untagged)]
#[twk(untagged)]
pub enum InlayHintServerCapabilities {
    Options(InlayHintOptions),
    RegistrationOptions(InlayHintRegistrationOptions),
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlayHintOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resolve_provider: Option<bool>,
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlayHintRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub inlay_hint_options: InlayHintOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub static_registration_options: StaticRegistrationOptions,
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlayHintParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    pub text_document: TextDocumentIdentifier,
    pub range: Range,
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlayHint {
    pub position: Position,
    pub label: InlayHintLabel,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub kind: Option<InlayHintKind>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub text_edits: Option<Vec<TextEdit>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tooltip: Option<InlayHintTooltip>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub padding_left: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub padding_right: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub data: Option<LSPAny>,
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum InlayHintLabel {
    String(String),
    LabelParts(Vec<InlayHintLabelPart>),
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum InlayHintTooltip {
    String(String),
    MarkupContent(MarkupContent),
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlayHintLabelPart {
    pub value: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tooltip: Option<InlayHintLabelPartTooltip>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub location: Option<Location>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub command: Option<Command>,
}

// src/inlay_hint.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum InlayHintLabelPartTooltip {
    String(String),
    MarkupContent(MarkupContent),
}

// src/inline_completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct InlineCompletionOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/inline_completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct InlineCompletionRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub inline_completion_options: InlineCompletionOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub static_registration_options: StaticRegistrationOptions,
}

// src/inline_completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlineCompletionParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position: TextDocumentPositionParams,
    pub context: InlineCompletionContext,
}

// src/inline_completion.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum InlineCompletionResponse {
    Array(Vec<InlineCompletionItem>),
    List(InlineCompletionList),
}

// src/inline_value.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum InlineValueServerCapabilities {
    Options(InlineValueOptions),
    RegistrationOptions(InlineValueRegistrationOptions),
}

// src/inline_value.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct InlineValueOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/inline_value.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct InlineValueRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub inline_value_options: InlineValueOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub static_registration_options: StaticRegistrationOptions,
}

// src/inline_value.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InlineValueParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    pub text_document: TextDocumentIdentifier,
    pub range: Range,
    pub context: InlineValueContext,
}

// src/inline_value.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum InlineValue {
    Text(InlineValueText),
    VariableLookup(InlineValueVariableLookup),
    EvaluatableExpression(InlineValueEvaluatableExpression),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum NumberOrString {
    Number(i32),
    String(String),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct CancelParams {
    pub id: NumberOrString,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Diagnostic {
    pub range: Range,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub severity: Option<DiagnosticSeverity>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub code: Option<NumberOrString>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub code_description: Option<CodeDescription>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub source: Option<String>,
    pub message: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub related_information: Option<Vec<DiagnosticRelatedInformation>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tags: Option<Vec<DiagnosticTag>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub data: Option<Any>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct AnnotatedTextEdit {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_edit: TextEdit,
    pub annotation_id: ChangeAnnotationIdentifier,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TextDocumentEdit {
    pub text_document: OptionalVersionedTextDocumentIdentifier,
    pub edits: Vec<OneOf<TextEdit, AnnotatedTextEdit>>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceEdit {
    #[serde(with = "url_map")]
    #[twk(with = "url_map")]
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    #[serde(default)]
    #[twk(default)]
    pub changes: Option<HashMap<Url, Vec<TextEdit>>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub document_changes: Option<DocumentChanges>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub change_annotations: Option<HashMap<ChangeAnnotationIdentifier, ChangeAnnotation>>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum DocumentChanges {
    Edits(Vec<TextDocumentEdit>),
    Operations(Vec<DocumentChangeOperation>),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged, rename_all = "lowercase")]
#[twk(untagged, rename_all = "lowercase")]
pub enum DocumentChangeOperation {
    Op(ResourceOp),
    Edit(TextDocumentEdit),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(tag = "kind", rename_all = "lowercase")]
#[twk(tag = "kind", rename_all = "lowercase")]
pub enum ResourceOp {
    Create(CreateFile),
    Rename(RenameFile),
    Delete(DeleteFile),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InitializeParams {
    pub process_id: Option<u32>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub root_path: Option<String>,
    #[serde(default)]
    #[twk(default)]
    pub root_uri: Option<Url>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub initialization_options: Option<Value>,
    pub capabilities: ClientCapabilities,
    #[serde(default)]
    #[twk(default)]
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub trace: Option<TraceValue>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub workspace_folders: Option<Vec<WorkspaceFolder>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub client_info: Option<ClientInfo>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub locale: Option<String>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct GenericRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub options: GenericOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub static_registration_options: StaticRegistrationOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct GenericOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct GenericParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position_params: TextDocumentPositionParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TextDocumentClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub synchronization: Option<TextDocumentSyncClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub completion: Option<CompletionClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub hover: Option<HoverClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub signature_help: Option<SignatureHelpClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub references: Option<ReferenceClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub document_highlight: Option<DocumentHighlightClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub document_symbol: Option<DocumentSymbolClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub formatting: Option<DocumentFormattingClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub range_formatting: Option<DocumentRangeFormattingClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub on_type_formatting: Option<DocumentOnTypeFormattingClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub declaration: Option<GotoCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub definition: Option<GotoCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub type_definition: Option<GotoCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub implementation: Option<GotoCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub code_action: Option<CodeActionClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub code_lens: Option<CodeLensClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub document_link: Option<DocumentLinkClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub color_provider: Option<DocumentColorClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub rename: Option<RenameClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub publish_diagnostics: Option<PublishDiagnosticsClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub folding_range: Option<FoldingRangeClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub selection_range: Option<SelectionRangeClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub linked_editing_range: Option<LinkedEditingRangeClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub call_hierarchy: Option<CallHierarchyClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub semantic_tokens: Option<SemanticTokensClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub moniker: Option<MonikerClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub type_hierarchy: Option<TypeHierarchyClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub inline_value: Option<InlineValueClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub inlay_hint: Option<InlayHintClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub diagnostic: Option<DiagnosticClientCapabilities>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub workspace: Option<WorkspaceClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub text_document: Option<TextDocumentClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub window: Option<WindowClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub general: Option<GeneralClientCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub experimental: Option<Value>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct InitializeResult {
    pub capabilities: ServerCapabilities,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub server_info: Option<ServerInfo>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ExecuteCommandOptions {
    pub commands: Vec<String>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum TextDocumentSyncSaveOptions {
    Supported(bool),
    SaveOptions(SaveOptions),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TextDocumentSyncOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub open_close: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub change: Option<TextDocumentSyncKind>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub will_save: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub will_save_wait_until: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub save: Option<TextDocumentSyncSaveOptions>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum OneOf<A, B> {
    Left(A),
    Right(B),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum TextDocumentSyncCapability {
    Kind(TextDocumentSyncKind),
    Options(TextDocumentSyncOptions),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum ImplementationProviderCapability {
    Simple(bool),
    Options(StaticTextDocumentRegistrationOptions),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum TypeDefinitionProviderCapability {
    Simple(bool),
    Options(StaticTextDocumentRegistrationOptions),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ServerCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub position_encoding: Option<PositionEncodingKind>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub text_document_sync: Option<TextDocumentSyncCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub selection_range_provider: Option<SelectionRangeProviderCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub hover_provider: Option<HoverProviderCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub completion_provider: Option<CompletionOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub signature_help_provider: Option<SignatureHelpOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub definition_provider: Option<OneOf<bool, DefinitionOptions>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub type_definition_provider: Option<TypeDefinitionProviderCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub implementation_provider: Option<ImplementationProviderCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub references_provider: Option<OneOf<bool, ReferencesOptions>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub document_highlight_provider: Option<OneOf<bool, DocumentHighlightOptions>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub document_symbol_provider: Option<OneOf<bool, DocumentSymbolOptions>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub workspace_symbol_provider: Option<OneOf<bool, WorkspaceSymbolOptions>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub code_action_provider: Option<CodeActionProviderCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub code_lens_provider: Option<CodeLensOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub document_formatting_provider: Option<OneOf<bool, DocumentFormattingOptions>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub document_range_formatting_provider: Option<OneOf<bool, DocumentRangeFormattingOptions>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub document_on_type_formatting_provider: Option<DocumentOnTypeFormattingOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub rename_provider: Option<OneOf<bool, RenameOptions>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub document_link_provider: Option<DocumentLinkOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub color_provider: Option<ColorProviderCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub folding_range_provider: Option<FoldingRangeProviderCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub declaration_provider: Option<DeclarationCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub execute_command_provider: Option<ExecuteCommandOptions>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub workspace: Option<WorkspaceServerCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub call_hierarchy_provider: Option<CallHierarchyServerCapability>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub semantic_tokens_provider: Option<SemanticTokensServerCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub moniker_provider: Option<OneOf<bool, MonikerServerCapabilities>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub linked_editing_range_provider: Option<LinkedEditingRangeServerCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub inline_value_provider: Option<OneOf<bool, InlineValueServerCapabilities>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub inlay_hint_provider: Option<OneOf<bool, InlayHintServerCapabilities>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub diagnostic_provider: Option<DiagnosticServerCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub experimental: Option<Value>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceServerCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub workspace_folders: Option<WorkspaceFoldersServerCapabilities>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub file_operations: Option<WorkspaceFileOperationsServerCapabilities>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum DeclarationCapability {
    Simple(bool),
    RegistrationOptions(DeclarationRegistrationOptions),
    Options(DeclarationOptions),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DeclarationRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub declaration_options: DeclarationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub static_registration_options: StaticRegistrationOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DeclarationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentFormattingOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentRangeFormattingOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DefinitionOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentSymbolOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub label: Option<String>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ReferencesOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct DocumentHighlightOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceSymbolOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub resolve_provider: Option<bool>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct TextDocumentSaveRegistrationOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub include_text: Option<bool>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DidChangeWatchedFilesRegistrationOptions {
    pub watchers: Vec<FileSystemWatcher>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct FileSystemWatcher {
    pub glob_pattern: GlobPattern,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub kind: Option<WatchKind>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum GlobPattern {
    String(Pattern),
    Relative(RelativePattern),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct RelativePattern {
    pub base_uri: OneOf<WorkspaceFolder, Url>,
    pub pattern: Pattern,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct PublishDiagnosticsParams {
    pub uri: Url,
    pub diagnostics: Vec<Diagnostic>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub version: Option<i32>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum Documentation {
    String(String),
    MarkupContent(MarkupContent),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum MarkedString {
    String(String),
    LanguageString(LanguageString),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct GotoDefinitionParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position_params: TextDocumentPositionParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum GotoDefinitionResponse {
    Scalar(Location),
    Array(Vec<Location>),
    Link(Vec<LocationLink>),
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ExecuteCommandParams {
    pub command: String,
    #[serde(default)]
    #[twk(default)]
    pub arguments: Vec<Value>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ExecuteCommandRegistrationOptions {
    pub commands: Vec<String>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub execute_command_options: ExecuteCommandOptions,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ApplyWorkspaceEditParams {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub label: Option<String>,
    pub edit: WorkspaceEdit,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct PartialResultParams {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub partial_result_token: Option<ProgressToken>,
}

// src/linked_editing.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinkedEditingRangeOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/linked_editing.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinkedEditingRangeRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub linked_editing_range_options: LinkedEditingRangeOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub static_registration_options: StaticRegistrationOptions,
}

// src/linked_editing.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum LinkedEditingRangeServerCapabilities {
    Simple(bool),
    Options(LinkedEditingRangeOptions),
    RegistrationOptions(LinkedEditingRangeRegistrationOptions),
}

// src/linked_editing.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinkedEditingRangeParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position_params: TextDocumentPositionParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum LocationOrRangeId {
    Location(Location),
    RangeId(Id),
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Entry {
    pub id: Id,
    #[serde(flatten)]
    #[twk(flatten)]
    pub data: Element,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
#[serde(tag = "type")]
#[twk(tag = "type")]
pub enum Element {
    Vertex(Vertex),
    Edge(Edge),
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct RangeBasedDocumentSymbol {
    pub id: Id,
    #[serde(default = "Default::default")]
    #[twk(default_with = "Default::default")]
    #[serde(skip_serializing_if = "Vec::is_empty")]
    #[twk(skip_serializing_if = "Vec::is_empty")]
    pub children: Vec<RangeBasedDocumentSymbol>,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
#[serde(untagged)]
#[twk(untagged)]
pub enum DocumentSymbolOrRangeBasedVec {
    DocumentSymbol(Vec<DocumentSymbol>),
    RangeBased(Vec<RangeBasedDocumentSymbol>),
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
#[serde(tag = "type")]
#[twk(tag = "type")]
pub enum RangeTag {
    Definition(DefinitionTag),
    Declaration(DeclarationTag),
    Reference(ReferenceTag),
    Unknown(UnknownTag),
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
#[serde(tag = "label")]
#[twk(tag = "label")]
pub enum Vertex {
    MetaData(MetaData),
    Project(Project),
    Document(Document),
    Range {
        #[serde(flatten)]
        #[twk(flatten)]
        range: Range,
        #[serde(skip_serializing_if = "Option::is_none")]
        #[twk(skip_serializing_if = "Option::is_none")]
        tag: Option<RangeTag>,
    },
    ResultSet(ResultSet),
    Moniker(Moniker),
    PackageInformation(PackageInformation),
    #[serde(rename = "$event")]
    #[twk(rename = "$event")]
    Event(Event),
    DefinitionResult,
    DeclarationResult,
    TypeDefinitionResult,
    ReferenceResult,
    ImplementationResult,
    FoldingRangeResult {
        result: Vec<FoldingRange>,
    },
    HoverResult {
        result: Hover,
    },
    DocumentSymbolResult {
        result: DocumentSymbolOrRangeBasedVec,
    },
    DocumentLinkResult {
        result: Vec<DocumentLink>,
    },
    DiagnosticResult {
        result: Vec<Diagnostic>,
    },
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Event {
    pub kind: EventKind,
    pub scope: EventScope,
    pub data: Id,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
#[serde(tag = "label")]
#[twk(tag = "label")]
pub enum Edge {
    Contains(EdgeDataMultiIn),
    Moniker(EdgeData),
    NextMoniker(EdgeData),
    Next(EdgeData),
    PackageInformation(EdgeData),
    Item(Item),
    #[serde(rename = "textDocument/definition")]
    #[twk(rename = "textDocument/definition")]
    Definition(EdgeData),
    #[serde(rename = "textDocument/declaration")]
    #[twk(rename = "textDocument/declaration")]
    Declaration(EdgeData),
    #[serde(rename = "textDocument/hover")]
    #[twk(rename = "textDocument/hover")]
    Hover(EdgeData),
    #[serde(rename = "textDocument/references")]
    #[twk(rename = "textDocument/references")]
    References(EdgeData),
    #[serde(rename = "textDocument/implementation")]
    #[twk(rename = "textDocument/implementation")]
    Implementation(EdgeData),
    #[serde(rename = "textDocument/typeDefinition")]
    #[twk(rename = "textDocument/typeDefinition")]
    TypeDefinition(EdgeData),
    #[serde(rename = "textDocument/foldingRange")]
    #[twk(rename = "textDocument/foldingRange")]
    FoldingRange(EdgeData),
    #[serde(rename = "textDocument/documentLink")]
    #[twk(rename = "textDocument/documentLink")]
    DocumentLink(EdgeData),
    #[serde(rename = "textDocument/documentSymbol")]
    #[twk(rename = "textDocument/documentSymbol")]
    DocumentSymbol(EdgeData),
    #[serde(rename = "textDocument/diagnostic")]
    #[twk(rename = "textDocument/diagnostic")]
    Diagnostic(EdgeData),
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct EdgeData {
    pub in_v: Id,
    pub out_v: Id,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct EdgeDataMultiIn {
    pub in_vs: Vec<Id>,
    pub out_v: Id,
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum DefinitionResultType {
    Scalar(LocationOrRangeId),
    Array(LocationOrRangeId),
}

// src/lsif.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Item {
    pub document: Id,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub property: Option<ItemKind>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub edge_data: EdgeDataMultiIn,
}

// src/lsif.rs
pub type Id = NumberOrString;

// src/moniker.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum MonikerServerCapabilities {
    Options(MonikerOptions),
    RegistrationOptions(MonikerRegistrationOptions),
}

// src/moniker.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct MonikerOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/moniker.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct MonikerRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub moniker_options: MonikerOptions,
}

// src/moniker.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct MonikerParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position_params: TextDocumentPositionParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/progress.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ProgressParams {
    pub token: ProgressToken,
    pub value: ProgressParamsValue,
}

// src/progress.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum ProgressParamsValue {
    WorkDone(WorkDoneProgress),
}

// src/progress.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkDoneProgressCreateParams {
    pub token: ProgressToken,
}

// src/progress.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkDoneProgressCancelParams {
    pub token: ProgressToken,
}

// src/progress.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkDoneProgressParams {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub work_done_token: Option<ProgressToken>,
}

// src/progress.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(tag = "kind", rename_all = "lowercase")]
#[twk(tag = "kind", rename_all = "lowercase")]
pub enum WorkDoneProgress {
    Begin(WorkDoneProgressBegin),
    Report(WorkDoneProgressReport),
    End(WorkDoneProgressEnd),
}

// src/progress.rs
pub type ProgressToken = NumberOrString;

// src/references.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ReferenceParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position: TextDocumentPositionParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
    pub context: ReferenceContext,
}

// src/rename.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct RenameParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position: TextDocumentPositionParams,
    pub new_name: String,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
}

// src/rename.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct RenameOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub prepare_provider: Option<bool>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/rename.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub enum PrepareRenameResponse {
    Range(Range),
    RangeWithPlaceholder {
        range: Range,
        placeholder: String,
    },
    #[serde(rename_all = "camelCase")]
    #[twk(rename_all = "camelCase")]
    DefaultBehavior {
        default_behavior: bool,
    },
}

// src/request.rs
pub type GotoDeclarationParams = GotoDefinitionParams;

// src/request.rs
pub type GotoDeclarationResponse = GotoDefinitionResponse;

// src/request.rs
pub type GotoTypeDefinitionParams = GotoDefinitionParams;

// src/request.rs
pub type GotoTypeDefinitionResponse = GotoDefinitionResponse;

// src/request.rs
pub type GotoImplementationParams = GotoTypeDefinitionParams;

// src/request.rs
pub type GotoImplementationResponse = GotoDefinitionResponse;

// src/selection_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct SelectionRangeOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/selection_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct SelectionRangeRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub selection_range_options: SelectionRangeOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub registration_options: StaticTextDocumentRegistrationOptions,
}

// src/selection_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum SelectionRangeProviderCapability {
    Simple(bool),
    Options(SelectionRangeOptions),
    RegistrationOptions(SelectionRangeRegistrationOptions),
}

// src/selection_range.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SelectionRangeParams {
    pub text_document: TextDocumentIdentifier,
    pub positions: Vec<Position>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
#[serde(untagged)]
#[twk(untagged)]
pub enum SemanticTokensResult {
    Tokens(SemanticTokens),
    Partial(SemanticTokensPartialResult),
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
#[serde(untagged)]
#[twk(untagged)]
pub enum SemanticTokensFullDeltaResult {
    Tokens(SemanticTokens),
    TokensDelta(SemanticTokensDelta),
    PartialTokensDelta { edits: Vec<SemanticTokensEdit> },
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensClientCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub dynamic_registration: Option<bool>,
    pub requests: SemanticTokensClientCapabilitiesRequests,
    pub token_types: Vec<SemanticTokenType>,
    pub token_modifiers: Vec<SemanticTokenModifier>,
    pub formats: Vec<TokenFormat>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub overlapping_token_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub multiline_token_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub server_cancel_support: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub augments_syntax_tokens: Option<bool>,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensClientCapabilitiesRequests {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub range: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub full: Option<SemanticTokensFullOptions>,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
#[serde(untagged)]
#[twk(untagged)]
pub enum SemanticTokensFullOptions {
    Bool(bool),
    Delta {
        #[serde(skip_serializing_if = "Option::is_none")]
        #[twk(skip_serializing_if = "Option::is_none")]
        delta: Option<bool>,
    },
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
    pub legend: SemanticTokensLegend,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub range: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub full: Option<SemanticTokensFullOptions>,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub semantic_tokens_options: SemanticTokensOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub static_registration_options: StaticRegistrationOptions,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
#[serde(untagged)]
#[twk(untagged)]
pub enum SemanticTokensServerCapabilities {
    SemanticTokensOptions(SemanticTokensOptions),
    SemanticTokensRegistrationOptions(SemanticTokensRegistrationOptions),
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
    pub text_document: TextDocumentIdentifier,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensDeltaParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
    pub text_document: TextDocumentIdentifier,
    pub previous_result_id: String,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SemanticTokensRangeParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
    pub text_document: TextDocumentIdentifier,
    pub range: Range,
}

// src/semantic_tokens.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
#[serde(untagged)]
#[twk(untagged)]
pub enum SemanticTokensRangeResult {
    Tokens(SemanticTokens),
    Partial(SemanticTokensPartialResult),
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SignatureHelpOptions {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub trigger_characters: Option<Vec<String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub retrigger_characters: Option<Vec<String>>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct SignatureHelpRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SignatureHelpParams {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub context: Option<SignatureHelpContext>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position_params: TextDocumentPositionParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SignatureHelpContext {
    pub trigger_kind: SignatureHelpTriggerKind,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub trigger_character: Option<String>,
    pub is_retrigger: bool,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub active_signature_help: Option<SignatureHelp>,
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SignatureHelp {
    pub signatures: Vec<SignatureInformation>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub active_signature: Option<u32>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub active_parameter: Option<u32>,
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SignatureInformation {
    pub label: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub documentation: Option<Documentation>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub parameters: Option<Vec<ParameterInformation>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub active_parameter: Option<u32>,
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ParameterInformation {
    pub label: ParameterLabel,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub documentation: Option<Documentation>,
}

// src/signature_help.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum ParameterLabel {
    Simple(String),
    LabelOffsets([u32; 2]),
}

// src/type_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct TypeHierarchyOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_options: WorkDoneProgressOptions,
}

// src/type_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct TypeHierarchyRegistrationOptions {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_registration_options: TextDocumentRegistrationOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub type_hierarchy_options: TypeHierarchyOptions,
    #[serde(flatten)]
    #[twk(flatten)]
    pub static_registration_options: StaticRegistrationOptions,
}

// src/type_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct TypeHierarchyPrepareParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub text_document_position_params: TextDocumentPositionParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
}

// src/type_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct TypeHierarchySupertypesParams {
    pub item: TypeHierarchyItem,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/type_hierarchy.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct TypeHierarchySubtypesParams {
    pub item: TypeHierarchyItem,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct MessageActionItem {
    pub title: String,
    #[serde(flatten)]
    #[twk(flatten)]
    pub properties: HashMap<String, MessageActionItemProperty>,
}

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum MessageActionItemProperty {
    String(String),
    Boolean(bool),
    Integer(i32),
    Object(Value),
}

// src/window.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ShowMessageRequestParams {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    pub typ: MessageType,
    pub message: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub actions: Option<Vec<MessageActionItem>>,
}

// src/workspace_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceDiagnosticParams {
    pub identifier: Option<String>,
    pub previous_result_ids: Vec<PreviousResultId>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
}

// src/workspace_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceFullDocumentDiagnosticReport {
    pub uri: Url,
    pub version: Option<i64>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub full_document_diagnostic_report: FullDocumentDiagnosticReport,
}

// src/workspace_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceUnchangedDocumentDiagnosticReport {
    pub uri: Url,
    pub version: Option<i64>,
    #[serde(flatten)]
    #[twk(flatten)]
    pub unchanged_document_diagnostic_report: UnchangedDocumentDiagnosticReport,
}

// src/workspace_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(tag = "kind", rename_all = "lowercase")]
#[twk(tag = "kind", rename_all = "lowercase")]
pub enum WorkspaceDocumentDiagnosticReport {
    Full(WorkspaceFullDocumentDiagnosticReport),
    Unchanged(WorkspaceUnchangedDocumentDiagnosticReport),
}

// src/workspace_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct WorkspaceDiagnosticReport {
    pub items: Vec<WorkspaceDocumentDiagnosticReport>,
}

// src/workspace_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct WorkspaceDiagnosticReportPartialResult {
    pub items: Vec<WorkspaceDocumentDiagnosticReport>,
}

// src/workspace_diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum WorkspaceDiagnosticReportResult {
    Report(WorkspaceDiagnosticReport),
    Partial(WorkspaceDiagnosticReportPartialResult),
}

// src/workspace_folders.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceFoldersServerCapabilities {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub supported: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub change_notifications: Option<OneOf<bool, String>>,
}

// src/workspace_symbols.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct WorkspaceSymbolParams {
    #[serde(flatten)]
    #[twk(flatten)]
    pub partial_result_params: PartialResultParams,
    #[serde(flatten)]
    #[twk(flatten)]
    pub work_done_progress_params: WorkDoneProgressParams,
    pub query: String,
}

// src/workspace_symbols.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WorkspaceSymbol {
    pub name: String,
    pub kind: SymbolKind,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub tags: Option<Vec<SymbolTag>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub container_name: Option<String>,
    pub location: OneOf<Location, WorkspaceLocation>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    pub data: Option<LSPAny>,
}

// src/workspace_symbols.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(untagged)]
#[twk(untagged)]
pub enum WorkspaceSymbolResponse {
    Flat(Vec<SymbolInformation>),
    Nested(Vec<WorkspaceSymbol>),
}

/// Maps keyed by document URI: upstream's serde functions and tarnwick's
/// beside them. (With `Url` a `String`, both are the plain map's.)
mod url_map {
    use super::Url;
    use core::str::Chars;
    use serde::de::DeserializeOwned;
    use serde::{Deserialize, Deserializer, Serialize, Serializer};
    use std::collections::HashMap;
    use tarnwick::{
        DeBin, DeBinErr, DeJson, DeJsonErr, DeJsonState, DeRon, DeRonErr, DeRonState, SerBin,
        SerJson, SerJsonState, SerRon, SerRonState,
    };

    type Map<V> = Option<HashMap<Url, V>>;

    pub fn deserialize<'de, D: Deserializer<'de>, V: DeserializeOwned>(
        d: D,
    ) -> Result<Map<V>, D::Error> {
        Option::<HashMap<Url, V>>::deserialize(d)
    }
    pub fn serialize<S: Serializer, V: Serialize>(v: &Map<V>, s: S) -> Result<S::Ok, S::Error> {
        v.serialize(s)
    }
    pub fn ser_json<V: SerJson>(v: &Map<V>, d: usize, s: &mut SerJsonState) {
        v.ser_json(d, s)
    }
    pub fn de_json<V: DeJson>(s: &mut DeJsonState, i: &mut Chars) -> Result<Map<V>, DeJsonErr> {
        DeJson::de_json(s, i)
    }
    pub fn ser_ron<V: SerRon>(v: &Map<V>, d: usize, s: &mut SerRonState) {
        v.ser_ron(d, s)
    }
    pub fn de_ron<V: DeRon>(s: &mut DeRonState, i: &mut Chars) -> Result<Map<V>, DeRonErr> {
        DeRon::de_ron(s, i)
    }
    pub fn ser_bin<V: SerBin>(v: &Map<V>, s: &mut Vec<u8>) {
        v.ser_bin(s)
    }
    pub fn de_bin<V: DeBin>(o: &mut usize, d: &[u8]) -> Result<Map<V>, DeBinErr> {
        DeBin::de_bin(o, d)
    }
}

const RANGE: &str = r#"{"start":{"line":1,"character":4},"end":{"line":1,"character":9}}"#;

#[test]
fn requests_and_their_params() {
    let r = RANGE;
    crate::docs! { check_lossless:
        // Flattened params: the text document and position, progress tokens.
        HoverParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"position":{"line":3,"character":7},"workDoneToken":"wd-1"}"#;
        CompletionParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"position":{"line":3,"character":7},"partialResultToken":7,"context":{"triggerKind":2,"triggerCharacter":"."}}"#;
        GotoDefinitionParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"position":{"line":0,"character":1}}"#;
        ReferenceParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"position":{"line":0,"character":1},"context":{"includeDeclaration":false}}"#;
        RenameParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"position":{"line":0,"character":1},"newName":"y"}"#;
        CodeActionParams, Same => &format!(r#"{{"textDocument":{{"uri":"file:///a.rs"}},"range":{r},"context":{{"diagnostics":[],"only":["quickfix"],"triggerKind":1}}}}"#);
        DocumentFormattingParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"options":{"tabSize":4,"insertSpaces":true,"trimTrailingWhitespace":true,"custom":"x","level":2}}"#;
        SemanticTokensDeltaParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"previousResultId":"7"}"#;
        WorkspaceSymbolParams, Same => r#"{"query":"Foo","workDoneToken":3}"#;
        ExecuteCommandParams, Same => r#"{"command":"rust-analyzer.applySourceChange","arguments":[{"x":1}]}"#;
        CancelParams, Same => r#"{"id":12}"#;
        CancelParams, Same => r#"{"id":"a-12"}"#;
        ProgressParams, Same => r#"{"token":"idx","value":{"kind":"begin","title":"Indexing","percentage":0}}"#;
        ProgressParams, Same => r#"{"token":1,"value":{"kind":"end"}}"#;
        WorkDoneProgressCreateParams, Same => r#"{"token":"idx"}"#;
        ShowMessageRequestParams, Same => r#"{"type":2,"message":"Reload?","actions":[{"title":"Yes"},{"title":"No","isCloseAffordance":true}]}"#;
        DocumentDiagnosticParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"identifier":"rustc","previousResultId":"r1"}"#;
        WorkspaceDiagnosticParams, SameWithoutNulls => r#"{"previousResultIds":[{"uri":"file:///a.rs","value":"r1"}]}"#;
    }
}

#[test]
fn initialize_handshake() {
    crate::docs! { check_lossless:
        InitializeParams, Same => r#"{"processId":4242,"clientInfo":{"name":"Visual Studio Code","version":"1.85.0"},"locale":"en","rootUri":"file:///work","capabilities":{"workspace":{"applyEdit":true,"workspaceFolders":true},"textDocument":{"hover":{"contentFormat":["markdown"]},"publishDiagnostics":{"relatedInformation":true,"tagSupport":{"valueSet":[1,2]}},"semanticTokens":{"requests":{"range":true,"full":{"delta":true}},"tokenTypes":["type"],"tokenModifiers":[],"formats":["relative"]}},"window":{"workDoneProgress":true},"general":{"positionEncodings":["utf-16"]},"experimental":{"snippetTextEdit":true}},"initializationOptions":{"checkOnSave":false},"trace":"off","workspaceFolders":[{"uri":"file:///work","name":"work"}]}"#;
        InitializeResult, Same => r#"{"capabilities":{"positionEncoding":"utf-16","textDocumentSync":{"openClose":true,"change":2,"save":{}},"hoverProvider":true,"completionProvider":{"resolveProvider":true,"triggerCharacters":[":",".","'","("],"completionItem":{"labelDetailsSupport":false}},"signatureHelpProvider":{"triggerCharacters":["(",","]},"definitionProvider":true,"typeDefinitionProvider":true,"implementationProvider":true,"referencesProvider":true,"documentHighlightProvider":true,"documentSymbolProvider":true,"workspaceSymbolProvider":true,"codeActionProvider":{"codeActionKinds":["","quickfix","refactor"],"resolveProvider":true},"codeLensProvider":{"resolveProvider":true},"documentFormattingProvider":true,"documentRangeFormattingProvider":false,"documentOnTypeFormattingProvider":{"firstTriggerCharacter":"=","moreTriggerCharacter":[".",">","{"]},"renameProvider":{"prepareProvider":true},"foldingRangeProvider":true,"declarationProvider":true,"workspace":{"workspaceFolders":{"supported":true,"changeNotifications":true},"fileOperations":{"willRename":{"filters":[{"scheme":"file","pattern":{"glob":"**/*.rs","matches":"file"}}]}}},"callHierarchyProvider":true,"semanticTokensProvider":{"legend":{"tokenTypes":["type","function"],"tokenModifiers":["static"]},"range":true,"full":{"delta":true}},"inlayHintProvider":{"resolveProvider":true},"selectionRangeProvider":true,"linkedEditingRangeProvider":true,"experimental":{"externalDocs":true}},"serverInfo":{"name":"rust-analyzer","version":"1.75.0"}}"#;
        // The sync capability as a bare kind.
        ServerCapabilities, Same => r#"{"textDocumentSync":1,"hoverProvider":{"workDoneProgress":true}}"#;
    }
}

#[test]
fn responses_and_notifications() {
    let r = RANGE;
    crate::docs! { check_lossless:
        PublishDiagnosticsParams, Same => &format!(r#"{{"uri":"file:///a.rs","diagnostics":[{{"range":{r},"severity":1,"code":"E0308","codeDescription":{{"href":"https://doc.rust-lang.org/error_codes/E0308.html"}},"source":"rustc","message":"mismatched types","relatedInformation":[{{"location":{{"uri":"file:///a.rs","range":{r}}},"message":"expected due to this"}}],"tags":[1],"data":{{"fix":0}}}},{{"range":{r},"code":7,"message":"unused"}}],"version":4}}"#);
        Hover, Same => &format!(r#"{{"contents":{{"kind":"markdown","value":"```rust\nfn f()\n```"}},"range":{r}}}"#);
        Hover, Same => r#"{"contents":"plain text"}"#;
        Hover, Same => r#"{"contents":[{"language":"rust","value":"struct S"},"docs"]}"#;
        CompletionResponse, Same => &format!(r#"[{{"label":"println!","kind":3,"detail":"macro","documentation":"Prints","insertText":"println!($0)","insertTextFormat":2,"textEdit":{{"range":{r},"newText":"println!"}}}}]"#);
        CompletionResponse, Same => &format!(r#"{{"isIncomplete":true,"items":[{{"label":"x","labelDetails":{{"detail":": i32"}},"documentation":{{"kind":"plaintext","value":"a local"}},"textEdit":{{"newText":"x","insert":{r},"replace":{r}}},"tags":[1],"sortText":"0001","data":[1]}}]}}"#);
        WorkspaceEdit, Same => &format!(r#"{{"changes":{{"file:///a.rs":[{{"range":{r},"newText":"y"}}]}}}}"#);
        // (An annotated edit would read as the plain `TextEdit`, which `OneOf`
        // tries first, losing its `annotationId`: upstream does so too.)
        WorkspaceEdit, Same => &format!(r#"{{"documentChanges":[{{"textDocument":{{"uri":"file:///a.rs","version":3}},"edits":[{{"range":{r},"newText":"y"}}]}},{{"kind":"create","uri":"file:///b.rs","options":{{"overwrite":true}}}},{{"kind":"rename","oldUri":"file:///b.rs","newUri":"file:///c.rs"}},{{"kind":"delete","uri":"file:///d.rs"}}],"changeAnnotations":{{"rename":{{"label":"Rename","needsConfirmation":false}}}}}}"#);
        CodeActionResponse, Same => &format!(r#"[{{"title":"Import","kind":"quickfix","diagnostics":[{{"range":{r},"message":"unresolved"}}],"isPreferred":true,"edit":{{"changes":{{}}}},"data":1}},{{"title":"Run","command":"run"}},{{"title":"Off","disabled":{{"reason":"no"}}}}]"#);
        GotoDefinitionResponse, Same => &format!(r#"{{"uri":"file:///a.rs","range":{r}}}"#);
        GotoDefinitionResponse, Same => &format!(r#"[{{"uri":"file:///a.rs","range":{r}}},{{"uri":"file:///b.rs","range":{r}}}]"#);
        GotoDefinitionResponse, Same => &format!(r#"[{{"targetUri":"file:///a.rs","targetRange":{r},"targetSelectionRange":{r}}}]"#);
        DocumentSymbolResponse, Same => &format!(r#"[{{"name":"main","kind":12,"range":{r},"selectionRange":{r}}}]"#);
        SignatureHelp, Same => r#"{"signatures":[{"label":"fn f(a: i32, b: u8)","documentation":"docs","parameters":[{"label":"a: i32"},{"label":[13,18],"documentation":{"kind":"markdown","value":"*b*"}}],"activeParameter":1}],"activeSignature":0,"activeParameter":1}"#;
        InlayHint, Same => r#"{"position":{"line":2,"character":9},"label":": i32","kind":1,"paddingLeft":false,"data":0}"#;
        InlayHint, Same => r#"{"position":{"line":2,"character":9},"label":[{"value":"Vec","tooltip":"std::vec::Vec","location":{"uri":"file:///vec.rs","range":{"start":{"line":0,"character":0},"end":{"line":0,"character":3}}}},{"value":"<i32>","tooltip":{"kind":"plaintext","value":"t"}}],"tooltip":"x"}"#;
        PrepareRenameResponse, Same => RANGE;
        PrepareRenameResponse, Same => &format!(r#"{{"range":{r},"placeholder":"x"}}"#);
        PrepareRenameResponse, Same => r#"{"defaultBehavior":true}"#;
        SemanticTokensResult, Same => r#"{"resultId":"1","data":[0,0,3,1,0]}"#;
        SemanticTokensFullDeltaResult, Same => r#"{"edits":[{"start":0,"deleteCount":0,"data":[1,1,1,1,1]}]}"#;
        DocumentDiagnosticReportResult, Same => &format!(r#"{{"kind":"full","resultId":"r2","items":[{{"range":{r},"message":"m"}}],"relatedDocuments":{{"file:///b.rs":{{"kind":"unchanged","resultId":"r1"}}}}}}"#);
        DocumentDiagnosticReportResult, Same => r#"{"kind":"unchanged","resultId":"r2"}"#;
        WorkspaceDiagnosticReportResult, SameWithoutNulls => r#"{"items":[{"kind":"full","uri":"file:///a.rs","version":null,"items":[]},{"kind":"unchanged","uri":"file:///b.rs","version":3,"resultId":"r"}]}"#;
        WorkspaceSymbolResponse, Same => r#"[{"name":"Foo","kind":23,"location":{"uri":"file:///a.rs"},"containerName":"m"}]"#;
        MessageActionItem, Same => r#"{"title":"Retry","attempt":2,"ok":true,"why":"x"}"#;
        InlineCompletionResponse, Same => r#"[{"insertText":"x"}]"#;
        ApplyWorkspaceEditParams, Same => r#"{"label":"fix","edit":{"changes":{}}}"#;
    }
}

#[test]
fn lsif_dump_lines() {
    // One entry a line, as an LSIF dump holds them.
    crate::docs! { check_lossless:
        Entry, Same => r#"{"id":1,"type":"vertex","label":"metaData","version":"0.6.0","projectRoot":"file:///work","positionEncoding":"utf-16","toolInfo":{"name":"rust-analyzer"}}"#;
        Entry, Same => r#"{"id":2,"type":"vertex","label":"project","kind":"rust"}"#;
        Entry, Same => r#"{"id":3,"type":"vertex","label":"document","uri":"file:///work/src/lib.rs","languageId":"rust"}"#;
        Entry, Same => r#"{"id":4,"type":"vertex","label":"range","start":{"line":0,"character":3},"end":{"line":0,"character":7},"tag":{"type":"definition","text":"main","kind":12,"fullRange":{"start":{"line":0,"character":0},"end":{"line":2,"character":1}}}}"#;
        Entry, Same => r#"{"id":5,"type":"vertex","label":"resultSet"}"#;
        Entry, Same => r#"{"id":6,"type":"edge","label":"next","inV":5,"outV":4}"#;
        Entry, Same => r#"{"id":7,"type":"edge","label":"contains","inVs":[4],"outV":3}"#;
        Entry, Same => r#"{"id":8,"type":"edge","label":"item","inVs":[4],"outV":9,"document":3,"property":"definitions"}"#;
        Entry, Same => r#"{"id":"e1","type":"vertex","label":"$event","kind":"begin","scope":"document","data":3}"#;
    }
}

#[test]
fn more_params_and_registrations() {
    let (r, at) = (
        RANGE,
        r#""textDocument":{"uri":"file:///a.rs"},"position":{"line":2,"character":5}"#,
    );
    let item = r#"{"name":"f","kind":12,"uri":"file:///a.rs","range":{"start":{"line":0,"character":0},"end":{"line":1,"character":1}},"selectionRange":{"start":{"line":0,"character":3},"end":{"line":0,"character":4}}}"#;
    let sel = r#""documentSelector":[{"language":"rust"}]"#;
    crate::docs! { check_lossless:
        CallHierarchyPrepareParams, Same => &format!("{{{at}}}");
        CallHierarchyIncomingCallsParams, Same => &format!(r#"{{"item":{item},"workDoneToken":"w"}}"#);
        CallHierarchyOutgoingCallsParams, Same => &format!(r#"{{"item":{item},"partialResultToken":2}}"#);
        TypeHierarchyPrepareParams, Same => &format!("{{{at}}}");
        TypeHierarchySupertypesParams, Same => &format!(r#"{{"item":{item}}}"#);
        TypeHierarchySubtypesParams, Same => &format!(r#"{{"item":{item},"workDoneToken":1}}"#);
        CodeLensParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"}}"#;
        DocumentColorParams, Same => r#"{"textDocument":{"uri":"file:///a.css"},"partialResultToken":"p"}"#;
        ColorPresentationParams, Same => &format!(r#"{{"textDocument":{{"uri":"file:///a.css"}},"color":{{"red":0.0,"green":0.5,"blue":1.0,"alpha":0.5}},"range":{r}}}"#);
        DocumentHighlightParams, Same => &format!("{{{at}}}");
        DocumentLinkParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"}}"#;
        DocumentSymbolParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"workDoneToken":"s"}"#;
        FoldingRangeParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"}}"#;
        SelectionRangeParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"},"positions":[{"line":1,"character":2}]}"#;
        DocumentRangeFormattingParams, Same => &format!(r#"{{"textDocument":{{"uri":"file:///a.rs"}},"range":{r},"options":{{"tabSize":2,"insertSpaces":false}}}}"#);
        DocumentOnTypeFormattingParams, Same => &format!(r#"{{{at},"ch":"}}","options":{{"tabSize":4,"insertSpaces":true}}}}"#);
        InlayHintParams, Same => &format!(r#"{{"textDocument":{{"uri":"file:///a.rs"}},"range":{r}}}"#);
        InlineValueParams, Same => &format!(r#"{{"textDocument":{{"uri":"file:///a.rs"}},"range":{r},"context":{{"frameId":3,"stoppedLocation":{r}}}}}"#);
        InlineCompletionParams, Same => &format!(r#"{{{at},"context":{{"triggerKind":2}}}}"#);
        LinkedEditingRangeParams, Same => &format!("{{{at}}}");
        MonikerParams, Same => &format!(r#"{{{at},"partialResultToken":"m"}}"#);
        SignatureHelpParams, Same => &format!(r#"{{{at},"context":{{"triggerKind":2,"triggerCharacter":"(","isRetrigger":false,"activeSignatureHelp":{{"signatures":[{{"label":"f()"}}]}}}}}}"#);
        SemanticTokensParams, Same => r#"{"textDocument":{"uri":"file:///a.rs"}}"#;
        SemanticTokensRangeParams, Same => &format!(r#"{{"textDocument":{{"uri":"file:///a.rs"}},"range":{r}}}"#);
        SemanticTokensRangeResult, Same => r#"{"resultId":"3","data":[1,2,3,4,5]}"#;
        SemanticTokensRangeResult, Same => r#"{"data":[]}"#;
        GotoDeclarationParams, Same => &format!("{{{at}}}");
        GotoTypeDefinitionParams, Same => &format!(r#"{{{at},"workDoneToken":4}}"#);
        GotoImplementationParams, Same => &format!("{{{at}}}");
        GotoDeclarationResponse, Same => &format!(r#"{{"uri":"file:///a.rs","range":{r}}}"#);
        GotoTypeDefinitionResponse, Same => "[]";
        GotoImplementationResponse, Same => &format!(r#"[{{"uri":"file:///i.rs","range":{r}}}]"#);
        WorkDoneProgressCancelParams, Same => r#"{"token":"idx"}"#;
        InlineValue, Same => &format!(r#"{{"range":{r},"text":"x = 1"}}"#);
        InlineValue, Same => &format!(r#"{{"range":{r},"variableName":"x","caseSensitiveLookup":false}}"#);
        InlineValue, Same => &format!(r#"{{"range":{r},"expression":"a.b"}}"#);
        GenericParams, Same => &format!(r#"{{{at},"workDoneToken":"g"}}"#);
        GenericRegistrationOptions, Same => &format!(r#"{{{sel},"workDoneProgress":true,"id":"g"}}"#);
        GenericOptions, Same => r#"{"workDoneProgress":false}"#;
        CompletionRegistrationOptions, Same => &format!(r#"{{{sel},"triggerCharacters":["."],"resolveProvider":true}}"#);
        HoverRegistrationOptions, Same => &format!(r#"{{{sel},"workDoneProgress":true}}"#);
        SignatureHelpRegistrationOptions, Same => &format!("{{{sel}}}");
        TypeHierarchyRegistrationOptions, Same => &format!(r#"{{{sel},"id":"t"}}"#);
        InlineCompletionRegistrationOptions, Same => &format!(r#"{{{sel},"workDoneProgress":true,"id":"i"}}"#);
        InlineCompletionOptions, Same => "{}";
        TextDocumentSaveRegistrationOptions, Same => &format!(r#"{{"includeText":true,{sel}}}"#);
        DidChangeWatchedFilesRegistrationOptions, Same => r#"{"watchers":[{"globPattern":"**/*.rs","kind":7},{"globPattern":{"baseUri":{"uri":"file:///w","name":"w"},"pattern":"*.toml"}},{"globPattern":{"baseUri":"file:///v","pattern":"**"}}]}"#;
        FileSystemWatcher, Same => r#"{"globPattern":"Cargo.lock"}"#;
        GlobPattern, Same => r#""**/*.md""#;
        RelativePattern, Same => r#"{"baseUri":"file:///w","pattern":"*"}"#;
    }
    // `ExecuteCommandRegistrationOptions` has `commands` beside a flattened
    // `ExecuteCommandOptions` that has it too: serde_json reads none of its
    // documents ("missing field `commands`"), so no document of it is here.
    let doc = r#"{"commands":["a","b"],"workDoneProgress":true}"#;
    assert!(serde_json::from_str::<ExecuteCommandRegistrationOptions>(doc).is_err());
    // LSIF: a definition result's location or range id.
    crate::docs! { check_lossless:
        LocationOrRangeId, Same => &format!(r#"{{"uri":"file:///a.rs","range":{r}}}"#);
        LocationOrRangeId, Same => "17";
        DefinitionResultType, Same => r#""r-5""#;
    }
}
