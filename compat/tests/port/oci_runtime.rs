//! The OCI runtime's container configuration (`config.json`), from the
//! Open Container Initiative's Rust data-type crate, 0.6.8 (Apache-2.0):
//! declarations as the crate has them (its builder and getter derives left
//! out, its root type named here for the file it describes), `#[twk(...)]`
//! beside every `#[serde(...)]`.
//!
//! Upstream reads `Capability` with a hand-written `Deserialize` that also
//! takes lower case and names without `CAP_`; here both sides derive it,
//! so only the renamed names are read. `serde_json::Value` is the local
//! `Any`.

use crate::port::support::{assert_lossless, check, Any};
use serde::{Deserialize, Deserializer, Serialize};
use std::collections::{HashMap, HashSet};
use std::path::PathBuf;
use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

// src/runtime/capability.rs
pub type Capabilities = HashSet<Capability>;

// src/runtime/capability.rs
#[derive(
    Debug,
    Clone,
    PartialEq,
    Eq,
    Hash,
    Serialize,
    Deserialize,
    SerBin,
    DeBin,
    SerJson,
    DeJson,
    SerRon,
    DeRon,
)]
pub enum Capability {
    #[serde(rename = "CAP_AUDIT_CONTROL")]
    #[twk(rename = "CAP_AUDIT_CONTROL")]
    AuditControl,
    #[serde(rename = "CAP_AUDIT_READ")]
    #[twk(rename = "CAP_AUDIT_READ")]
    AuditRead,
    #[serde(rename = "CAP_AUDIT_WRITE")]
    #[twk(rename = "CAP_AUDIT_WRITE")]
    AuditWrite,
    #[serde(rename = "CAP_BLOCK_SUSPEND")]
    #[twk(rename = "CAP_BLOCK_SUSPEND")]
    BlockSuspend,
    #[serde(rename = "CAP_BPF")]
    #[twk(rename = "CAP_BPF")]
    Bpf,
    #[serde(rename = "CAP_CHECKPOINT_RESTORE")]
    #[twk(rename = "CAP_CHECKPOINT_RESTORE")]
    CheckpointRestore,
    #[serde(rename = "CAP_CHOWN")]
    #[twk(rename = "CAP_CHOWN")]
    Chown,
    #[serde(rename = "CAP_DAC_OVERRIDE")]
    #[twk(rename = "CAP_DAC_OVERRIDE")]
    DacOverride,
    #[serde(rename = "CAP_DAC_READ_SEARCH")]
    #[twk(rename = "CAP_DAC_READ_SEARCH")]
    DacReadSearch,
    #[serde(rename = "CAP_FOWNER")]
    #[twk(rename = "CAP_FOWNER")]
    Fowner,
    #[serde(rename = "CAP_FSETID")]
    #[twk(rename = "CAP_FSETID")]
    Fsetid,
    #[serde(rename = "CAP_IPC_LOCK")]
    #[twk(rename = "CAP_IPC_LOCK")]
    IpcLock,
    #[serde(rename = "CAP_IPC_OWNER")]
    #[twk(rename = "CAP_IPC_OWNER")]
    IpcOwner,
    #[serde(rename = "CAP_KILL")]
    #[twk(rename = "CAP_KILL")]
    Kill,
    #[serde(rename = "CAP_LEASE")]
    #[twk(rename = "CAP_LEASE")]
    Lease,
    #[serde(rename = "CAP_LINUX_IMMUTABLE")]
    #[twk(rename = "CAP_LINUX_IMMUTABLE")]
    LinuxImmutable,
    #[serde(rename = "CAP_MAC_ADMIN")]
    #[twk(rename = "CAP_MAC_ADMIN")]
    MacAdmin,
    #[serde(rename = "CAP_MAC_OVERRIDE")]
    #[twk(rename = "CAP_MAC_OVERRIDE")]
    MacOverride,
    #[serde(rename = "CAP_MKNOD")]
    #[twk(rename = "CAP_MKNOD")]
    Mknod,
    #[serde(rename = "CAP_NET_ADMIN")]
    #[twk(rename = "CAP_NET_ADMIN")]
    NetAdmin,
    #[serde(rename = "CAP_NET_BIND_SERVICE")]
    #[twk(rename = "CAP_NET_BIND_SERVICE")]
    NetBindService,
    #[serde(rename = "CAP_NET_BROADCAST")]
    #[twk(rename = "CAP_NET_BROADCAST")]
    NetBroadcast,
    #[serde(rename = "CAP_NET_RAW")]
    #[twk(rename = "CAP_NET_RAW")]
    NetRaw,
    #[serde(rename = "CAP_PERFMON")]
    #[twk(rename = "CAP_PERFMON")]
    Perfmon,
    #[serde(rename = "CAP_SETGID")]
    #[twk(rename = "CAP_SETGID")]
    Setgid,
    #[serde(rename = "CAP_SETFCAP")]
    #[twk(rename = "CAP_SETFCAP")]
    Setfcap,
    #[serde(rename = "CAP_SETPCAP")]
    #[twk(rename = "CAP_SETPCAP")]
    Setpcap,
    #[serde(rename = "CAP_SETUID")]
    #[twk(rename = "CAP_SETUID")]
    Setuid,
    #[serde(rename = "CAP_SYS_ADMIN")]
    #[twk(rename = "CAP_SYS_ADMIN")]
    SysAdmin,
    #[serde(rename = "CAP_SYS_BOOT")]
    #[twk(rename = "CAP_SYS_BOOT")]
    SysBoot,
    #[serde(rename = "CAP_SYS_CHROOT")]
    #[twk(rename = "CAP_SYS_CHROOT")]
    SysChroot,
    #[serde(rename = "CAP_SYS_MODULE")]
    #[twk(rename = "CAP_SYS_MODULE")]
    SysModule,
    #[serde(rename = "CAP_SYS_NICE")]
    #[twk(rename = "CAP_SYS_NICE")]
    SysNice,
    #[serde(rename = "CAP_SYS_PACCT")]
    #[twk(rename = "CAP_SYS_PACCT")]
    SysPacct,
    #[serde(rename = "CAP_SYS_PTRACE")]
    #[twk(rename = "CAP_SYS_PTRACE")]
    SysPtrace,
    #[serde(rename = "CAP_SYS_RAWIO")]
    #[twk(rename = "CAP_SYS_RAWIO")]
    SysRawio,
    #[serde(rename = "CAP_SYS_RESOURCE")]
    #[twk(rename = "CAP_SYS_RESOURCE")]
    SysResource,
    #[serde(rename = "CAP_SYS_TIME")]
    #[twk(rename = "CAP_SYS_TIME")]
    SysTime,
    #[serde(rename = "CAP_SYS_TTY_CONFIG")]
    #[twk(rename = "CAP_SYS_TTY_CONFIG")]
    SysTtyConfig,
    #[serde(rename = "CAP_SYSLOG")]
    #[twk(rename = "CAP_SYSLOG")]
    Syslog,
    #[serde(rename = "CAP_WAKE_ALARM")]
    #[twk(rename = "CAP_WAKE_ALARM")]
    WakeAlarm,
}

