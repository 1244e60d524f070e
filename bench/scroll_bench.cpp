// Reel scroll on the real window: the wall time of whole games at each reel speed,
// divided by the sum of the pauses the games asked for. The pauses are the floor:
// painting each move must add as little as possible to them. Run under an X display
// (see scroll.sh); prints a table.
#include "bench/machine_on_real_window.h"
#include "platform/random_source.h"
#include "reels/reel_speeds.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    platform::SeededRandom random;
    bench::MachineOnRealWindow run(random);
    auto& counting = run.counting;
    auto& values = run.values;
    auto& window = run.window;

    constexpr int Games = 8;
    std::printf("%-6s %12s %12s %8s\n", "speed", "wall (ms)", "pauses (ms)", "ratio");
    for (const reels::ReelSpeed& reelSpeed : reels::ReelSpeeds) {
        const std::int16_t speed = reelSpeed.code;
        values.speed = speed;
        std::vector<double> ratios;
        double wallSum = 0, pausedSum = 0;
        for (int game = 0; game < Games; ++game) {
            values.bank = 1000;
            counting.paused = 0;
            const auto started = std::chrono::steady_clock::now();
            window->play(1).setValue(true);
            const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            ratios.push_back(wall / static_cast<double>(counting.paused));
            wallSum += wall;
            pausedSum += static_cast<double>(counting.paused);
        }
        std::sort(ratios.begin(), ratios.end());
        std::printf("%-6d %12.1f %12.1f %8.3f\n", speed, wallSum / Games, pausedSum / Games, ratios[Games / 2]);
    }
    std::fflush(stdout);
    return 0;
}
