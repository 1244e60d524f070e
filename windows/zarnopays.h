#pragma once

#include "platform/controls/form.h"
#include "platform/controls/kinds.h"

namespace machine {
class zarno;
}

namespace windows {

// The pay-table window: the pay schedule as one picture and a button that closes the
// window. It holds no state of its own; closing unloads it.
class zarnopays : public platform::Form {
public:
    explicit zarnopays(::machine::zarno& main);

    void Command1_Click();
    void Form_QueryUnload();

    platform::Command3D Command1{"Command1"};
    platform::Image Image1{"Image1"};

private:
    ::machine::zarno& main_;
};

} // namespace windows