// src/runtime/hooks.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Hooks {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    prestart: Option<Vec<Hook>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    create_runtime: Option<Vec<Hook>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    create_container: Option<Vec<Hook>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    start_container: Option<Vec<Hook>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    poststart: Option<Vec<Hook>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    poststop: Option<Vec<Hook>>,
}

// src/runtime/hooks.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Hook {
    path: PathBuf,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    args: Option<Vec<String>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    env: Option<Vec<String>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    timeout: Option<i64>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Linux {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    uid_mappings: Option<Vec<LinuxIdMapping>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    gid_mappings: Option<Vec<LinuxIdMapping>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    sysctl: Option<HashMap<String, String>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    resources: Option<LinuxResources>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    cgroups_path: Option<PathBuf>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    namespaces: Option<Vec<LinuxNamespace>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    devices: Option<Vec<LinuxDevice>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    seccomp: Option<LinuxSeccomp>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    rootfs_propagation: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    masked_paths: Option<Vec<String>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    readonly_paths: Option<Vec<String>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    mount_label: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    intel_rdt: Option<LinuxIntelRdt>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    personality: Option<LinuxPersonality>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    time_offsets: Option<HashMap<String, String>>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxIdMapping {
    #[serde(default, rename = "hostID")]
    #[twk(default, rename = "hostID")]
    host_id: u32,
    #[serde(default, rename = "containerID")]
    #[twk(default, rename = "containerID")]
    container_id: u32,
    #[serde(default)]
    #[twk(default)]
    size: u32,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "lowercase")]
