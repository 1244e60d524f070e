#include "platform/qt/form_window.h"

#include "platform/qt/units.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

namespace platform::qt {

namespace {

void detachAll(const std::vector<Control*>& controls)
{
    for (Control* control : controls) {
        control->attach(nullptr);
        detachAll(control->children());
    }
}

// A timer of the form on a precise QTimer. Its handler never runs inside itself: a
// tick that falls due while the handler lets events run is dropped, as the machine's
// timers behave.
class TimerView : public Timer::View {
public:
    TimerView(Timer& timer, Binding binding) : timer_(timer), binding_(binding)
    {
        qtimer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&qtimer_, &QTimer::timeout, [this] { tick(); });
        changed();
    }

    void changed() override
    {
        if (!timer_.running()) {
            qtimer_.stop();
        } else if (!qtimer_.isActive() || qtimer_.interval() != timer_.interval()) {
            qtimer_.start(timer_.interval());
        }
    }

private:
    void tick()
    {
        if (inHandler_)
            return;
        inHandler_ = true;
        dispatch(binding_.services, timer_.onTimer);
        inHandler_ = false;
    }

    Timer& timer_;
    Binding binding_;
    QTimer qtimer_;
    bool inHandler_ = false;
};

class MenuItemView : public MenuItem::View {
public:
    MenuItemView(MenuItem& item, QAction& action) : item_(item), action_(action) { changed(); }
    void changed() override { action_.setEnabled(item_.enabled()); }

private:
    MenuItem& item_;
    QAction& action_;
};

} // namespace

FormWindow::FormWindow(Form& form, Binding binding) : form_(form), binding_(binding)
{
    setObjectName(QString::fromStdString(form.name()));
    const bool fixed = form.border() == Form::Border::FixedDialog;
    if (fixed)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                       | Qt::MSWindowsFixedSizeDialogHint);
    else if (!form.minMaxButtons())
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint);
    // A tool window (a utility window lying over the main window) is kept out of the
    // task bar.
    if (!form.showInTaskbar())
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    const auto background = [&form](QPainter& painter) { painter.fillRect(painter.window(), colour(form.backColor())); };
    if (fixed) {
        client_ = new Surface(this, form.controls(), background);
        setCentralWidget(client_);
    } else {
        // A sizable window: the controls keep their places whatever its size, on a
        // client area of the design size inside a face that fills the rest.
        static const std::vector<Control*> none;
        auto* face = new Surface(this, none, background);
        client_ = new Surface(face, form.controls(), background);
        setCentralWidget(face);
    }
    client_->setFixedSize(pixels(form.clientWidth()), pixels(form.clientHeight()));
    for (auto it = form.controls().rbegin(); it != form.controls().rend(); ++it)
        bindControl(**it, client_, binding_, views_);
    applyTabOrder();
    buildMenu();
    for (Timer* timer : form.timers())
        bindTimer(*timer);
    if (fixed)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    else
        resize(pixels(form.clientWidth()), pixels(form.clientHeight()) + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    changed(Property::Caption);
    changed(Property::Picture);
    changed(Property::Enabled);
    changed(Property::Geometry);
    form.attach(this);
}

void FormWindow::release()
{
    form_.attach(nullptr);
    for (Timer* timer : form_.timers())
        timer->attach(nullptr);
    for (MenuItem* item : form_.menu())
        item->attach(nullptr);
    detachAll(form_.controls());
    hide();
    deleteLater();
}

// Tab moves through the controls in the form's order; the others take no focus by Tab.
void FormWindow::applyTabOrder()
{
    QWidget* previous = nullptr;
    for (const Control* control : form_.tabOrder()) {
        QWidget* widget = client_->findChild<QWidget*>(widgetName(*control));
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void FormWindow::buildMenu()
{
    if (form_.menu().empty())
        return;
    for (MenuItem* item : form_.menu()) {
        QAction* action = menuBar()->addAction(text(item->caption()));
        QObject::connect(action, &QAction::triggered, this, [this, item] { dispatch(binding_.services, item->onClick); });
        menuViews_.push_back(std::make_unique<MenuItemView>(*item, *action));
        item->attach(menuViews_.back().get());
    }
}

void FormWindow::bindTimer(Timer& timer)
{
    timerViews_.push_back(std::make_unique<TimerView>(timer, binding_));
    timer.attach(timerViews_.back().get());
}

void FormWindow::changed(Property property)
{
    switch (property) {
    case Property::Caption: setWindowTitle(text(form_.caption())); break;
    case Property::Visible: setVisible(form_.visible()); break;
    case Property::Enabled: setEnabled(form_.enabled()); break;
    case Property::Front:
        raise();
        activateWindow();
        break;
    case Property::Geometry:
        move(pixels(form_.left()), pixels(form_.top()));
        if (form_.border() != Form::Border::FixedDialog && form_.width() > 0 && form_.height() > 0)
            resize(pixels(form_.width()) - (frameGeometry().width() - width()),
                   pixels(form_.height()) - (frameGeometry().height() - height()));
        break;
    case Property::Height:
        outerHeightSet_ = true;
        applyOuterHeight();
        break;
    case Property::Picture:
        if (!pixmap(form_.icon()).isNull())
            setWindowIcon(QIcon(pixmap(form_.icon())));
        break;
    default: binding_.repaints.mark(centralWidget()); break;
    }
}

// The frame is the difference between the window with and without its title bar and
// borders; it is known once the window system has framed the shown window, so a later
// move (the window manager framing it) applies the height again.
void FormWindow::applyOuterHeight()
{
    appliedFrame_ = frameGeometry().height() - geometry().height();
    const int outer = pixels(form_.height()) - appliedFrame_;
    if (form_.border() == Form::Border::FixedDialog) {
        const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
        client_->setFixedHeight(std::max(0, outer - menu));
        layout()->activate();
    } else {
        resize(width(), std::max(0, outer));
    }
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (outerHeightSet_ && frameGeometry().height() - geometry().height() != appliedFrame_)
        applyOuterHeight();
}

// Enter and Esc press the window's default and cancel buttons. They reach the window
// when the control with the focus does not take them.
void FormWindow::keyPressEvent(QKeyEvent* event)
{
    Command3D* button = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        button = form_.defaultButton();
    else if (event->key() == Qt::Key_Escape)
        button = form_.cancelButton();
    if (!button || !button->visible() || !button->enabled()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    dispatch(binding_.services, button->onClick);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (!form_.onQueryUnload)
        return;
    // The form decides: its handler closes the window itself, or ends the program. A
    // disabled window takes no close request.
    event->ignore();
    if (form_.enabled())
        dispatch(binding_.services, form_.onQueryUnload);
}

} // namespace platform::qt
