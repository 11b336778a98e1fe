// FluidSynth loads soundfonts with OpenMP; libgomp is not instrumented, so
// ThreadSanitizer cannot see its synchronisation.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libgomp.so.1\n"
         "race:libgomp.so.1\n";
}