#[twk(rename_all = "lowercase")]
pub enum LinuxDeviceType {
    A,
    B,
    C,
    U,
    P,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct LinuxDeviceCgroup {
    #[serde(default)]
    #[twk(default)]
    allow: bool,
    #[serde(default, rename = "type", skip_serializing_if = "Option::is_none")]
    #[twk(default, rename = "type", skip_serializing_if = "Option::is_none")]
    typ: Option<LinuxDeviceType>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    major: Option<i64>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    minor: Option<i64>,
    #[serde(default)]
    #[twk(default)]
    access: Option<String>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxMemory {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    limit: Option<i64>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    reservation: Option<i64>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    swap: Option<i64>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    kernel: Option<i64>,
    #[serde(skip_serializing_if = "Option::is_none", rename = "kernelTCP")]
    #[twk(skip_serializing_if = "Option::is_none", rename = "kernelTCP")]
    kernel_tcp: Option<i64>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    swappiness: Option<u64>,
    #[serde(skip_serializing_if = "Option::is_none", rename = "disableOOMKiller")]
    #[twk(skip_serializing_if = "Option::is_none", rename = "disableOOMKiller")]
    disable_oom_killer: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    use_hierarchy: Option<bool>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    check_before_update: Option<bool>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxCpu {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    shares: Option<u64>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    quota: Option<i64>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    idle: Option<i64>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    burst: Option<u64>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    period: Option<u64>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    realtime_runtime: Option<i64>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    realtime_period: Option<u64>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    cpus: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    mems: Option<String>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct LinuxPids {
    #[serde(default)]
    #[twk(default)]
    limit: i64,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxWeightDevice {
    #[serde(default)]
    #[twk(default)]
    major: i64,
    #[serde(default)]
    #[twk(default)]
    minor: i64,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    weight: Option<u16>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    leaf_weight: Option<u16>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct LinuxThrottleDevice {
    #[serde(default)]
    #[twk(default)]
    major: i64,
    #[serde(default)]
    #[twk(default)]
    minor: i64,
    #[serde(default)]
    #[twk(default)]
    rate: u64,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxBlockIo {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    weight: Option<u16>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    leaf_weight: Option<u16>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    weight_device: Option<Vec<LinuxWeightDevice>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    throttle_read_bps_device: Option<Vec<LinuxThrottleDevice>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    throttle_write_bps_device: Option<Vec<LinuxThrottleDevice>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    throttle_read_iops_device: Option<Vec<LinuxThrottleDevice>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    throttle_write_iops_device: Option<Vec<LinuxThrottleDevice>>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxHugepageLimit {
    #[serde(default)]
    #[twk(default)]
    page_size: String,
    #[serde(default)]
    #[twk(default)]
    limit: i64,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct LinuxInterfacePriority {
    #[serde(default)]
    #[twk(default)]
    name: String,
    #[serde(default)]
    #[twk(default)]
    priority: u32,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct LinuxNetwork {
    #[serde(skip_serializing_if = "Option::is_none", rename = "classID")]
    #[twk(skip_serializing_if = "Option::is_none", rename = "classID")]
    class_id: Option<u32>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    priorities: Option<Vec<LinuxInterfacePriority>>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxResources {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    devices: Option<Vec<LinuxDeviceCgroup>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    memory: Option<LinuxMemory>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    cpu: Option<LinuxCpu>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    pids: Option<LinuxPids>,
    #[serde(default, skip_serializing_if = "Option::is_none", rename = "blockIO")]
    #[twk(default, skip_serializing_if = "Option::is_none", rename = "blockIO")]
    block_io: Option<LinuxBlockIo>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    hugepage_limits: Option<Vec<LinuxHugepageLimit>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    network: Option<LinuxNetwork>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    rdma: Option<HashMap<String, LinuxRdma>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    unified: Option<HashMap<String, String>>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxRdma {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    hca_handles: Option<u32>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    hca_objects: Option<u32>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "snake_case")]
#[twk(rename_all = "snake_case")]
pub enum LinuxNamespaceType {
    Mount = 0x00020000,
    Cgroup = 0x02000000,
    Uts = 0x04000000,
    Ipc = 0x08000000,
    User = 0x10000000,
    Pid = 0x20000000,
    Network = 0x40000000,
    Time = 0x00000080,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct LinuxNamespace {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    typ: LinuxNamespaceType,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    path: Option<PathBuf>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxDevice {
    #[serde(default)]
    #[twk(default)]
    path: PathBuf,
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    typ: LinuxDeviceType,
    #[serde(default)]
    #[twk(default)]
    major: i64,
    #[serde(default)]
    #[twk(default)]
    minor: i64,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    file_mode: Option<u32>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    uid: Option<u32>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    gid: Option<u32>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxSeccomp {
    default_action: LinuxSeccompAction,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    default_errno_ret: Option<u32>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    architectures: Option<Vec<Arch>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    flags: Option<Vec<LinuxSeccompFilterFlag>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    listener_path: Option<PathBuf>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    listener_metadata: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    syscalls: Option<Vec<LinuxSyscall>>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "SCREAMING_SNAKE_CASE")]
#[twk(rename_all = "SCREAMING_SNAKE_CASE")]
#[repr(u32)]
pub enum LinuxSeccompAction {
    ScmpActKill = 0x00000000,
    ScmpActKillProcess = 0x80000000,
    ScmpActTrap = 0x00030000,
    ScmpActErrno = 0x00050001,
    ScmpActNotify = 0x7fc00000,
    ScmpActTrace = 0x7ff00001,
    ScmpActLog = 0x7ffc0000,
    ScmpActAllow = 0x7fff0000,
}

// src/runtime/linux.rs
#[allow(clippy::enum_clike_unportable_variant)]
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "SCREAMING_SNAKE_CASE")]
#[twk(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum Arch {
    ScmpArchNative = 0x00000000,
    ScmpArchX86 = 0x40000003,
    ScmpArchX86_64 = 0xc000003e,
    ScmpArchX32 = 0x4000003e,
    ScmpArchArm = 0x40000028,
    ScmpArchAarch64 = 0xc00000b7,
    ScmpArchMips = 0x00000008,
    ScmpArchMips64 = 0x80000008,
    ScmpArchMips64n32 = 0xa0000008,
    ScmpArchMipsel = 0x40000008,
    ScmpArchMipsel64 = 0xc0000008,
    ScmpArchMipsel64n32 = 0xe0000008,
    ScmpArchPpc = 0x00000014,
    ScmpArchPpc64 = 0x80000015,
    ScmpArchPpc64le = 0xc0000015,
    ScmpArchS390 = 0x00000016,
    ScmpArchS390x = 0x80000016,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "SCREAMING_SNAKE_CASE")]
#[twk(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum LinuxSeccompFilterFlag {
    SeccompFilterFlagLog,
    SeccompFilterFlagTsync,
    SeccompFilterFlagSpecAllow,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "SCREAMING_SNAKE_CASE")]
#[twk(rename_all = "SCREAMING_SNAKE_CASE")]
#[repr(u32)]
pub enum LinuxSeccompOperator {
    ScmpCmpNe = 1,
    ScmpCmpLt = 2,
    ScmpCmpLe = 3,
    ScmpCmpEq = 4,
    ScmpCmpGe = 5,
    ScmpCmpGt = 6,
    ScmpCmpMaskedEq = 7,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxSyscall {
    names: Vec<String>,
    action: LinuxSeccompAction,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    errno_ret: Option<u32>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    args: Option<Vec<LinuxSeccompArg>>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxSeccompArg {
    index: usize,
    value: u64,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    value_two: Option<u64>,
    op: LinuxSeccompOperator,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct LinuxIntelRdt {
    #[serde(default, skip_serializing_if = "Option::is_none", rename = "closID")]
    #[twk(default, skip_serializing_if = "Option::is_none", rename = "closID")]
    clos_id: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    l3_cache_schema: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    mem_bw_schema: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    enable_cmt: Option<bool>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    enable_mbm: Option<bool>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct LinuxPersonality {
    domain: LinuxPersonalityDomain,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    flags: Option<Vec<String>>,
}

// src/runtime/linux.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub enum LinuxPersonalityDomain {
    #[serde(rename = "LINUX")]
    #[twk(rename = "LINUX")]
    PerLinux,
    #[serde(rename = "LINUX32")]
    #[twk(rename = "LINUX32")]
    PerLinux32,
}

// src/runtime/miscellaneous.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Root {
    #[serde(default)]
    #[twk(default)]
    path: PathBuf,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    readonly: Option<bool>,
}

// src/runtime/miscellaneous.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Mount {
    destination: PathBuf,
    #[serde(default, skip_serializing_if = "Option::is_none", rename = "type")]
    #[twk(default, skip_serializing_if = "Option::is_none", rename = "type")]
    typ: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    source: Option<PathBuf>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    options: Option<Vec<String>>,
}

// src/runtime/mod.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct RuntimeConfig {
    #[serde(default, rename = "ociVersion")]
    #[twk(default, rename = "ociVersion")]
    version: String,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    root: Option<Root>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    mounts: Option<Vec<Mount>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    process: Option<Process>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    hostname: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    domainname: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    hooks: Option<Hooks>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    annotations: Option<HashMap<String, String>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    linux: Option<Linux>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    solaris: Option<Solaris>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    windows: Option<Windows>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    vm: Option<VM>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    uid_mappings: Option<Vec<LinuxIdMapping>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    gid_mappings: Option<Vec<LinuxIdMapping>>,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Process {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    terminal: Option<bool>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    console_size: Option<Box>,
    user: User,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    args: Option<Vec<String>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    command_line: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    env: Option<Vec<String>>,
    cwd: PathBuf,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    capabilities: Option<LinuxCapabilities>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    rlimits: Option<Vec<PosixRlimit>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    no_new_privileges: Option<bool>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    apparmor_profile: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    oom_score_adj: Option<i32>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    selinux_label: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    io_priority: Option<LinuxIOPriority>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    scheduler: Option<Scheduler>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    exec_cpu_affinity: Option<ExecCPUAffinity>,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Box {
    #[serde(default)]
    #[twk(default)]
    height: u64,
    #[serde(default)]
    #[twk(default)]
    width: u64,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "SCREAMING_SNAKE_CASE")]
#[twk(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum PosixRlimitType {
    RlimitCpu,
    RlimitFsize,
    RlimitData,
    RlimitStack,
    RlimitCore,
    RlimitRss,
    RlimitNproc,
    RlimitNofile,
    RlimitMemlock,
    RlimitAs,
    RlimitLocks,
    RlimitSigpending,
    RlimitMsgqueue,
    RlimitNice,
    RlimitRtprio,
    RlimitRttime,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct PosixRlimit {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    typ: PosixRlimitType,
    #[serde(default)]
    #[twk(default)]
    hard: u64,
    #[serde(default)]
    #[twk(default)]
    soft: u64,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct User {
    #[serde(default)]
    #[twk(default)]
    uid: u32,
    #[serde(default)]
    #[twk(default)]
    gid: u32,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    umask: Option<u32>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    additional_gids: Option<Vec<u32>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    username: Option<String>,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct LinuxCapabilities {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    bounding: Option<Capabilities>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    effective: Option<Capabilities>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    inheritable: Option<Capabilities>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    permitted: Option<Capabilities>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    ambient: Option<Capabilities>,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct LinuxIOPriority {
    #[serde(default)]
    #[twk(default)]
    class: IOPriorityClass,
    #[serde(default)]
    #[twk(default)]
    priority: i64,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "SCREAMING_SNAKE_CASE")]
#[twk(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum IOPriorityClass {
    IoprioClassRt,
    IoprioClassBe,
    IoprioClassIdle,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Scheduler {
    policy: LinuxSchedulerPolicy,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    nice: Option<i32>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    priority: Option<i32>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    flags: Option<Vec<LinuxSchedulerFlag>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    runtime: Option<u64>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    deadline: Option<u64>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    period: Option<u64>,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "SCREAMING_SNAKE_CASE")]
#[twk(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum LinuxSchedulerPolicy {
    SchedOther,
    SchedFifo,
    SchedRr,
    SchedBatch,
    SchedIso,
    SchedIdle,
    SchedDeadline,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "SCREAMING_SNAKE_CASE")]
#[twk(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum LinuxSchedulerFlag {
    SchedResetOnFork,
    SchedFlagReclaim,
    SchedFlagDLOverrun,
    SchedFlagKeepPolicy,
    SchedFlagKeepParams,
    SchedFlagUtilClampMin,
    SchedFlagUtilClampMax,
}

// src/runtime/process.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ExecCPUAffinity {
    #[serde(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "deserialize"
    )]
    #[twk(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "twk_de::deserialize"
    )]
    cpu_affinity_initial: Option<String>,
    #[serde(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "deserialize"
    )]
    #[twk(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "twk_de::deserialize"
    )]
    cpu_affinity_final: Option<String>,
}

