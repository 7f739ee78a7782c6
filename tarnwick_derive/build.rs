//! Compiles the C++ core with the platform's C++ compiler, without any
//! build-dependency: the compiler is `CXX` if set, else `c++` (`cl` for MSVC
//! targets), and `CXXFLAGS` is honoured.
//!
//! The sources are compiled as a few unity files, one per job cargo allows,
//! in parallel: the standard headers are then parsed once per job instead of
//! once per source file.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Child, Command, Stdio};

/// The most unity files the core is split into, however many jobs cargo allows.
const MAX_GROUPS: usize = 12;

fn main() {
    let root = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").unwrap()).join("cpp");
    let out = PathBuf::from(env::var_os("OUT_DIR").unwrap());
    let target = env::var("TARGET").unwrap_or_default();
    let msvc = target.contains("msvc");

    let mut sources = Vec::new();
    collect(&root, &root, &mut sources);
    sources.sort();
    // Rebuild on exactly the core's sources and headers.
    for s in &sources {
        println!("cargo:rerun-if-changed={}", s.display());
    }
    // The source folders too, so that an added or removed file is noticed;
    // they hold nothing but sources (tests/ and tools/ are left out).
    for dir in ["token", "parse", "shared", "bin", "json", "ron"] {
        println!("cargo:rerun-if-changed={}", root.join(dir).display());
    }
    println!("cargo:rerun-if-env-changed=CXX");
    println!("cargo:rerun-if-env-changed=CXXFLAGS");
    println!("cargo:rerun-if-env-changed=TARNWICK_CPP_UNITS");
    println!("cargo:rerun-if-env-changed=TARNWICK_CPP_OPT");

    let units: Vec<PathBuf> = sources
        .iter()
        .filter(|p| p.extension().is_some_and(|e| e == "cpp"))
        .cloned()
        .collect();
    // Units are grouped into as many translation units as cargo gives us
    // jobs: each group parses the standard headers once, and the groups
    // still compile in parallel. TARNWICK_CPP_UNITS overrides the count
    // (1 = a single unity file, a large number = every file on its own).
    let chosen = env::var("TARNWICK_CPP_UNITS")
        .ok()
        .and_then(|n| n.parse().ok());
    let jobs: usize = chosen
        .or_else(|| {
            env::var("NUM_JOBS")
                .ok()
                .and_then(|n| n.parse::<usize>().ok())
                // Past about a dozen groups each compiler mostly parses
                // headers again: slower than 8 to 15 groups on 15 cores.
                .map(|n| n.min(MAX_GROUPS))
        })
        .unwrap_or(1)
        .clamp(1, units.len().max(1));
    let inputs = group(&units, jobs, &out);
    let cxx = env::var_os("CXX").unwrap_or_else(|| OsString::from(if msvc { "cl" } else { "c++" }));
    // -O0 compiles the core in about half the time of -O1 (measured), and
    // cargo builds proc macros unoptimised by default as well.
    let opt = env::var("TARNWICK_CPP_OPT").unwrap_or_else(|_| "0".into());
    let extra: Vec<String> = env::var("CXXFLAGS")
        .map(|f| f.split_whitespace().map(String::from).collect())
        .unwrap_or_default();

    // One compiler process per unity file, all running at once; their
    // output is collected in turn.
    let mut objects = Vec::new();
    let mut children = Vec::new();
    for (n, src) in inputs.iter().enumerate() {
        let obj = out.join(format!("core{n}.{}", if msvc { "obj" } else { "o" }));
        let mut cmd = Command::new(&cxx);
        if msvc {
            cmd.args(["/nologo", "/c", "/EHsc", "/std:c++17", "/utf-8"])
                .arg(if opt == "0" { "/Od" } else { "/O1" })
                .arg(format!("/I{}", root.display()))
                .arg(format!("/Fo{}", obj.display()));
        } else {
            cmd.args(["-c", "-std=c++17", "-fPIC", "-w"])
                .arg(format!("-O{opt}"))
                .arg("-I")
                .arg(&root)
                .arg("-o")
                .arg(&obj);
        }
        cmd.args(&extra).arg(src);
        children.push(spawn(cmd, &cxx).unwrap_or_else(|e| fail(&e)));
        objects.push(obj);
    }
    for child in children {
        finish(child, &cxx).unwrap_or_else(|e| fail(&e));
    }

    let lib = out.join(if msvc {
        "tarnwick_core.lib"
    } else {
        "libtarnwick_core.a"
    });
    let _ = fs::remove_file(&lib);
    let mut ar = if msvc {
        let mut c = Command::new("lib");
        c.arg("/nologo").arg(format!("/OUT:{}", lib.display()));
        c
    } else {
        let mut c = Command::new(env::var_os("AR").unwrap_or_else(|| "ar".into()));
        c.arg("crs").arg(&lib);
        c
    };
    ar.args(&objects);
    run(ar, &OsString::from(if msvc { "lib" } else { "ar" })).unwrap_or_else(|e| fail(&e));

    println!("cargo:rustc-link-search=native={}", out.display());
    println!("cargo:rustc-link-lib=static=tarnwick_core");
    if !msvc {
        let stdlib = if target.contains("apple") || target.contains("freebsd") {
            "c++"
        } else {
            "stdc++"
        };
        println!("cargo:rustc-link-lib={stdlib}");
    }
}

