// A program of the stopwatch model alone, which links the model in whole: the libraries
// that it loads are those that the model needs.
int main() { return 0; }
