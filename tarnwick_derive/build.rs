//! Compiles the C++ core with the platform's C++ compiler, without any
//! build-dependency: the compiler is `CXX` if set, else `c++` (`cl` for MSVC
//! targets), and `CXXFLAGS` is honoured.
//!
//! The sources are compiled as a few unity files, one per job cargo allows,
//! in parallel: the standard headers are then parsed once per job instead of
//! once per source file.
//!
//! This script is itself compiled in every clean build, so it is written in
//! plain loops over few types: generic code (sorting, iterator chains,
//! closures) would cost more to compile than it saves to write.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Child, Command, Output, Stdio};

/// The most unity files the core is split into, however many jobs cargo allows.
const MAX_GROUPS: usize = 12;

fn main() {
    let root = Path::new(&env::var_os("CARGO_MANIFEST_DIR").unwrap()).join("cpp");
    let out = PathBuf::from(env::var_os("OUT_DIR").unwrap());
    let target = env::var("TARGET").unwrap_or_default();
    let msvc = has(&target, "msvc");
    let apple_or_bsd = has(&target, "apple") || has(&target, "freebsd");

    // Rebuild on exactly the core's sources and headers, and on the source
    // folders too, so that an added or removed file is noticed; they hold
    // nothing but sources (tests/ and tools/ are left out). These lines are
    // printed only once the core is built: cargo shows a failed script's
    // whole stdout, and sixty of them would bury the error, while a failed
    // script is run again on the next build anyway.
    let mut meta = String::new();
    let mut units = Vec::new();
    for dir in ["token", "parse", "shared", "bin", "json", "ron"] {
        let dir = root.join(dir);
        rerun(&mut meta, &dir);
        collect(&dir, &mut units, &mut meta);
    }
    collect(&root, &mut units, &mut meta);
    for var in ["CXX", "CXXFLAGS", "TARNWICK_CPP_UNITS", "TARNWICK_CPP_OPT"] {
        line(&mut meta, "cargo:rerun-if-env-changed=", var);
    }
    // The order of read_dir is the file system's: sort by path, so that the
    // unity files come out the same on every build.
    for i in 1..units.len() {
        let mut j = i;
        while j > 0 && units[j - 1].0 > units[j].0 {
            units.swap(j - 1, j);
            j -= 1;
        }
    }

    // Units are grouped into as many translation units as cargo gives us
    // jobs: each group parses the standard headers once, and the groups
    // still compile in parallel. TARNWICK_CPP_UNITS overrides the count
    // (1 = a single unity file, a large number = every file on its own).
    // Past about a dozen groups each compiler mostly parses headers again.
    let jobs = match number("TARNWICK_CPP_UNITS") {
        Some(n) => n,
        None => number("NUM_JOBS").unwrap_or(1).min(MAX_GROUPS),
    };
    let inputs = group(&units, jobs.clamp(1, units.len().max(1)), &out);

    let cxx = env::var_os("CXX").unwrap_or_else(|| OsString::from(if msvc { "cl" } else { "c++" }));
    // -O0 compiles the core in about half the time of -O1 (measured), and
    // cargo builds proc macros unoptimised by default as well.
    let opt = env::var("TARNWICK_CPP_OPT").unwrap_or_else(|_| "0".into());
    let extra = env::var("CXXFLAGS").unwrap_or_default();

    // One compiler process per unity file, all running at once; their
    // output is collected in turn.
    let mut objects = Vec::new();
    let mut children = Vec::new();
    for (n, src) in inputs.iter().enumerate() {
        let obj = out.join(format!("core{n}.{}", if msvc { "obj" } else { "o" }));
        let mut cmd = Command::new(&cxx);
        if msvc {
            cmd.args(["/nologo", "/c", "/EHsc", "/std:c++17", "/utf-8"]);
            cmd.arg(if opt == "0" { "/Od" } else { "/O1" });
            cmd.arg(format!("/I{}", root.display()));
            cmd.arg(format!("/Fo{}", obj.display()));
        } else {
            // No -w: the core compiles without a warning under -Wall -Wextra
            // on g++ and clang++, so a warning means something new, and -w
            // saved no measurable time (0.05% of g++'s instructions, 0.3% of
            // clang++'s, over the twelve unity files).
            cmd.args(["-c", "-std=c++17", "-fPIC"]);
            cmd.arg(format!("-O{opt}"));
            cmd.arg("-I").arg(&root).arg("-o").arg(&obj);
        }
        for flag in words(&extra) {
            cmd.arg(flag);
        }
        cmd.arg(src);
        children.push(spawn(cmd, &cxx));
        objects.push(obj);
    }
    // A compiler's warnings reach the user as cargo warnings, which cargo
    // shows for a local package and keeps quiet for one from a registry.
    for child in children {
        let output = finish(child, &cxx);
        warnings(&output.stdout, &mut meta);
        warnings(&output.stderr, &mut meta);
    }

    let lib = out.join(if msvc {
        "tarnwick_core.lib"
    } else {
        "libtarnwick_core.a"
    });
    let _ = fs::remove_file(&lib);
    let (tool, mut ar) = if msvc {
        let mut c = Command::new("lib");
        c.arg("/nologo").arg(format!("/OUT:{}", lib.display()));
        (OsString::from("lib"), c)
    } else {
        let tool = env::var_os("AR").unwrap_or_else(|| "ar".into());
        let mut c = Command::new(&tool);
        c.arg("crs").arg(&lib);
        (tool, c)
    };
    ar.args(&objects);
    finish(spawn(ar, &tool), &tool);

    print!("{meta}");
    println!("cargo:rustc-link-search=native={}", out.display());
    println!("cargo:rustc-link-lib=static=tarnwick_core");
    if !msvc {
        let stdlib = if apple_or_bsd { "c++" } else { "stdc++" };
        println!("cargo:rustc-link-lib={stdlib}");
    }
}

