#include <iostream>
int main() { std::cout << "brimvale-drive\n"; return 0; }
