#include "platform/qt/control_widgets.h"

#include "platform/qt/units.h"

#include <QPainter>

namespace platform::qt {

namespace {

const QColor ButtonFace(0xC0, 0xC0, 0xC0);
const QColor Highlight(0xFF, 0xFF, 0xFF);
const QColor Shadow(0x80, 0x80, 0x80);
const QColor DarkShadow(0x00, 0x00, 0x00);

// The three-dimensional edge of panels and buttons: light above and left, dark below
// and right; sunken swaps them.
void bevel(QPainter& painter, QRect r, int width, bool sunken)
{
    for (int i = 0; i < width; ++i) {
        const QColor light = sunken ? (i == 0 ? DarkShadow : Shadow) : Highlight;
        const QColor dark = sunken ? Highlight : (i == 0 ? DarkShadow : Shadow);
        painter.setPen(light);
        painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        painter.setPen(dark);
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

Qt::Alignment horizontal(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left: return Qt::AlignLeft;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Centre: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

void paintLabel(QPainter& painter, const Label& label)
{
    QRect r = pixelRect(label);
    const QFont f = font(label.font());
    const QString caption = text(label.caption());
    if (label.autoSize()) {
        const int width = QFontMetrics(f).horizontalAdvance(caption);
        // A centred label that sizes itself grows about its middle.
        if (label.alignment() == Alignment::Centre)
            r.setLeft(r.left() + (r.width() - width) / 2);
        r.setWidth(width);
    }
    if (!label.transparent())
        painter.fillRect(r, colour(label.backColor()));
    painter.setFont(f);
    painter.setPen(colour(label.foreColor()));
    painter.drawText(r, static_cast<int>(horizontal(label.alignment()) | Qt::AlignTop | Qt::TextSingleLine), caption);
}

void paintWindowless(QPainter& painter, const Control& control)
{
    switch (control.kind()) {
    case Control::Kind::Image: {
        const auto& image = static_cast<const Image&>(control);
        painter.drawPixmap(pixelRect(image).topLeft(), pixmap(image.picture()));
        break;
    }
    case Control::Kind::Label: paintLabel(painter, static_cast<const Label&>(control)); break;
    case Control::Kind::Line: {
        const auto& line = static_cast<const Line&>(control);
        painter.setPen(QPen(colour(line.borderColor()), line.borderWidth(), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(pixels(line.x1()), pixels(line.y1()), pixels(line.x2()), pixels(line.y2()));
        break;
    }
    default: break;
    }
}

// A windowless control has no widget: a change repaints its container's surface.
class WindowlessView : public ControlView {
public:
    WindowlessView(QWidget& surface, Repaints& repaints) : surface_(surface), repaints_(repaints) {}
    void changed(Property) override { repaints_.mark(&surface_); }

private:
    QWidget& surface_;
    Repaints& repaints_;
};

void drawCaption(QPainter& painter, const Captioned& control, QRect r, Qt::Alignment vertical)
{
    painter.setFont(font(control.font()));
    painter.setPen(colour(control.foreColor()));
    painter.drawText(r, static_cast<int>(horizontal(control.alignment()) | vertical | Qt::TextSingleLine),
                     text(control.caption()));
}

} // namespace

WidgetView::WidgetView(Control& control, QWidget& widget, Repaints& repaints)
    : control_(control), widget_(widget), repaints_(repaints)
{
    widget_.setGeometry(pixelRect(control_));
    widget_.setVisible(control_.visible());
    widget_.setEnabled(control_.enabled());
}

void WidgetView::changed(Property property)
{
    switch (property) {
    case Property::Visible:
        widget_.setVisible(control_.visible());
        // Only its own place on the container is to be painted again: a whole
        // container painted for every ball shown or hidden slows the gamble's run.
        if (QWidget* parent = widget_.parentWidget())
            repaints_.mark(parent, widget_.geometry());
        break;
    case Property::Enabled: widget_.setEnabled(control_.enabled()); break;
    case Property::Geometry:
        widget_.setGeometry(pixelRect(control_));
        if (QWidget* parent = widget_.parentWidget())
            repaints_.mark(parent);
        break;
    default: break;
    }
    repaints_.mark(&widget_);
}

Surface::Surface(QWidget* parent, const std::vector<Control*>& controls, std::function<void(QPainter&)> background)
    : QWidget(parent), controls_(controls), background_(std::move(background))
{
}

void Surface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    background_(painter);
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->windowless() && (*it)->visible())
            paintWindowless(painter, **it);
}

void PanelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour(panel_.backColor()));
    bevel(painter, rect(), 1, false);
    drawCaption(painter, panel_, rect(), Qt::AlignVCenter);
}

ButtonWidget::ButtonWidget(QWidget* parent, Command3D& button, Binding binding) : QAbstractButton(parent), button_(button)
{
    setFocusPolicy(button_.tabStop() ? Qt::StrongFocus : Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this,
            [this, binding] { dispatch(binding.services, button_.onClick); });
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ButtonFace);
    const int shift = isDown() ? 1 : 0;
    const QPixmap& face = pixmap(button_.picture());
    if (!face.isNull()) {
        const QPoint at((width() - face.width()) / 2 + shift, (height() - face.height()) / 2 + shift);
        // A disabled picture button shows its face faded into the button's grey.
        painter.setOpacity(isEnabled() ? 1.0 : 0.45);
        painter.drawPixmap(at, face);
        painter.setOpacity(1.0);
    }
    drawCaption(painter, button_, rect().translated(shift, shift), Qt::AlignVCenter);
    bevel(painter, rect(), 2, isDown());
}

OptionWidget::OptionWidget(QWidget* parent, Option3D& option, Binding binding) : QAbstractButton(parent), option_(option)
{
    connect(this, &QAbstractButton::clicked, this,
            [this, binding] { dispatch(binding.services, [this] { option_.setValue(true); }); });
}

void OptionWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int d = 12;
    const QRect mark(1, (height() - d) / 2, d, d);
    painter.setPen(Shadow);
    painter.setBrush(Highlight);
    painter.drawEllipse(mark);
    if (option_.value()) {
        painter.setBrush(DarkShadow);
        painter.drawEllipse(mark.adjusted(3, 3, -3, -3));
    }
    drawCaption(painter, option_, rect().adjusted(d + 6, 0, 0, 0), Qt::AlignVCenter);
}