// src/runtime/solaris.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Solaris {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    milestone: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    limitpriv: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    max_shm_memory: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    anet: Option<Vec<SolarisAnet>>,
    #[serde(default, skip_serializing_if = "Option::is_none", rename = "cappedCPU")]
    #[twk(default, skip_serializing_if = "Option::is_none", rename = "cappedCPU")]
    capped_cpu: Option<SolarisCappedCPU>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    capped_memory: Option<SolarisCappedMemory>,
}

// src/runtime/solaris.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct SolarisAnet {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    linkname: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    lower_link: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    allowed_address: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    configure_allowed_address: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    defrouter: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    link_protection: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    mac_address: Option<String>,
}

// src/runtime/solaris.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct SolarisCappedCPU {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    ncpus: Option<String>,
}

// src/runtime/solaris.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct SolarisCappedMemory {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    physical: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    swap: Option<String>,
}

// src/runtime/vm.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct VM {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    hypervisor: Option<VMHypervisor>,
    kernel: VMKernel,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    image: Option<VMImage>,
}

// src/runtime/vm.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct VMHypervisor {
    path: PathBuf,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    parameters: Option<Vec<String>>,
}

// src/runtime/vm.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct VMKernel {
    path: PathBuf,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    parameters: Option<Vec<String>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    initrd: Option<String>,
}

