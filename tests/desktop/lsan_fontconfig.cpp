// fontconfig keeps the patterns of Qt's font fallback (asked for a character
// the UI face lacks) for the whole run, inside the library; the leak check is
// not about it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
