// A program of one library alone (the stopwatch model or the records), which links it in
// whole: the libraries that it loads are those that the library needs.
int main() { return 0; }
