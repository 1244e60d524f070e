#include "machine/zarno.h"

namespace machine {

zarno::zarno(platform::Services& services, WorkingValues& values) : Form("zarno"), svc(services), wv(values)
{
    layOut();
    connectHandlers();
}

platform::PictureBox& zarno::reelWindow(int reel)
{
    platform::PictureBox* windows[5] = {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5};
    return *windows[reel - 1];
}

platform::Image& zarno::reelStrip(int reel)
{
    platform::Image* strips[5] = {&reel1, &reel2, &reel3, &reel4, &reel5};
    return *strips[reel - 1];
}

void zarno::connectHandlers()
{
    onQueryUnload = [this] { Form_QueryUnload(); };
    mnuexit.onClick = [this] { mnuexit_Click(); };
}

std::unique_ptr<zarno> Main(platform::Services& services, WorkingValues& values)
{
    auto window = std::make_unique<zarno>(services, values);
    services.windows.create(*window);
    platform::dispatch(services, [&] { window->Form_Load(); });
    return window;
}

} // namespace machine
