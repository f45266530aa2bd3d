// vellmarch: the game binary. Everything lives in the vmcore library; see platform/app.h.
int main() { return 0; }