// src/runtime/vm.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct VMImage {
    path: PathBuf,
    format: String,
}

// src/runtime/windows.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Windows {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    layer_folders: Option<Vec<String>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    devices: Option<Vec<WindowsDevice>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    resources: Option<WindowsResources>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    credential_spec: Option<HashMap<String, Option<Any>>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    servicing: Option<bool>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    ignore_flushes_during_boot: Option<bool>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    hyperv: Option<WindowsHyperV>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    network: Option<WindowsNetwork>,
}

// src/runtime/windows.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WindowsDevice {
    id: String,
    id_type: String,
}

// src/runtime/windows.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct WindowsResources {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    memory: Option<WindowsMemoryResources>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    cpu: Option<WindowsCPUResources>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    storage: Option<WindowsStorageResources>,
}

// src/runtime/windows.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct WindowsMemoryResources {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    limit: Option<u64>,
}

// src/runtime/windows.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct WindowsCPUResources {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    count: Option<u64>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    shares: Option<u16>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    maximum: Option<u16>,
}

// src/runtime/windows.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WindowsStorageResources {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    iops: Option<u64>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    bps: Option<u64>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    sandbox_size: Option<u64>,
}

// src/runtime/windows.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WindowsHyperV {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    utility_vm_path: Option<String>,
}

