#pragma once

#include "machine/working_values.h"

namespace machine {

constexpr const char* PlayerFiles[6] = {"zarno1.dat", "zarno2.dat", "zarno3.dat",
                                        "zarno4.dat", "zarno5.dat", "zarno6.dat"};

// Writes the current player's working values to `playerfile` as record 1.
void SavePlayer(platform::RecordFiles& files, WorkingValues& values);
// Makes record 1 of `playerfile` the current player's working values.
void LoadPlayer(platform::RecordFiles& files, WorkingValues& values);

} // namespace machine
