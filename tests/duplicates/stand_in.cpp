// A stand-in left behind after the real function landed.
int LandedRoutine() { return 0; }
