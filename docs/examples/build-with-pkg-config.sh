# The libraries are static: --static adds what they link in turn.
c++ -std=c++17 -Wall -Wextra $(pkg-config --cflags tabulon) minimal.cpp \
	$(pkg-config --static --libs tabulon) -o files
