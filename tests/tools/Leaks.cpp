/// The font library that SVG text goes through keeps its caches until the process ends.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the leak checker's
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
