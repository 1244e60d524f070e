#pragma once

#include "platform/controls/kinds.h"
#include "platform/qt/repaints.h"
#include "platform/services.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// One widget class per kind of windowed control; labels, images and lines have no
// widget of their own and are painted by the surface of their container.
namespace platform::qt {

// What every binding needs: the services for the dispatch of handlers and the list of
// widgets to repaint before a pause.
struct Binding {
    Services& services;
    Repaints& repaints;
};

// Follows a control's common properties on a widget.
class WidgetView : public ControlView {
public:
    WidgetView(Control& control, QWidget& widget, Repaints& repaints);
    void changed(Property property) override;

private:
    void followFont();

    Control& control_;
    QWidget& widget_;
    Repaints& repaints_;
};

// A surface that paints a background and the windowless controls on it, back to front:
// the window's client area, a picture box, a frame.
class Surface : public QWidget {
public:
    Surface(QWidget* parent, const std::vector<Control*>& controls, std::function<void(QPainter&)> background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::vector<Control*>& controls_;
    std::function<void(QPainter&)> background_;
};

class PanelWidget : public QWidget {
public:
    PanelWidget(QWidget* parent, const Panel3D& panel) : QWidget(parent), panel_(panel) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Panel3D& panel_;
};

class ButtonWidget : public QAbstractButton {
public:
    ButtonWidget(QWidget* parent, Command3D& button, Binding binding);
    // Takes the access key of the button's caption.
    void followCaption();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Command3D& button_;
};

class OptionWidget : public QAbstractButton {
public:
    OptionWidget(QWidget* parent, Option3D& option, Binding binding);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Option3D& option_;
};

// A text box whose key handler sees every typed key first and may swallow it.
class TextBoxWidget : public QLineEdit {
public:
    TextBoxWidget(QWidget* parent, TextBox& box, Binding binding);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TextBox& box_;
    Binding binding_;
};

// Where a caption is laid out within `bounds`, the control's own rectangle (its widget's,
// or a label's place on its container), and the text flags it is laid out with. The
// painting and the check that the fixed captions fit their controls share it.
struct CaptionLayout {
    QRect area;
    int flags;
};
CaptionLayout captionLayout(const Captioned& control, QRect bounds);

// The object name of a control's widget: "machine(1)", "player1".
QString widgetName(const Control& control);

// Builds the widget of a control (and of everything it contains) under `parent` and
// keeps the views that bind them in `views`.
void bindControl(Control& control, QWidget* parent, Binding binding, std::vector<std::unique_ptr<ControlView>>& views);

} // namespace platform::qt
