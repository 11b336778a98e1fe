// The real function.
int LandedRoutine() { return 1; }