TextBoxWidget::TextBoxWidget(QWidget* parent, TextBox& box) : QLineEdit(parent)
{
    setFont(qt::font(box.font()));
    setText(qt::text(box.text()));
    if (box.maxLength() > 0)
        setMaxLength(box.maxLength());
    connect(this, &QLineEdit::textEdited, this, [&box](const QString& typed) { box.setText(typed.toStdString()); });
}

void bindControl(Control& control, QWidget* parent, Binding binding, std::vector<std::unique_ptr<ControlView>>& views)
{
    if (control.windowless()) {
        views.push_back(std::make_unique<WindowlessView>(*parent, binding.repaints));
        control.attach(views.back().get());
        return;
    }
    QWidget* widget = nullptr;
    switch (control.kind()) {
    case Control::Kind::PictureBox: {
        auto& box = static_cast<PictureBox&>(control);
        widget = new Surface(parent, box.children(), [&box](QPainter& painter) {
            painter.fillRect(painter.window(), colour(box.backColor()));
            painter.drawPixmap(0, 0, pixmap(box.picture()));
            if (box.border()) {
                painter.setPen(DarkShadow);
                painter.drawRect(painter.window().adjusted(0, 0, -1, -1));
            }
        });
        break;
    }
    case Control::Kind::Frame3D: {
        auto& frame = static_cast<Frame3D&>(control);
        widget = new Surface(parent, frame.children(), [&frame](QPainter& painter) {
            const QRect r = painter.window();
            painter.fillRect(r, colour(frame.backColor()));
            bevel(painter, r.adjusted(0, 8, 0, 0), 2, true);
            drawCaption(painter, frame, r.adjusted(8, 0, -8, 0), Qt::AlignTop);
        });
        break;
    }
    case Control::Kind::Panel3D: widget = new PanelWidget(parent, static_cast<Panel3D&>(control)); break;
    case Control::Kind::Command3D: widget = new ButtonWidget(parent, static_cast<Command3D&>(control), binding); break;
    case Control::Kind::Option3D: widget = new OptionWidget(parent, static_cast<Option3D&>(control), binding); break;
    case Control::Kind::TextBox: widget = new TextBoxWidget(parent, static_cast<TextBox&>(control)); break;
    default: return;
    }
    widget->setObjectName(QString::fromStdString(control.name() + (control.index() ? "(" + std::to_string(control.index()) + ")" : "")));
    views.push_back(std::make_unique<WidgetView>(control, *widget, binding.repaints));
    control.attach(views.back().get());
    // Children are kept front first; a widget made later lies above its siblings.
    for (auto it = control.children().rbegin(); it != control.children().rend(); ++it)
        bindControl(**it, widget, binding, views);
}

} // namespace platform::qt