// src/runtime/windows.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct WindowsNetwork {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    endpoint_list: Option<Vec<String>>,
    #[serde(
        default,
        skip_serializing_if = "Option::is_none",
        rename = "allowUnqualifiedDNSQuery"
    )]
    #[twk(
        default,
        skip_serializing_if = "Option::is_none",
        rename = "allowUnqualifiedDNSQuery"
    )]
    allow_unqualified_dns_query: Option<bool>,
    #[serde(
        default,
        skip_serializing_if = "Option::is_none",
        rename = "DNSSearchList"
    )]
    #[twk(
        default,
        skip_serializing_if = "Option::is_none",
        rename = "DNSSearchList"
    )]
    dns_search_list: Option<Vec<String>>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    network_shared_container_name: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    network_namespace: Option<String>,
}

// Upstream's defaults of the enums that fields default to.
impl Default for LinuxDeviceType {
    fn default() -> Self {
        Self::A
    }
}

impl Default for LinuxNamespaceType {
    fn default() -> Self {
        Self::Pid
    }
}

impl Default for LinuxSeccompAction {
    fn default() -> Self {
        Self::ScmpActAllow
    }
}

impl Default for LinuxSeccompOperator {
    fn default() -> Self {
        Self::ScmpCmpEq
    }
}

