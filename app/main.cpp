// Placeholder until the frame driver lands.
int main() { return 0; }