/// Appends `key` and `value` as one line to `meta`.
fn line(meta: &mut String, key: &str, value: &str) {
    meta.push_str(key);
    meta.push_str(value);
    meta.push('\n');
}

/// Appends the line that makes cargo rerun this script when `path` changes.
fn rerun(meta: &mut String, path: &Path) {
    line(meta, "cargo:rerun-if-changed=", &path.display().to_string());
}

/// Turns the lines of a compiler's output that name a warning into cargo
/// warnings: the headline of each (`file:line:col: warning: ...`, or cl's
/// `file(line): warning C4...`), without the quoted source and notes that
/// follow it. A header's warning comes from every unity file that includes
/// it, and is passed on once. (Split by hand: `lines`, `trim_end` and range
/// iterators are generic code compiled here, which made this script's own
/// compilation measurably slower.)
fn warnings(output: &[u8], meta: &mut String) {
    let mut entry = String::new();
    let mut start = 0;
    let mut end = 0;
    while end <= output.len() {
        if end == output.len() || output[end] == b'\n' {
            // cl ends its lines with \r\n.
            let mut stop = end;
            if stop > start && output[stop - 1] == b'\r' {
                stop -= 1;
            }
            if let Ok(text) = std::str::from_utf8(&output[start..stop]) {
                if has(text, ": warning") {
                    entry.clear();
                    line(&mut entry, "cargo:warning=", text);
                    if !has(meta, &entry) {
                        meta.push_str(&entry);
                    }
                }
            }
            start = end + 1;
        }
        end += 1;
    }
}

/// Whether `needle` occurs in `hay` (a plain loop: `str::contains` is generic
/// code compiled here).
fn has(hay: &str, needle: &str) -> bool {
    let (hay, needle) = (hay.as_bytes(), needle.as_bytes());
    let mut i = 0;
    while i + needle.len() <= hay.len() {
        if &hay[i..i + needle.len()] == needle {
            return true;
        }
        i += 1;
    }
    false
}

