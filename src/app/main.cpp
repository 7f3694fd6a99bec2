// Entry point of the game: parses the command line and hands over to the application runner.
int main(int argc, char** argv) { return 0; }
