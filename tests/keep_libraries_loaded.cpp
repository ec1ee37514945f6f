// Linked into sanitized programs that draw. SDL unloads the OpenGL driver as it ends, and the leak checker
// would then report whatever the driver's globals pointed to.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The driver's threads leave records of thread-local blocks that this C library has since moved, and the leak
// checker, reading them at exit, then crashes in a passing test. Without the interception it still scans each
// thread's own storage.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