/// The blank-separated words of `text`.
fn words(text: &str) -> Vec<&str> {
    let mut out = Vec::new();
    let mut start = None;
    for (i, b) in text.bytes().enumerate() {
        match (b.is_ascii_whitespace(), start) {
            (true, Some(s)) => {
                out.push(&text[s..i]);
                start = None;
            }
            (false, None) => start = Some(i),
            _ => {}
        }
    }
    if let Some(s) = start {
        out.push(&text[s..]);
    }
    out
}

fn number(var: &str) -> Option<usize> {
    env::var(var).ok()?.parse().ok()
}

/// Adds the .cpp files directly in `dir` to `units`, with their sizes, and
/// announces every .cpp and .h file there as an input.
fn collect(dir: &Path, units: &mut Vec<(PathBuf, u64)>, meta: &mut String) {
    let Ok(entries) = fs::read_dir(dir) else {
        return;
    };
    for entry in entries.flatten() {
        let path = entry.path();
        let ext = path.extension().unwrap_or_default();
        if ext == "h" || ext == "cpp" {
            rerun(meta, &path);
        }
        if ext == "cpp" {
            let size = entry.metadata().map(|m| m.len()).unwrap_or(1);
            units.push((path, size));
        }
    }
}

/// Splits `units` into `n` unity files of about equal size, in order.
fn group(units: &[(PathBuf, u64)], n: usize, out: &Path) -> Vec<PathBuf> {
    let mut files = Vec::new();
    if n >= units.len() {
        for (path, _) in units {
            files.push(path.clone());
        }
        return files;
    }
    let mut total = 0;
    for (_, size) in units {
        total += size;
    }
    let mut text = String::new();
    let mut acc = 0;
    for (i, (path, size)) in units.iter().enumerate() {
        text.push_str("#include \"");
        text.push_str(&path.display().to_string());
        text.push_str("\"\n");
        acc += size;
        // Close a group once it holds its share of the bytes.
        let done = files.len() as u64 + 1;
        if i + 1 == units.len() || (acc * n as u64 >= total * done && files.len() + 1 < n) {
            let file = out.join(format!("tarnwick_core_{}.cpp", files.len()));
            // Left untouched when unchanged, so its time stamp stays.
            if fs::read_to_string(&file).ok().as_deref() != Some(text.as_str()) {
                fs::write(&file, &text).unwrap();
            }
            files.push(file);
            text.clear();
        }
    }
    files
}

fn spawn(mut cmd: Command, tool: &OsString) -> Child {
    cmd.stdout(Stdio::piped()).stderr(Stdio::piped());
    match cmd.spawn() {
        Ok(child) => child,
        Err(e) if e.kind() == std::io::ErrorKind::NotFound => fail(&format!(
            "tarnwick_derive needs a C++17 compiler to build its core, and `{}` was not found. \
             Install one (for example `apt-get install g++`, Xcode's command line tools, or \
             Visual Studio's C++ workload), or point the CXX environment variable at it.",
            tool.to_string_lossy()
        )),
        Err(e) => fail(&format!("could not run {}: {e}", tool.to_string_lossy())),
    }
}

/// Waits for `child` and returns what it printed; stops the build with
/// that output when it failed.
fn finish(child: Child, tool: &OsString) -> Output {
    match child.wait_with_output() {
        Ok(o) if o.status.success() => o,
        Ok(o) => fail(&format!(
            "{} failed ({}):\n{}{}",
            tool.to_string_lossy(),
            o.status,
            String::from_utf8_lossy(&o.stdout),
            String::from_utf8_lossy(&o.stderr)
        )),
        Err(e) => fail(&format!("could not run {}: {e}", tool.to_string_lossy())),
    }
}

fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    std::process::exit(1);
}
