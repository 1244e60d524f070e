#pragma once

#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/kinds.h"
#include "platform/services.h"

namespace machine {
class zarno;
}

namespace windows {

// The About window: the program's icon, title, version and a short description, with a
// button that starts the system information tool. It holds no state of its own; every
// opening loads it afresh and closing unloads it.
class aboutzarno : public platform::Form {
public:
    aboutzarno(::machine::zarno& main, platform::Services& services);

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Form_QueryUnload();

    platform::PictureBox picIcon{"picIcon"};
    platform::Label lblTitle{"lblTitle"};
    platform::Label lblVersion{"lblVersion"};
    platform::Label lblDescription{"lblDescription"};
    platform::Command3D cmdSysInfo{"cmdSysInfo"};
    platform::Command3D cmdOK{"cmdOK"};
    // The etched rule: a grey line with a white one below it.
    platform::ControlArray<platform::Line, 2, 0> Line1{"Line1"};

private:
    void layOut();
    void connectHandlers();

    ::machine::zarno& main_;
    platform::Services& svc;
};

} // namespace windows
