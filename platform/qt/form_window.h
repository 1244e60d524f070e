#pragma once

#include "platform/controls/form.h"
#include "platform/qt/control_widgets.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <vector>

namespace platform::qt {

// The on-screen window of a form: a menu bar, a client area of the form's size with
// its controls, one QTimer per timer of the form.
class FormWindow : public QMainWindow, public Form::View {
public:
    FormWindow(Form& form, Binding binding);
    void changed(Property property) override;

    // The client area, where the controls are.
    QWidget* clientArea() const { return client_; }
    const Form& form() const { return form_; }
    // Leaves the form: from now on no change of the form or its controls reaches this
    // window, and it is deleted once the event loop runs again.
    void release();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void applyOuterHeight();
    void buildMenu();
    void bindTimer(Timer& timer);
    void applyTabOrder();

    Form& form_;
    Binding binding_;
    QWidget* client_ = nullptr;
    // Whether code set the outer height alone, and the frame's height when it was applied.
    bool outerHeightSet_ = false;
    int appliedFrame_ = 0;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::vector<std::unique_ptr<Timer::View>> timerViews_;
    std::vector<std::unique_ptr<MenuItem::View>> menuViews_;
};

} // namespace platform::qt
