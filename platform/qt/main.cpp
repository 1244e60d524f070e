/*
 * Runs the Qt program, drawing from a seeded random source that main owns.
 */
#include "platform/qt/program.h"
#include "platform/random_source.h"

int main(int argc, char* argv[])
{
    platform::SeededRandom random;
    return platform::qt::runProgram(argc, argv, random);
}
