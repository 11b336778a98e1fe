// fontconfig keeps a block from parsing its configuration files for the
// whole run (inside the library); the leak check is not about it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
