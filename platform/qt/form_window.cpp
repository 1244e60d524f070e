#include "platform/qt/form_window.h"

#include "platform/qt/units.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>

namespace platform::qt {

namespace {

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
    if (form.border() == Form::Border::FixedDialog)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                       | Qt::MSWindowsFixedSizeDialogHint);
    auto* client = new Surface(this, form.controls(),
                               [&form](QPainter& painter) { painter.fillRect(painter.window(), colour(form.backColor())); });
    client->setFixedSize(pixels(form.clientWidth()), pixels(form.clientHeight()));
    setCentralWidget(client);
    for (auto it = form.controls().rbegin(); it != form.controls().rend(); ++it)
        bindControl(**it, client, binding_, views_);
    buildMenu();
    for (Timer* timer : form.timers())
        bindTimer(*timer);
    if (form.border() == Form::Border::FixedDialog)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    changed(Property::Caption);
    changed(Property::Picture);
    changed(Property::Enabled);
    changed(Property::Geometry);
    form.attach(this);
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
    case Property::Geometry: move(pixels(form_.left()), pixels(form_.top())); break;
    case Property::Picture:
        if (!pixmap(form_.icon()).isNull())
            setWindowIcon(QIcon(pixmap(form_.icon())));
        break;
    default: binding_.repaints.mark(centralWidget()); break;
    }
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (!form_.onQueryUnload)
        return;
    // The form decides: its handler saves and ends the program itself.
    event->ignore();
    dispatch(binding_.services, form_.onQueryUnload);
}

} // namespace platform::qt
