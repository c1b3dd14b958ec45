/* A tiny program that carries (or lacks) a version resource: exits with its first argument. */
#include <stdlib.h>

int main(int argc, char** argv)
{
    return argc > 1 ? atoi(argv[1]) : 0;
}
