// A test build of the program: the same machine, with the stops of its games and the
// places of its gamble's ball taken from the environment instead of drawn at random,
// so that an end-to-end test can play a known outcome on the real window. The shipped
// program has no such source.
//
// ZARNO_TEST_STOPS: the draws in the order the machine asks for them, separated by ';':
// a game is five stops 1..22 separated by ',', a gamble press is "ball" and the place
// 1..16 drawn for the ball (an odd place moves on to the next). The draws repeat once
// they are used up.
#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ScriptedDraws : public platform::RandomSource {
public:
    explicit ScriptedDraws(const std::string& script)
    {
        std::stringstream games(script);
        std::string game;
        while (std::getline(games, game, ';')) {
            if (game.rfind("ball", 0) == 0) {
                draws_.push_back((static_cast<float>(std::stoi(game.substr(4))) - 0.5f) / 16.0f);
                continue;
            }
            std::vector<int> stops;
            std::stringstream reels(game);
            std::string stop;
            while (std::getline(reels, stop, ','))
                stops.push_back(std::stoi(stop));
            for (std::size_t reel = 0; reel < stops.size(); ++reel) {
                // Reel 2 is drawn among stops 3..22 when reel 1 shows its substitute.
                const bool narrowed = reel == 1 && stops[0] >= 19 && stops[0] <= 21;
                draws_.push_back(narrowed ? (static_cast<float>(stops[1]) - 2.5f) / 20.0f
                                          : (static_cast<float>(stops[reel]) - 0.5f) / 22.0f);
            }
        }
    }

    float draw() override
    {
        const float r = draws_[next_];
        next_ = (next_ + 1) % draws_.size();
        return r;
    }

    bool empty() const { return draws_.empty(); }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    const char* script = std::getenv("ZARNO_TEST_STOPS");
    ScriptedDraws draws(script ? script : "");
    if (draws.empty()) {
        std::fputs("set ZARNO_TEST_STOPS, for example 1,1,21,18,1\n", stderr);
        return 2;
    }
    return app::runProgram(argc, argv, draws);
}
