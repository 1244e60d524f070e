#include "platform/qt/control_widgets.h"

#include "platform/qt/units.h"

#include <QKeyEvent>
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
    if (label.border()) {
        painter.setPen(DarkShadow);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter.setFont(f);
    painter.setPen(colour(label.foreColor()));
    const CaptionLayout layout = captionLayout(label, r);
    painter.drawText(layout.area, layout.flags, caption);
}

void paintWindowless(QPainter& painter, const Control& control)
{
    switch (control.kind()) {
    case Control::Kind::Image: {
        const auto& image = static_cast<const Image&>(control);
        if (image.stretch()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(pixelRect(image), pixmap(image.picture()));
        } else {
            painter.drawPixmap(pixelRect(image).topLeft(), pixmap(image.picture()));
        }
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

// Where a windowless control may paint on a surface `width` wide. A label that sizes
// itself to its caption may reach past its own width: its whole band counts.
QRect paintedArea(const Control& control, int width)
{
    switch (control.kind()) {
    case Control::Kind::Image: {
        const auto& image = static_cast<const Image&>(control);
        return image.stretch() ? pixelRect(image) : QRect(pixelRect(image).topLeft(), pixmap(image.picture()).size());
    }
    case Control::Kind::Label: {
        const QRect r = pixelRect(control);
        return static_cast<const Label&>(control).autoSize() ? QRect(0, r.top(), width, r.height()) : r;
    }
    case Control::Kind::Line: {
        const auto& line = static_cast<const Line&>(control);
        const int pen = line.borderWidth();
        return QRect(QPoint(pixels(line.x1()), pixels(line.y1())), QPoint(pixels(line.x2()), pixels(line.y2())))
            .normalized()
            .adjusted(-pen, -pen, pen, pen);
    }
    default: return {};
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

// Draws a windowed control's caption in the painter's font, which is its widget's.
void drawCaption(QPainter& painter, const Captioned& control, QRect bounds, const QColor& colour)
{
    const CaptionLayout layout = captionLayout(control, bounds);
    painter.setPen(colour);
    painter.drawText(layout.area, layout.flags, text(control.caption()));
}

// A disabled caption is engraved, as the desktop draws it: a white copy one pixel down
// and right, under the caption in grey.
void drawEngravedCaption(QPainter& painter, const Captioned& control, QRect bounds)
{
    drawCaption(painter, control, bounds.translated(1, 1), Highlight);
    drawCaption(painter, control, bounds, Shadow);
}

// The round mark of an option button, and the gap between it and the caption.
constexpr int OptionMark = 12;
constexpr int OptionGap = 6;

} // namespace

CaptionLayout captionLayout(const Captioned& control, QRect bounds)
{
    const int across = static_cast<int>(horizontal(control.alignment()));
    switch (control.kind()) {
    case Control::Kind::Label: {
        const auto& label = static_cast<const Label&>(control);
        // A border takes a pixel and a little margin on each side.
        const QRect area = label.border() ? bounds.adjusted(2, 1, -2, -1) : bounds;
        return {area, across | Qt::AlignTop | (label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine)};
    }
    // Inside the bevel; a '&' marks the access key, shown underlined.
    case Control::Kind::Command3D:
        return {bounds.adjusted(2, 2, -2, -2), across | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic};
    case Control::Kind::Panel3D: return {bounds.adjusted(1, 1, -1, -1), across | Qt::AlignVCenter | Qt::TextSingleLine};
    case Control::Kind::Option3D:
        return {bounds.adjusted(OptionMark + OptionGap, 0, 0, 0), across | Qt::AlignVCenter | Qt::TextSingleLine};
    // In the top edge, from a little way in to the etched edge on the right.
    case Control::Kind::Frame3D: return {bounds.adjusted(8, 0, -2, 0), across | Qt::AlignTop | Qt::TextSingleLine};
    default: return {bounds, across | Qt::AlignVCenter | Qt::TextSingleLine};
    }
}

WidgetView::WidgetView(Control& control, QWidget& widget, Repaints& repaints)
    : control_(control), widget_(widget), repaints_(repaints)
{
    widget_.setGeometry(pixelRect(control_));
    widget_.setVisible(control_.visible());
    widget_.setEnabled(control_.enabled());
    followFont();
}

// A control with a caption paints it in its widget's font.
void WidgetView::followFont()
{
    if (const auto* captioned = dynamic_cast<const Captioned*>(&control_))
        widget_.setFont(font(captioned->font()));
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
    case Property::Focus: widget_.setFocus(Qt::OtherFocusReason); break;
    case Property::Font: followFont(); break;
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
    // Its background covers it whole, so what lies below it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    background_(painter);
    // Only the controls in the changed part are painted: a ball moving on the gamble's
    // wheel would otherwise lay out every caption on the wheel at every place.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->windowless() && (*it)->visible() && paintedArea(**it, width()).intersects(event->rect()))
            paintWindowless(painter, **it);
}

void PanelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour(panel_.backColor()));
    bevel(painter, rect(), 1, false);
    drawCaption(painter, panel_, rect(), colour(panel_.foreColor()));
}

ButtonWidget::ButtonWidget(QWidget* parent, Command3D& button, Binding binding) : QAbstractButton(parent), button_(button)
{
    setFocusPolicy(button_.tabStop() ? Qt::StrongFocus : Qt::NoFocus);
    followCaption();
    connect(this, &QAbstractButton::clicked, this,
            [this, binding] { dispatch(binding.services, button_.onClick); });
}

// A '&' in the caption marks the access key: Alt and that letter press the button.
void ButtonWidget::followCaption()
{
    setShortcut(QKeySequence::mnemonic(qt::text(button_.caption())));
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ButtonFace);
    const int shift = isDown() ? 1 : 0;
    const QRect bounds = rect().translated(shift, shift);
    const QPixmap& face = pixmap(button_.picture());
    // A disabled picture button shows its face faded into the button's grey, a disabled
    // text button its caption engraved. Only the button's own state counts: a disabled
    // window leaves its look alone.
    if (!face.isNull()) {
        const QPoint at((width() - face.width()) / 2 + shift, (height() - face.height()) / 2 + shift);
        painter.setOpacity(button_.enabled() ? 1.0 : 0.45);
        painter.drawPixmap(at, face);
        painter.setOpacity(1.0);
    }
    if (face.isNull() && !button_.enabled())
        drawEngravedCaption(painter, button_, bounds);
    else
        drawCaption(painter, button_, bounds, colour(button_.foreColor()));
    bevel(painter, rect(), 2, isDown());
}

OptionWidget::OptionWidget(QWidget* parent, Option3D& option, Binding binding) : QAbstractButton(parent), option_(option)
{
    connect(this, &QAbstractButton::clicked, this,
            [this, binding] { dispatch(binding.services, [this] { option_.click(); }); });
}

void OptionWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int d = OptionMark;
    const QRect mark(1, (height() - d) / 2, d, d);
    painter.setPen(Shadow);
    painter.setBrush(Highlight);
    painter.drawEllipse(mark);
    if (option_.value()) {
        painter.setBrush(DarkShadow);
        painter.drawEllipse(mark.adjusted(3, 3, -3, -3));
    }
    drawCaption(painter, option_, rect(), colour(option_.foreColor()));
}