/// The core's .cpp and .h files, without its tests and tools.
fn collect(root: &Path, dir: &Path, out: &mut Vec<PathBuf>) {
    let Ok(entries) = fs::read_dir(dir) else {
        return;
    };
    for e in entries.flatten() {
        let p = e.path();
        if p.is_dir() {
            if dir == root && (p.ends_with("tests") || p.ends_with("tools")) {
                continue;
            }
            collect(root, &p, out);
        } else if p.extension().is_some_and(|x| x == "cpp" || x == "h") {
            out.push(p);
        }
    }
}

/// Splits `units` into `n` unity files of about equal size, in order.
fn group(units: &[PathBuf], n: usize, out: &Path) -> Vec<PathBuf> {
    if n >= units.len() {
        return units.to_vec();
    }
    let sizes: Vec<u64> = units
        .iter()
        .map(|u| fs::metadata(u).map(|m| m.len()).unwrap_or(1))
        .collect();
    let total: u64 = sizes.iter().sum();
    let mut files = Vec::new();
    let mut text = String::new();
    let mut acc = 0u64;
    for (u, size) in units.iter().zip(&sizes) {
        text.push_str(&format!("#include \"{}\"\n", u.display()));
        acc += size;
        // Close a group once it holds its share of the remaining bytes.
        let done = files.len() as u64 + 1;
        if acc * n as u64 >= total * done && files.len() + 1 < n {
            files.push(std::mem::take(&mut text));
        }
    }
    if !text.is_empty() {
        files.push(text);
    }
    files
        .into_iter()
        .enumerate()
        .map(|(i, text)| {
            let path = out.join(format!("tarnwick_core_{i}.cpp"));
            write_if_changed(&path, &text);
            path
        })
        .collect()
}

fn write_if_changed(path: &Path, text: &str) {
    if fs::read_to_string(path).ok().as_deref() != Some(text) {
        fs::write(path, text).unwrap();
    }
}

fn spawn(mut cmd: Command, tool: &OsString) -> Result<Child, String> {
    cmd.stdout(Stdio::piped()).stderr(Stdio::piped());
    cmd.spawn().map_err(|e| {
        if e.kind() == std::io::ErrorKind::NotFound {
            format!(
                "tarnwick_derive needs a C++17 compiler to build its core, and `{}` was not \
                 found. Install one (for example `apt-get install g++`, Xcode's command line \
                 tools, or Visual Studio's C++ workload), or point the CXX environment \
                 variable at it.",
                tool.to_string_lossy()
            )
        } else {
            format!("could not run {}: {e}", tool.to_string_lossy())
        }
    })
}

fn finish(child: Child, tool: &OsString) -> Result<(), String> {
    let o = child
        .wait_with_output()
        .map_err(|e| format!("could not run {}: {e}", tool.to_string_lossy()))?;
    if o.status.success() {
        return Ok(());
    }
    Err(format!(
        "{} failed ({}):\n{}{}",
        tool.to_string_lossy(),
        o.status,
        String::from_utf8_lossy(&o.stdout),
        String::from_utf8_lossy(&o.stderr)
    ))
}

fn run(cmd: Command, tool: &OsString) -> Result<(), String> {
    finish(spawn(cmd, tool)?, tool)
}

fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    std::process::exit(1);
}
