c++ -std=c++17 -Wall -Wextra minimal.cpp $(pkg-config --cflags --libs tabulon) -o files
