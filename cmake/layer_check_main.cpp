// The entry point of the layer checks (see varnock_layer_check in
// CMakeLists.txt): the check is the link, not the program.
int main() { return 0; }
