//! Timing shared by the throughput benchmarks.

use std::time::{Duration, Instant};

/// The median of each closure's times, the closures run in turn so that
/// drift in the machine's speed falls on all of them alike: at least seven
/// rounds, then more for up to `budget` (at most 301).
pub fn interleaved(budget: Duration, fs: &mut [Box<dyn FnMut() + '_>]) -> Vec<Duration> {
    let mut times = vec![Vec::new(); fs.len()];
    let start = Instant::now();
    while times[0].len() < 7 || (start.elapsed() < budget && times[0].len() < 301) {
        for (f, t) in fs.iter_mut().zip(&mut times) {
            let at = Instant::now();
            f();
            t.push(at.elapsed());
        }
    }
    times
        .into_iter()
        .map(|mut t| {
            t.sort();
            t[t.len() / 2]
        })
        .collect()
}
