// The sanitizer runtime's settings for the screens' tests. The leak checker scans every thread's
// thread-local storage, where a windowing program keeps blocks only there: glib its allocator's
// per-thread cache, and a thread of Qt's its per-thread record, which a pooled thread frees while
// it ends, after the pool stopped waiting for it (a busy machine can end the program first).
//
// The runtime we build with learns the bounds of a library's dynamic thread-local block by
// intercepting the loader's look-ups, and reads them from a header that this C library no longer
// writes before the block: a block that lies 16 bytes past a page boundary hands it the
// allocator's own chunk header as bounds, and its tracer crashes at exit ("Tracer caught signal
// 11"). So the look-ups are not intercepted. Those blocks are scanned all the same: the leak
// checker counts every block the loader allocated as reachable, and scans it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" const char* __asan_default_options();
// Declared with C linkage above, as the runtime looks it up.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
#endif