impl Default for LinuxPersonalityDomain {
    fn default() -> Self {
        Self::PerLinux
    }
}

impl Default for PosixRlimitType {
    fn default() -> Self {
        Self::RlimitCpu
    }
}

impl Default for IOPriorityClass {
    fn default() -> Self {
        Self::IoprioClassBe
    }
}

impl Default for LinuxSchedulerPolicy {
    fn default() -> Self {
        Self::SchedOther
    }
}

impl Default for LinuxSchedulerFlag {
    fn default() -> Self {
        Self::SchedResetOnFork
    }
}

// Upstream's reader of `execCPUAffinity`'s fields, with its regular
// expression `^(\d+(-\d+)?)(,\d+(-\d+)?)*$` written out.
fn deserialize<'de, D: Deserializer<'de>>(d: D) -> Result<Option<String>, D::Error> {
    let value: Option<String> = Option::deserialize(d)?;
    if let Some(s) = &value {
        validate_cpu_affinity(s).map_err(serde::de::Error::custom)?;
    }
    Ok(value)
}

fn validate_cpu_affinity(s: &str) -> Result<(), String> {
    let number = |t: &str| !t.is_empty() && t.bytes().all(|b| b.is_ascii_digit());
    let ok = s.split(',').all(|part| {
        let mut ends = part.splitn(2, '-');
        number(ends.next().unwrap_or("")) && ends.next().into_iter().all(number)
    });
    if ok {
        Ok(())
    } else {
        Err(format!("Invalid execCPUAffinity format: {s}"))
    }
}

/// The same reader for tarnwick's three formats.
mod twk_de {
    use crate::port::support::Reader;

    pub fn deserialize<R: Reader<I>, I>(r: &mut R, i: I) -> Result<Option<String>, R::Err> {
        r.read_valid(i, |v: &Option<String>| {
            v.as_deref().map_or(Ok(()), super::validate_cpu_affinity)
        })
    }
}

#[test]
fn container_configurations() {
    let doc = include_str!("data/oci_runtime_config.json");
    let (config, _) = check::<RuntimeConfig>(doc);
    assert_lossless(doc, &config, &[]);
    crate::docs! {
        RuntimeConfig, Same => include_str!("data/oci_runtime_config.json");
        // A missing `ociVersion` is empty, as upstream's `default` gives it.
        RuntimeConfig, Same => "{}";
        RuntimeConfig, Same => r#"{"ociVersion":"1.0.2","solaris":{"milestone":"svc:/milestone/container:default","limitpriv":"default","maxShmMemory":"512m","anet":[{"linkname":"net0","lowerLink":"net2","allowedAddress":"172.17.0.2/16","configureAllowedAddress":"true","defrouter":"172.17.0.1/16","linkProtection":"mac-nospoof, ip-nospoof","macAddress":"02:42:f8:52:c7:16"}],"cappedCPU":{"ncpus":"8"},"cappedMemory":{"physical":"512m","swap":"512m"}}}"#;
        RuntimeConfig, Same => r#"{"ociVersion":"1.0.2","windows":{"layerFolders":["C:\\Layers\\layer1"],"devices":[{"id":"24E552F1-2ADA-4CE7-9315-F9C0F60D63BA","idType":"class"}],"resources":{"memory":{"limit":2097152},"cpu":{"count":2,"shares":256,"maximum":5000},"storage":{"iops":50,"bps":1000,"sandboxSize":100}},"credentialSpec":{"a":{"nested":[1,null]},"b":null},"servicing":false,"ignoreFlushesDuringBoot":true,"hyperv":{"utilityVMPath":"C:\\path\\to\\utilityvm"},"network":{"endpointList":["7a010682-17e0-4455-a838-02e5d9655fe6"],"allowUnqualifiedDNSQuery":true,"DNSSearchList":["a.com"],"networkSharedContainerName":"c","networkNamespace":"n"}}}"#;
        RuntimeConfig, Same => r#"{"ociVersion":"1.0.2","vm":{"hypervisor":{"path":"/path/to/vmm","parameters":["opts1=foo"]},"kernel":{"path":"/path/to/vmlinuz","parameters":["foo=bar"],"initrd":"/path/to/initrd.img"},"image":{"path":"/path/to/vm/rootfs.img","format":"raw"}}}"#;
        Process, Same => r#"{"user":{"uid":0,"gid":0,"username":"ContainerAdministrator"},"commandLine":"cmd.exe","cwd":"C:\\"}"#;
        // A missing page size and limit are upstream's defaults.
        LinuxHugepageLimit, Same => r#"{"limit":1}"#;
        LinuxDeviceCgroup, SameWithoutNulls => r#"{}"#;
    }
}

