//! Dev-only helpers shared by the differential tests and benchmarks.
