// The gamble's ball on the real window: the wall time of whole RED and BLACK presses
// (the ball's laps, its last lap and, after a loss, the wait with the losing sound),
// divided by the sum of the pauses the presses asked for. The pauses are the floor:
// showing and hiding a ball at each place must add as little as possible to them. The
// ball rests on each of the eight resting places in turn, twice, for each colour. Run
// under an X display (see gamble.sh); prints a table.
#include "bench/machine_on_real_window.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Sends the ball to the resting places 2, 4, ..., 16 in turn.
class PlacesInTurn : public platform::RandomSource {
public:
    float draw() override
    {
        next_ = next_ % 8 + 1;
        return (static_cast<float>(2 * next_) - 0.5f) / 16.0f;
    }

private:
    int next_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    PlacesInTurn random;
    bench::MachineOnRealWindow run(random);
    auto& counting = run.counting;
    auto& values = run.values;
    auto& window = run.window;

    constexpr int Presses = 16;
    std::printf("%-6s %12s %12s %8s\n", "colour", "wall (ms)", "pauses (ms)", "ratio");
    const std::pair<const char*, platform::Command3D*> colours[] = {{"RED", &window->betred},
                                                                    {"BLACK", &window->betblack}};
    for (const auto& [name, button] : colours) {
        std::vector<double> ratios;
        double wallSum = 0, pausedSum = 0;
        for (int press = 0; press < Presses; ++press) {
            // A win of 10 on offer, as a game leaves it.
            values.bank = 1000;
            window->spinwin = 10;
            window->doublebutton.setEnabled(true);
            window->doublebutton.setValue(true);
            QCoreApplication::processEvents();
            counting.paused = 0;
            const auto started = std::chrono::steady_clock::now();
            button->setValue(true);
            const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            ratios.push_back(wall / static_cast<double>(counting.paused));
            wallSum += wall;
            pausedSum += static_cast<double>(counting.paused);
            if (window->pandouble.visible())
                window->cancelbet.setValue(true);
        }
        std::sort(ratios.begin(), ratios.end());
        std::printf("%-6s %12.1f %12.1f %8.3f\n", name, wallSum / Presses, pausedSum / Presses, ratios[Presses / 2]);
    }
    std::fflush(stdout);
    return 0;
}
