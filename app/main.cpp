/*
 * Runs the program with a seeded random source and returns its exit status.
 */
#include "app/program.h"
#include "platform/random_source.h"

int main(int argc, char* argv[])
{
    platform::SeededRandom random;
    return app::runProgram(argc, argv, random);
}
