// Linked into sanitized programs that draw. SDL unloads the OpenGL driver as it ends, and the leak checker
// would then report whatever the driver's globals pointed to.
extern "C" int dlclose(void* /*library*/) { return 0; }