#[test]
fn exec_cpu_affinity_is_validated_on_both_sides() {
    crate::docs! {
        ExecCPUAffinity, Same => r#"{"cpu_affinity_initial":"0-3,5","cpu_affinity_final":"12"}"#;
        ExecCPUAffinity, Same => "{}";
    }
    for bad in [
        r#"{"cpu_affinity_initial":"1-x"}"#,
        r#"{"cpu_affinity_final":","}"#,
        r#"{"cpu_affinity_final":"3-"}"#,
    ] {
        let serde = serde_json::from_str::<ExecCPUAffinity>(bad).unwrap_err();
        let ours = tarnwick::json::from_str::<ExecCPUAffinity>(bad).unwrap_err();
        assert!(
            serde
                .to_string()
                .starts_with("Invalid execCPUAffinity format"),
            "{serde}"
        );
        assert!(
            ours.to_string()
                .starts_with("Invalid execCPUAffinity format"),
            "{ours}"
        );
    }
    // The same function guards RON and binary.
    let e = ExecCPUAffinity::deserialize_ron(r#"(cpu_affinity_initial: Some("a"))"#).unwrap_err();
    assert!(
        e.to_string().contains("Invalid execCPUAffinity format: a"),
        "{e}"
    );
    let bin = Some("x".to_string()).serialize_bin();
    let mut doc = bin.clone();
    doc.extend_from_slice(&bin);
    let e = ExecCPUAffinity::deserialize_bin(&doc).unwrap_err();
    assert!(
        e.to_string().contains("Invalid execCPUAffinity format: x"),
        "{e}"
    );
}

#[test]
fn bad_configurations_fail_alike() {
    // Each library rejects these with the same message, on the same line.
    for doc in [
        r#"{"process":{"user":{"uid":0,"gid":0},"cwd":"/","capabilities":{"bounding":["CAP_FLY"]}}}"#,
        r#"{"linux":{"namespaces":[{"type":"pid"},{"type":"time-travel"}]}}"#,
        r#"{"linux":{"resources":{"memory":{"limit":"lots"}}}}"#,
        r#"{"vm":{"hypervisor":{"path":"/h"}}}"#,
        r#"{"process":{"user":{"uid":0,"gid":0}}}"#,
        r#"{"process":{"cwd":"/"}}"#,
        r#"{"mounts":[{"destination":"/proc","options":"ro"}]}"#,
        r#"{"ociVersion":"1.0.2","hostname":7}"#,
        r#"{"ociVersion":"1.0.2","#,
    ] {
        let serde = serde_json::from_str::<RuntimeConfig>(doc).unwrap_err();
        let ours = tarnwick::json::from_str::<RuntimeConfig>(doc).unwrap_err();
        let text = |e: String| e.split(" at line ").next().unwrap().to_string();
        assert_eq!(text(ours.to_string()), text(serde.to_string()), "{doc}");
        // The columns differ by design (tarnwick points at the start of the
        // token at fault, serde_json past it; errors_compat.rs has them).
        assert_eq!(ours.line(), serde.line(), "{doc}");
    }
}
