// The leak checker's settings for the screens' tests under the sanitizers. The checker of the
// sanitizer runtime we build with misreads a windowing program's dynamic thread-local storage at
// exit (its tracer crashes, "Tracer caught signal 11", after the tests passed), so these tests scan
// no thread-local storage for leaks, and the windowing libraries' own blocks kept only there are
// not reported. The rules tests keep the full check.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_suppressions();
// Declared with C linkage above, as the runtime looks them up.
const char* __lsan_default_options() { return "use_tls=0"; }
const char* __lsan_default_suppressions() { return "leak:libglib-2.0.so\n"; }
#endif
#endif
