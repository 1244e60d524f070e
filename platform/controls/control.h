#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Form;

using Twips = std::int32_t;
constexpr Twips TwipsPerPixel = 15;

// Colours are BBGGRR: red in the low byte. The high bit marks a system colour.
using Colour = std::uint32_t;
constexpr Colour SystemWindowBackground = 0x80000005;
constexpr Colour SystemButtonFace = 0x8000000F;

struct Font {
    std::string name;
    double size = 8.25; // points
    bool bold = false;
    bool operator==(const Font&) const = default;
};

// A picture is known by name; the program's implementation finds the pixels among
// the pictures carried inside it. An empty name is no picture.
struct Picture {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const Picture&) const = default;
};

enum class Alignment { Left, Right, Centre };

// What changed on a control, so that its view can redraw just that.
// Focus: the control asked for the keyboard focus. Front: the window was brought to the
// front and made the active window. Height: a window's outer height was set alone.
enum class Property { Visible, Enabled, Geometry, Height, Caption, Colours, Font, Picture, Ends, Value, Text, TabStop, Focus, Front };

class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void changed(Property property) = 0;
};

// The common part of every control: name and index, container, position and size in
// twips relative to the container, visibility and enabled state. A control tells its
// view (if one is attached) whenever one of its properties changes.
class Control {
public:
    enum class Kind { Label, Panel3D, PictureBox, Image, Line, Command3D, Option3D, Frame3D, TextBox };

    Control(Kind kind, std::string name, std::int16_t index = 0);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    std::int16_t index() const { return index_; }

    // Labels, images and lines are drawn on their container's own surface, below every
    // control that has a window of its own.
    bool windowless() const { return kind_ == Kind::Label || kind_ == Kind::Image || kind_ == Kind::Line; }

    // Containment and stacking: children are kept front first.
    Control* container() const { return container_; }
    const std::vector<Control*>& children() const { return children_; }
    void addBehind(Control& child);
    // The window the control lies in, through its containers; none before it is placed.
    const Form* form() const;

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    Twips left() const { return left_; }
    Twips top() const { return top_; }
    Twips width() const { return width_; }
    Twips height() const { return height_; }
    void setLeft(Twips left) { move(left, top_, width_, height_); }
    void setTop(Twips top) { move(left_, top, width_, height_); }
    void move(Twips left, Twips top, Twips width, Twips height);

    // Moves the keyboard focus to the control.
    void setFocus() { notify(Property::Focus); }

    void attach(ControlView* view) { view_ = view; }

protected:
    void notify(Property property);

private:
    friend class Form;

    Kind kind_;
    std::string name_;
    std::int16_t index_;
    Control* container_ = nullptr;
    const Form* window_ = nullptr; // set on the window's top-level controls
    std::vector<Control*> children_;
    bool visible_ = true;
    bool enabled_ = true;
    Twips left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    ControlView* view_ = nullptr;
};

} // namespace platform