TextBoxWidget::TextBoxWidget(QWidget* parent, TextBox& box, Binding binding)
    : QLineEdit(parent), box_(box), binding_(binding)
{
    setText(qt::text(box.text()));
    if (box.maxLength() > 0)
        setMaxLength(box.maxLength());
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        box_.enterText(typed.toStdString());
        // What the box does not hold, pasted in, leaves the widget again.
        if (text() != qt::text(box_.text()))
            setText(qt::text(box_.text()));
    });
}

void TextBoxWidget::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (!box_.holds(typed.toStdString()))
        return;
    if (typed.size() != 1 || !box_.onKeyPress || typed[0].unicode() > 255) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    auto KeyAscii = static_cast<std::int16_t>(typed[0].unicode());
    dispatch(binding_.services, [&] { box_.onKeyPress(KeyAscii); });
    if (KeyAscii != 0)
        QLineEdit::keyPressEvent(event);
}

// A text box follows its text as code sets it, leaving the cursor alone while the
// player's own typing is what changed.
class TextBoxView : public WidgetView {
public:
    TextBoxView(TextBox& box, TextBoxWidget& widget, Repaints& repaints)
        : WidgetView(box, widget, repaints), box_(box), widget_(widget)
    {
    }
    void changed(Property property) override
    {
        if (property == Property::Caption && widget_.text() != text(box_.text()))
            widget_.setText(text(box_.text()));
        WidgetView::changed(property);
    }

private:
    TextBox& box_;
    TextBoxWidget& widget_;
};

class ButtonView : public WidgetView {
public:
    ButtonView(Command3D& button, ButtonWidget& widget, Repaints& repaints)
        : WidgetView(button, widget, repaints), widget_(widget)
    {
    }
    void changed(Property property) override
    {
        if (property == Property::Caption)
            widget_.followCaption();
        WidgetView::changed(property);
    }

private:
    ButtonWidget& widget_;
};

QString widgetName(const Control& control)
{
    QString name = QString::fromStdString(control.name());
    if (control.index())
        name += QStringLiteral("(%1)").arg(control.index());
    return name;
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
            const QFontMetrics metrics = painter.fontMetrics();
            // The etched edge runs through the middle of the caption's line.
            const int edge = metrics.height() / 2;
            painter.setPen(Shadow);
            painter.drawRect(r.adjusted(0, edge, -2, -2));
            painter.setPen(Highlight);
            painter.drawRect(r.adjusted(1, edge + 1, -1, -1));
            if (!frame.caption().empty()) {
                // The caption stands on the face, breaking the edge.
                const int width = metrics.horizontalAdvance(text(frame.caption())) + 4;
                painter.fillRect(QRect(6, 0, width, metrics.height()), colour(frame.backColor()));
                drawCaption(painter, frame, r, colour(frame.foreColor()));
            }
        });
        break;
    }
    case Control::Kind::Panel3D: widget = new PanelWidget(parent, static_cast<Panel3D&>(control)); break;
    case Control::Kind::Command3D: {
        auto& button = static_cast<Command3D&>(control);
        auto* buttonWidget = new ButtonWidget(parent, button, binding);
        buttonWidget->setObjectName(widgetName(control));
        views.push_back(std::make_unique<ButtonView>(button, *buttonWidget, binding.repaints));
        control.attach(views.back().get());
        return;
    }
    case Control::Kind::Option3D: widget = new OptionWidget(parent, static_cast<Option3D&>(control), binding); break;
    case Control::Kind::TextBox: {
        auto& box = static_cast<TextBox&>(control);
        auto* edit = new TextBoxWidget(parent, box, binding);
        edit->setObjectName(widgetName(control));
        views.push_back(std::make_unique<TextBoxView>(box, *edit, binding.repaints));
        control.attach(views.back().get());
        return;
    }
    default: return;
    }
    widget->setObjectName(widgetName(control));
    views.push_back(std::make_unique<WidgetView>(control, *widget, binding.repaints));
    control.attach(views.back().get());
    // Children are kept front first; a widget made later lies above its siblings.
    for (auto it = control.children().rbegin(); it != control.children().rend(); ++it)
        bindControl(**it, widget, binding, views);
}

} // namespace platform::qt
